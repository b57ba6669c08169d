// UnavailableAdvertService: the advert service of a build that links no advertising network
// (the desktop window and the web page). It answers every request at once that it cannot:
// initialisation fails, so no advert is ever loaded, and a show fails, which takes a finished
// game straight on to the menu (InterstitialAds).
#pragma once

#include "AdvertService.h"

namespace farm {

class UnavailableAdvertService : public AdvertService {
public:
    static constexpr const char* kWhy = "no advertising network is linked to this build";

    void Initialize(const std::string&, bool, AdvertInitListener& listener) override {
        listener.OnInitializationFailed(AdvertError::NotInitialized, kWhy);
    }
    void Load(const std::string& unit, AdvertLoadListener& listener) override {
        listener.OnAdFailedToLoad(unit, AdvertError::NotInitialized, kWhy);
    }
    void Show(const std::string& unit, AdvertShowListener& listener) override {
        listener.OnShowFailure(unit, AdvertError::NotInitialized, kWhy);
    }
};

}  // namespace farm
