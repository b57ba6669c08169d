// InterstitialAds: keeps one advert of the unit loaded, shows it when a finished game is left
// while an advert is due, and returns to "Menu" when the advert is over. Every failure of the
// service is logged and absorbed; none is shown to the child.
#pragma once

#include <string>

#include "AdvertService.h"
#include "Component.h"

namespace farm {

class InterstitialAds : public ComponentOf<InterstitialAds>,
                        public AdvertLoadListener,
                        public AdvertShowListener {
public:
    InterstitialAds() = default;
    explicit InterstitialAds(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}

    void LoadAd();
    void ShowAd();
    // From the show request until the service reports the advert over or failed.
    bool isShowingAd() const { return isShowingAd_; }

    void OnAdLoaded(const std::string& unit) override;
    void OnAdFailedToLoad(const std::string& unit, AdvertError error, const std::string& message) override;
    void OnShowFailure(const std::string& unit, AdvertError error, const std::string& message) override;
    void OnShowStart(const std::string& unit) override;
    void OnShowClick(const std::string& unit) override;
    void OnShowComplete(const std::string& unit, AdvertCompletion completion) override;

private:
    std::string _adUnitId = "IntAndroid";
    bool isLoadingAds = false;
    bool isShowingAd_ = false;
};

}  // namespace farm
