// AdsManager: connects the app to the advertising service when the app manager's object is
// made, and has the first advert loaded once the service is ready. A failed initialisation is
// logged and not retried: the app simply shows no adverts.
#pragma once

#include <string>

#include "AdvertService.h"
#include "Component.h"

namespace farm {

class AdsManager : public ComponentOf<AdsManager>, public AdvertInitListener {
public:
    static inline Handle<AdsManager> instance;

    std::string gameId;

    void OnCreate() override;

    void InitializeAds();

    void OnInitializationComplete() override;
    void OnInitializationFailed(AdvertError error, const std::string& message) override;

    // The service reported itself ready: adverts may be shown.
    bool available() const { return _available; }

private:
    bool _available = false;
};

}  // namespace farm
