#include "CatchTheFruit.h"

#include "Collider.h"
#include "Engine.h"
#include "GameManager.h"
#include "Spawner.h"

namespace farm {

namespace {
void PlaySound(const AudioClip& clip) {
    if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(clip);
}
}  // namespace

void CatchTheFruit::OnCreate() {
    if (!instance) instance = this;
}

void CatchTheFruit::OnStart() {
    if (GameManager* gm = GameManager::instance.get()) gm->CutOut();
    _point = 0;
    fruitIndex = 0;
    Gameover = false;
    if (Spawner* spawner = Spawner::instance.get()) spawner->Spawn(true);
    StartRoutine(ReducePointLoop());
}

void CatchTheFruit::Update() {
    if (Gameover) return;
    CheckAFK();
    if (Slider* slider = _PointSlider.get()) slider->SetValue(static_cast<float>(_point) / kWinPoints);
    if (_point >= kWinPoints) StartRoutine(Win());
}

void CatchTheFruit::OnTriggerExit(Collider& other) {
    if (other.tag() == "Fruit") Catch(other.object());
}

void CatchTheFruit::Catch(Object& fruit) {
    _point += kCatchPoints;
    if (fruitIndex < static_cast<int>(fruitSRs.size()))
        if (SpriteRenderer* slot = fruitSRs[fruitIndex].get())
            if (const auto* picture = fruit.GetComponent<SpriteRenderer>()) slot->sprite = picture->sprite;
    fruitIndex = fruitIndex == 2 ? 0 : fruitIndex + 1;
    engine().Destroy(fruit);
    PlaySound(benar);
    Cheer();
}

void CatchTheFruit::Cheer() {
    if (Animator* basket = cheer.get()) basket->Play(kCheerState, 0);
    if (PlayerMovement* rabbit = _PM.get())
        if (RabbitManager* anim = rabbit->rabbitanim.get()) anim->PlayHappy();
}

void CatchTheFruit::ReducePoint() {
    if (_point >= kDurianPoints) _point -= kDurianPoints;
}

Routine CatchTheFruit::ReducePointLoop() {
    while (!Gameover) {
        if (_point >= kDrainFloor) _point -= 1;
        co_await Wait{kDrainSeconds};
    }
}

void CatchTheFruit::CheckAFK() {
    PlayerMovement* rabbit = _PM.get();
    if (!rabbit) return;
    if (engine().input().AnyHeld()) {
        _afkTime = 0;
        if (_isShowingHint) {
            rabbit->GiveHint(false);
            _isShowingHint = false;
        }
        return;
    }
    if (_isShowingHint || rabbit->isMoving()) return;
    _afkTime += static_cast<float>(engine().deltaTime());
    if (_afkTime >= kIdleSeconds) {
        _isShowingHint = true;
        rabbit->GiveHint(true);
    }
}

Routine CatchTheFruit::Win() {
    Gameover = true;
    if (Object* party = confetti.get()) party->SetActive(true);
    if (Slider* slider = _PointSlider.get()) slider->object().SetActive(false);
    if (Spawner* spawner = Spawner::instance.get()) spawner->Spawn(false);
    if (PlayerMovement* rabbit = _PM.get()) rabbit->StopMovement();
    if (PlayerMovement* rabbit = PlayerMovement::instance.get())
        if (RabbitManager* anim = rabbit->rabbitanim.get()) anim->PlayWin();
    PlaySound(win);
    engine().Log("awal");
    co_await Wait{kWinSeconds};
    engine().Log("akhir");
    if (GameManager* gm = GameManager::instance.get()) gm->BackToSelectMenu();
}

}  // namespace farm
