// InterstitialAds: keeps one advert of the unit loaded, shows it when a finished game is left
// while an advert is due, and returns to "Menu" when the advert is over.
#pragma once

#include <string>

#include "Component.h"

namespace farm {

class InterstitialAds : public ComponentOf<InterstitialAds> {
public:
    void LoadAd();
    void ShowAd();

private:
    std::string _adUnitId = "IntAndroid";
    bool isLoadingAds = false;
};

}  // namespace farm
