#include "MillStone.h"

#include "Animator.h"
#include "Collider.h"
#include "FlourMillManager.h"
#include "MillNames.h"
#include "Sfx.h"
#include "SpriteRenderer.h"

namespace farm {

void MillStone::OnPointerDown() {
    if (SpriteRenderer* picture = GetComponent<SpriteRenderer>()) picture->sprite = {};
    isRemoved = true;
    // The empty place is not a target any more: a tap there reaches what lies behind it.
    if (Collider* area = GetComponent<Collider>()) area->enabled = false;
    if (Animator* puff = GetComponent<Animator>()) puff->Play(millnames::kStoneGone, 0);
    if (!knock.empty()) PlaySfx(knock);
    if (FlourMillManager* manager = FlourMillManager::instance.get()) manager->GiveStoneHint();
}

}  // namespace farm
