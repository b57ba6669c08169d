#include "ParentalGate.h"

#include <algorithm>

#include "Engine.h"
#include "Sfx.h"
#include "UiCanvas.h"

namespace farm {

namespace {
// Let go early, the ring runs back this much faster than it filled, as the home button's does.
constexpr float kEmptyingSpeed = 3;
constexpr float kSquash = 0.9f;
}  // namespace

void ParentalGate::OnPointerDown() {
    if (!holding_) restingScale_ = object().localScale;
    holding_ = true;
    object().localScale = restingScale_ * kSquash;
    PlaySfx(pressSound);
}

void ParentalGate::Release() {
    if (!holding_) return;
    holding_ = false;
    object().localScale = restingScale_;
}

bool ParentalGate::PointerStillOver() const {
    Engine& e = engine();
    return e.input().PrimaryHeld() && UiCanvas::Raycast(e, e.input().PrimaryPosition()) == &object();
}

void ParentalGate::Update() {
    const float dt = static_cast<float>(engine().deltaTime());
    if (holding_ && !PointerStillOver()) Release();
    heldFor_ = holding_ ? heldFor_ + dt : std::max(0.0f, heldFor_ - kEmptyingSpeed * dt);
    ring.Show(progress());
    if (!holding_ || heldFor_ < holdSeconds) return;
    Release();
    heldFor_ = 0;
    ring.Show(0);
    engine().Record("ui", "unlock " + object().name);
    Invoke(onUnlocked);
}

}  // namespace farm
