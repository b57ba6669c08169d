#include "HoldButton.h"

#include <algorithm>
#include <cmath>

#include "Engine.h"
#include "GameManager.h"
#include "UiCanvas.h"

namespace farm {

namespace {
void Sound(const AudioClip& clip) {
    if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(clip);
}

// Let go early, the ring runs back this much faster than it filled.
constexpr float kEmptyingSpeed = 3;
constexpr float kSquash = 0.88f;
}  // namespace

void HoldButton::OnPointerDown() {
    if (!_holding) _restingScale = object().localScale;
    _holding = true;
    object().localScale = _restingScale * kSquash;
    Sound(pressSound);
    engine().Record("ui", "hold " + object().name);
}

void HoldButton::Release() {
    if (!_holding) return;
    _holding = false;
    object().localScale = _restingScale;
}

bool HoldButton::PointerStillOver() const {
    Engine& e = engine();
    return e.input().PrimaryHeld() && UiCanvas::Raycast(e, e.input().PrimaryPosition()) == &object();
}

void HoldButton::Update() {
    const float dt = static_cast<float>(engine().deltaTime());
    if (_holding && !PointerStillOver()) Release();
    _heldFor = _holding ? _heldFor + dt : std::max(0.0f, _heldFor - kEmptyingSpeed * dt);
    ShowRing();
    if (!_holding || _heldFor < holdSeconds) return;
    Release();
    _heldFor = 0;
    ShowRing();
    Sound(heldSound);
    engine().Record("ui", "held " + object().name);
    Invoke(onHeld);
}

void HoldButton::ShowRing() {
    const float lit = std::clamp(progress(), 0.0f, 1.0f) * static_cast<float>(ringDots.size());
    for (size_t i = 0; i < ringDots.size(); ++i)
        if (Object* dot = ringDots[i].get()) dot->SetActive(static_cast<float>(i) < std::floor(lit + 1e-4f));
}

}  // namespace farm
