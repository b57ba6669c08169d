#include "SkeletonMenuManager.h"

#include "Animator.h"
#include "Engine.h"
#include "Sfx.h"
#include "SkeletonAnimation.h"
#include "SpriteRenderer.h"

namespace farm {

Routine SkeletonMenuManager::Goyang() {
    if (auto* skeleton = GetComponent<SkeletonAnimation>()) skeleton->SetAnimation(0, "animation", false);
    PlaySfx(rustle);
    if (buahs.empty()) co_return;
    if (Object* fruit = object().GetChild(0))
        if (auto* renderer = fruit->GetComponent<SpriteRenderer>())
            renderer->sprite = buahs[engine().random().Range(0, static_cast<int>(buahs.size()))];
    co_await Wait{0.5};
    // Restarted, so that a second shake drops a second fruit even while the first still falls.
    if (auto* anim = GetComponent<Animator>()) anim->Play("BuahJatuh", 0);
    co_await Wait{kFallSeconds};
    PlaySfx(bounce);
}

}  // namespace farm
