#include "ParentalGate.h"

#include <algorithm>

#include "Engine.h"
#include "UiCanvas.h"

namespace farm {

void ParentalGate::OnPointerDown() {
    holding_ = true;
    heldFor_ = 0;
}

void ParentalGate::Reset() {
    holding_ = false;
    heldFor_ = 0;
    if (Object* r = ring.get()) r->localScale = {0, 0, 1};
}

bool ParentalGate::PointerStillOver() const {
    Engine& e = engine();
    return e.input().PrimaryHeld() && UiCanvas::Raycast(e, e.input().PrimaryPosition()) == &object();
}

void ParentalGate::Update() {
    if (!holding_) return;
    if (!PointerStillOver()) {
        Reset();
        return;
    }
    heldFor_ += static_cast<float>(engine().deltaTime());
    const float progress = std::min(heldFor_ / holdSeconds, 1.0f);
    if (Object* r = ring.get()) r->localScale = {progress, progress, 1};
    if (heldFor_ < holdSeconds) return;
    Reset();
    engine().Record("ui", "unlock " + object().name);
    Invoke(onUnlocked);
}

}  // namespace farm
