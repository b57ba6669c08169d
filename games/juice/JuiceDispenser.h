// JuiceDispenser: a juice dispenser. Tapped while a glass stands under its tap, it pours for
// 1.75 s (its juice's filling state), then hands the filled glass to the manager to compare
// with the order. While it pours, its glass cannot be taken and a second tap does nothing.
#pragma once

#include <string>

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "SpriteRenderer.h"

namespace farm {

class JuiceDispenser : public ComponentOf<JuiceDispenser> {
public:
    static constexpr double kStreamLead = 0.25, kFillSeconds = 1.5;

    Handle<Animator> animator;
    std::string juiceName;          // the juice: "Mangga", "Manggis" or "Wortel", and its filling state
    Handle<SpriteRenderer> glass;   // the glass under the tap
    Handle<SpriteRenderer> stream;  // the juice stream
    AudioClip pourSound;
    bool routineAllowed = true;

    void OnStart() override;
    void OnPointerDown() override;

    bool RemoveGlass();
    bool hasGlass() const { return glass && glass->enabled; }

private:
    Routine Pour();
};

}  // namespace farm
