/*
 * Starts the advertising service when the component is created and waits for its answer as the
 * listener; success marks adverts available and loads the first one.
 */
#include "AdsManager.h"

#include "Engine.h"
#include "InterstitialAds.h"

namespace farm {

void AdsManager::OnCreate() {
    instance = this;
    InitializeAds();
}

void AdsManager::InitializeAds() {
    AdvertService* service = engine().Service<AdvertService>();
    if (!service) {
        // A missing service takes the same path as a failed start, so available() stays false.
        OnInitializationFailed(AdvertError::NotInitialized, "no advertising service on this platform");
        return;
    }
    service->Initialize(gameId, false, *this);
}

void AdsManager::OnInitializationComplete() {
    _available = true;
    engine().Log("Ads initialization complete.");
    if (auto* ads = GetComponent<InterstitialAds>()) ads->LoadAd();
}

void AdsManager::OnInitializationFailed(AdvertError error, const std::string& message) {
    engine().Log("Ads initialization failed: " + std::string(AdvertErrorName(error)) + " - " + message);
}

}  // namespace farm
