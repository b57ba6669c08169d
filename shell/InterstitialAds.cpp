#include "InterstitialAds.h"

#include "Engine.h"
#include "GameManager.h"
#include "ShellScenes.h"

namespace farm {

void InterstitialAds::LoadAd() {
    if (isLoadingAds) return;
    isLoadingAds = true;
    engine().Log("Loading Ad: " + _adUnitId);
    if (AdvertService* service = engine().Service<AdvertService>())
        service->Load(_adUnitId, *this);
    else
        OnAdFailedToLoad(_adUnitId, AdvertError::NotInitialized, "no advertising service on this platform");
}

// Whether an advert is loaded is the service's to judge: it answers a show failure if none is.
void InterstitialAds::ShowAd() {
    engine().Log("Showing Ad: " + _adUnitId);
    isShowingAd_ = true;
    if (AdvertService* service = engine().Service<AdvertService>())
        service->Show(_adUnitId, *this);
    else
        OnShowFailure(_adUnitId, AdvertError::NotInitialized, "no advertising service on this platform");
}

void InterstitialAds::OnAdLoaded(const std::string& unit) {
    isLoadingAds = false;
    engine().Log("Ad Loaded: " + unit);
}

// Not retried here: the next load request comes after the next show.
void InterstitialAds::OnAdFailedToLoad(const std::string& unit, AdvertError error,
                                       const std::string& message) {
    isLoadingAds = false;
    engine().Log("Error loading Ad Unit: " + unit + " - " + std::string(AdvertErrorName(error)) + " - " +
                 message);
}

// The child stays on the finished game; the back key leads on to "Menu".
void InterstitialAds::OnShowFailure(const std::string& unit, AdvertError error, const std::string& message) {
    isShowingAd_ = false;
    engine().Log("Error showing Ad Unit " + unit + ": " + std::string(AdvertErrorName(error)) + " - " +
                 message);
    LoadAd();
}

void InterstitialAds::OnShowStart(const std::string&) {}

void InterstitialAds::OnShowClick(const std::string&) {}

// Skipped or watched to the end, the child goes on to "Menu" all the same.
void InterstitialAds::OnShowComplete(const std::string&, AdvertCompletion) {
    isShowingAd_ = false;
    GameManager::instance->LoadScene(kMenuScene);
    LoadAd();
}

}  // namespace farm
