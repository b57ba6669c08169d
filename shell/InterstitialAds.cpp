#include "InterstitialAds.h"

#include "Engine.h"

namespace farm {

void InterstitialAds::LoadAd() {
    if (isLoadingAds) return;
    isLoadingAds = true;
    engine().Log("Loading Ad: " + _adUnitId);
}

void InterstitialAds::ShowAd() { engine().Log("Showing Ad: " + _adUnitId); }

}  // namespace farm
