// MG8JusManager: a juice dispenser. Tapped while a glass stands under its tap, it pours for
// 1.75 s (its juice's filling state), then hands the filled glass to the manager to compare
// with the order. While it pours, its glass cannot be taken and a second tap does nothing.
#pragma once

#include <string>

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "SpriteRenderer.h"

namespace farm {

class MG8JusManager : public ComponentOf<MG8JusManager> {
public:
    static constexpr double kStreamLead = 0.25, kFillSeconds = 1.5;

    Handle<Animator> animator;
    std::string anim;              // the juice: "Mangga", "Manggis" or "Wortel", and its filling state
    Handle<SpriteRenderer> gelas;  // the glass under the tap
    Handle<SpriteRenderer> wotah;  // the juice stream
    AudioClip water;
    bool routineAllowed = true;

    void OnStart() override;
    void OnPointerDown() override;

    bool RemoveGelas();
    bool hasGlass() const { return gelas && gelas->enabled; }

private:
    Routine MengisiJus();
};

}  // namespace farm
