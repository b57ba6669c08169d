// RabbitMenuManager: the menu's rabbit. It jumps with fright at every tap, and offers the
// (gated) button action that opens the makers' profile in a social-media app.
#pragma once

#include "Assets.h"
#include "Component.h"

namespace farm {

class RabbitMenuManager : public ComponentOf<RabbitMenuManager> {
public:
    static inline Handle<RabbitMenuManager> Instance;
    // The profile's web page: the social app's own link scheme opens nothing on a desktop or in
    // a browser, and on a phone with the app installed the page hands over to it.
    static constexpr const char* kProfileAddress = "https://www.instagram.com/";
    // Its animator's states: idling, startled, and on the sleeping farm (SleepingFarm) a yawn
    // that goes on by itself to sleep.
    static constexpr const char* kIdleState = "RabbitMM_Idle";
    static constexpr const char* kStartledState = "RabbitMM_Kaget";
    static constexpr const char* kYawnState = "RabbitMM_Yawn";
    static constexpr const char* kSleepState = "RabbitMM_Sleep";

    AudioClip kaget;

    void OnCreate() override { Instance = this; }
    void OnPointerDown() override;
    const OperationTable& Operations() const override;

    void OpenIG();
};

}  // namespace farm
