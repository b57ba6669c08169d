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
    // A show the service says nothing more about within this long counts as watched, so that
    // a silent advert network never strands the child on a finished game.
    static constexpr double kShowTimeoutSeconds = 30;

    InterstitialAds() = default;
    explicit InterstitialAds(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}

    void LoadAd();
    void ShowAd();
    // From the show request until the service reports the advert over or failed.
    bool isShowingAd() const { return _isShowingAd; }

    void OnAdLoaded(const std::string& unit) override;
    void OnAdFailedToLoad(const std::string& unit, AdvertError error, const std::string& message) override;
    void OnShowFailure(const std::string& unit, AdvertError error, const std::string& message) override;
    void OnShowStart(const std::string& unit) override;
    void OnShowClick(const std::string& unit) override;
    void OnShowComplete(const std::string& unit, AdvertCompletion completion) override;

private:
    Routine ShowDeadline(int show);
    void OnToTheMenu();

    std::string _adUnitId = "IntAndroid";
    int _shows = 0;  // numbers each show, so that a deadline knows whether it is still its own
    bool isLoadingAds = false;
    bool _isShowingAd = false;
};

}  // namespace farm
