/*
 * Measures a hold frame by frame: OnPointerDown starts it, Update advances it, feeds the ring and
 * fires onUnlocked when it completes, and Rest blocks new presses until its countdown runs out.
 */
#include "ParentalGate.h"

#include "Engine.h"
#include "Sfx.h"
#include "UiImage.h"

namespace farm {

namespace {
constexpr float kSquash = 0.9f;
const Color kResting = Color::Hex(0x9a9a9a, 0.45f);
}  // namespace

void ParentalGate::OnPointerDown() {
    if (resting()) return;
    _hold.Press(object(), kSquash, engine().input().CurrentFinger());
    PlaySfx(pressSound);
}

void ParentalGate::Update() {
    const float dt = static_cast<float>(engine().deltaTime());
    if (resting()) {
        _restingFor -= dt;
        // Reached only on the frame that crosses zero, so "ready" is recorded once.
        if (!resting()) ShowResting(false);
    }
    const bool done = _hold.Step(object(), dt, holdSeconds);
    ring.Show(done ? 0 : progress());
    if (!done) return;
    engine().Record("ui", "unlock " + object().name);
    Invoke(onUnlocked);
}

void ParentalGate::Rest(double seconds) {
    // A hold already under way must be dropped here, since Update steps it even while resting.
    _hold.Release(object());
    if (!resting()) ShowResting(true);
    _restingFor = seconds;
}

void ParentalGate::ShowResting(bool resting) {
    if (auto* image = GetComponent<UiImage>()) image->color = resting ? kResting : Color{};
    engine().Record("ui", object().name + (resting ? " resting" : " ready"));
}

}  // namespace farm
