#include "CacingManager.h"

#include "GameManager.h"
#include "MG2Manager.h"
#include "MousePosition.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
constexpr float kPullDistance = 2;  // in any direction, world units
constexpr double kSadDelay = 0.75;
}  // namespace

bool CacingManager::HasPicture() const {
    const Object* third = object().GetChild(2);
    const SpriteRenderer* picture = third ? third->GetComponent<SpriteRenderer>() : nullptr;
    return picture && !picture->sprite.empty();
}

void CacingManager::OnPointerDown() {
    if (!HasPicture()) return;
    _isDragging = true;
    _initPos = GetMousePos();
}

void CacingManager::OnPointerDrag() {
    if (!_isDragging || !HasPicture()) return;
    if ((GetMousePos() - _initPos).Length() > kPullDistance) {
        _isDragging = false;
        if (_animator) _animator->Play("Cacing_Harvest");
        StartRoutine(PlayAudio());
    }
}

void CacingManager::OnPointerUp() {
    if (_isDragging && _animator) _animator->Play("Cacing");
    _isDragging = false;
}

Routine CacingManager::PlayAudio() {
    co_await Wait{kSadDelay};
    if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(salah);
    if (MG2Manager* manager = MG2Manager::instance.get()) manager->animSad();
}

}  // namespace farm
