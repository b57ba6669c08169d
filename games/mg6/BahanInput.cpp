/*
 * Turns a tap on a grain into a load for the hopper through the shared MG6Manager, and shows or
 * hides a tap hint over that grain when the manager asks.
 */
#include "BahanInput.h"

#include "Animator.h"
#include "MG6Manager.h"
#include "MillNames.h"
#include "Sfx.h"
#include "SpriteRenderer.h"

namespace farm {

const std::string& BahanInput::grainName() const {
    static const std::string none;
    const SpriteRenderer* picture = GetComponent<SpriteRenderer>();
    return picture ? picture->sprite.name : none;
}

void BahanInput::OnPointerDown() {
    MG6Manager* manager = MG6Manager::instance.get();
    if (!manager) return;
    const Sprite inHopper = manager->getTobeGrinded();
    // Sprites are compared by name, so tapping the loaded grain again neither restarts the filling
    // animation nor replays the sound.
    if (!inHopper.empty() && inHopper.name == _tobeGrinded.name) return;
    manager->setTobeGrinded(_tobeGrinded);
    manager->hintPhase = MG6Manager::kPhaseCrank;
    PlaySfx(select);
    if (Animator* hop = GetComponent<Animator>()) hop->Play(millnames::kGrainPicked, 0);
}

void BahanInput::GiveHint(bool show) {
    if (!show) {
        _currHint.Hide();
    } else if (Object* hint = _hint.get()) {
        _currHint.Show(*hint, object());
    }
}

}  // namespace farm
