// RabbitMenuManager: the menu's rabbit. It jumps with fright at every tap, and offers the
// (gated) button action that opens the makers' profile in a social-media app.
#pragma once

#include "Assets.h"
#include "Component.h"

namespace farm {

class RabbitMenuManager : public ComponentOf<RabbitMenuManager> {
public:
    static inline Handle<RabbitMenuManager> Instance;
    static constexpr const char* kProfileAddress = "instagram://user?username=";

    AudioClip kaget;

    void OnCreate() override { Instance = this; }
    void OnPointerDown() override;
    const OperationTable& Operations() const override;

    void OpenIG();
};

}  // namespace farm
