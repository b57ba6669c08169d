/*
 * Looks the app manager up anew on each call, keeping no pointer between effects.
 */
#include "Sfx.h"

#include "GameManager.h"

namespace farm {

void PlaySfx(const AudioClip& clip) {
    if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(clip);
}

void StopSfx() {
    if (GameManager* gm = GameManager::instance.get()) gm->StopSFX();
}

}  // namespace farm
