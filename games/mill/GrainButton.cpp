/*
 * Turns a tap on a grain into the mill's next filling: the hopper gets its picture through the
 * manager, and the idle hint moves on to the crank.
 */
#include "GrainButton.h"

#include "Animator.h"
#include "FlourMillManager.h"
#include "MillNames.h"
#include "Sfx.h"
#include "SpriteRenderer.h"

namespace farm {

const std::string& GrainButton::grainName() const {
    static const std::string none;
    const SpriteRenderer* picture = GetComponent<SpriteRenderer>();
    return picture ? picture->sprite.name : none;
}

void GrainButton::OnPointerDown() {
    FlourMillManager* manager = FlourMillManager::instance.get();
    if (!manager) return;
    const Sprite inHopper = manager->inHopper();
    // A second tap on the same grain ends here, before sound, hop and hint phase, so the filling
    // is not played again.
    if (!inHopper.empty() && inHopper.name == hopperPicture.name) return;
    manager->PutInHopper(hopperPicture);
    manager->hintPhase = FlourMillManager::kPhaseCrank;
    PlaySfx(select);
    if (Animator* hop = GetComponent<Animator>()) hop->Play(millnames::kGrainPicked, 0);
}

void GrainButton::GiveHint(bool show) {
    if (!show) {
        _shownHint.Hide();
    } else if (Object* t = hint.get()) {
        _shownHint.Show(*t, object());
    }
}

}  // namespace farm
