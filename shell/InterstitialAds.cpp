#include "InterstitialAds.h"

#include "AdvertPresenter.h"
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
    _isShowingAd = true;
    StartRoutine(ShowDeadline(++_shows));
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

// No advert to show, or it could not be shown: on to "Menu" all the same, as if it had been
// watched, rather than leaving the child on the finished game.
void InterstitialAds::OnShowFailure(const std::string& unit, AdvertError error, const std::string& message) {
    if (!_isShowingAd) return;
    engine().Log("Error showing Ad Unit " + unit + ": " + std::string(AdvertErrorName(error)) + " - " +
                 message);
    OnToTheMenu();
}

void InterstitialAds::OnShowStart(const std::string&) {}

void InterstitialAds::OnShowClick(const std::string&) {}

// Skipped or watched to the end, the child goes on to "Menu" all the same. A report that comes
// after the show was given up on changes nothing.
void InterstitialAds::OnShowComplete(const std::string&, AdvertCompletion) {
    if (!_isShowingAd) return;
    OnToTheMenu();
}

void InterstitialAds::OnToTheMenu() {
    _isShowingAd = false;
    if (GameManager* gm = GameManager::instance.get()) gm->LoadScene(kMenuScene);
    LoadAd();
}

Routine InterstitialAds::ShowDeadline(int show) {
    co_await Wait{kShowTimeoutSeconds};
    if (!_isShowingAd || show != _shows) co_return;
    engine().Log("Ad show timed out: " + _adUnitId);
    // Our own card is taken down (and reports itself closed); any other service is not waited for.
    if (auto* presenter = engine().Service<AdvertPresenter>()) presenter->Dismiss();
    if (_isShowingAd) OnToTheMenu();
}

}  // namespace farm
