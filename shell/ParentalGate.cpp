/*
 * Each frame feeds the elapsed time to the hold; the step that completes it empties the ring, then
 * records the unlock and invokes onUnlocked.
 */
#include "ParentalGate.h"

#include "Engine.h"
#include "Sfx.h"

namespace farm {

namespace {
constexpr float kSquash = 0.9f;
}  // namespace

void ParentalGate::OnPointerDown() {
    _hold.Press(object(), kSquash);
    PlaySfx(pressSound);
}

void ParentalGate::Update() {
    const bool done = _hold.Step(object(), static_cast<float>(engine().deltaTime()), holdSeconds);
    ring.Show(done ? 0 : progress());
    if (!done) return;
    engine().Record("ui", "unlock " + object().name);
    Invoke(onUnlocked);
}

}  // namespace farm
