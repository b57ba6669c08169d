#include "MG2S2KeranManager.h"

#include "Collider.h"
#include "Engine.h"
#include "MG2S2RabbitManager.h"

namespace farm {

namespace {
constexpr float kBeforeHint = 5;
}

void MG2S2KeranManager::Update() {
    if (!isWaterFilled) CheckAFK();
}

void MG2S2KeranManager::OnPointerDown() {
    if (Collider* own = GetComponent<Collider>()) own->enabled = false;
    if (MG2S2RabbitManager* rabbit = MG2S2RabbitManager::instance.get()) rabbit->PlaySleepWake();
    if (Animator* water = _waterAnim.get()) water->Play("FillWater");
    isWaterFilled = true;
    if (Object* hint = _currHint.get()) engine().Destroy(*hint);
}

void MG2S2KeranManager::CheckAFK() {
    // Counted whatever the input: the tap is the first thing to learn.
    if (!_isShowingHint) _afkTime += static_cast<float>(engine().deltaTime());
    if (_afkTime >= kBeforeHint && !_isShowingHint && _clickHint) {
        _currHint = &engine().Instantiate(*_clickHint, hintPoint.get());
        _isShowingHint = true;
    }
}

}  // namespace farm
