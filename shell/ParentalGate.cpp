#include "ParentalGate.h"

#include "Engine.h"
#include "UiCanvas.h"

namespace farm {

void ParentalGate::OnPointerDown() {
    holding_ = true;
    heldFor_ = 0;
    if (Slider* bar = progress.get()) {
        bar->SetValue(0);
        bar->object().SetActive(true);
    }
}

void ParentalGate::Reset() {
    holding_ = false;
    heldFor_ = 0;
    if (Slider* bar = progress.get()) bar->object().SetActive(false);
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
    if (Slider* bar = progress.get()) bar->SetValue(heldFor_ / holdSeconds);
    if (heldFor_ < holdSeconds) return;
    Reset();
    engine().Record("ui", "unlock " + object().name);
    Invoke(onUnlocked);
}

}  // namespace farm
