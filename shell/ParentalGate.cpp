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
    if (!_holding) _restingScale = object().localScale;
    _holding = true;
    object().localScale = _restingScale * kSquash;
    PlaySfx(pressSound);
}

void ParentalGate::Release() {
    if (!_holding) return;
    _holding = false;
    object().localScale = _restingScale;
}

bool ParentalGate::PointerStillOver() const {
    Engine& e = engine();
    return e.input().PrimaryHeld() && UiCanvas::Raycast(e, e.input().PrimaryPosition()) == &object();
}

void ParentalGate::Update() {
    const float dt = static_cast<float>(engine().deltaTime());
    if (_holding && !PointerStillOver()) Release();
    _heldFor = _holding ? _heldFor + dt : std::max(0.0f, _heldFor - kEmptyingSpeed * dt);
    ring.Show(progress());
    if (!_holding || _heldFor < holdSeconds) return;
    Release();
    _heldFor = 0;
    ring.Show(0);
    engine().Record("ui", "unlock " + object().name);
    Invoke(onUnlocked);
}

}  // namespace farm
