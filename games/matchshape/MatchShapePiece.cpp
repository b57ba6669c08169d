#include "MatchShapePiece.h"

#include "Animator.h"
#include "Engine.h"
#include "GameManager.h"
#include "MatchShapeManager.h"
#include "MatchShapeSlot.h"
#include "ThrowableFruit.h"
#include "VectorMath.h"

namespace farm {

namespace {
constexpr double kHintRest = 0.25;  // the hint's pause on the outline before it jumps back

RabbitManager* Rabbit() {
    MatchShapeManager* manager = MatchShapeManager::instance.get();
    return manager ? manager->rabbit.get() : nullptr;
}

void PlaySfx(const AudioClip& clip) {
    if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(clip);
}

void ShowPicture(Object* holder, const Sprite& picture) {
    if (SpriteRenderer* renderer = holder ? holder->GetComponent<SpriteRenderer>() : nullptr)
        renderer->sprite = picture;
}

void Hide(Object* holder) {
    if (SpriteRenderer* renderer = holder ? holder->GetComponent<SpriteRenderer>() : nullptr)
        renderer->enabled = false;
}
}  // namespace

void MatchShapePiece::Init(MatchShapeSlot& slot, Object& basketPoint) {
    if (_render) _render->sprite = slot._pieceImg;
    if (slot._render) slot._render->sprite = slot._slotImg;
    ShowPicture(slot.object().GetChild(0), slot._pieceImg);
    _slot = &slot;
    _isPlaced = false;
    _isPlacing = false;
    ShowPicture(&basketPoint, slot._animationImg);
    // The spot served last round's fruit, which reported its landing: this round's has not flown.
    if (auto* fruit = basketPoint.GetComponent<ThrowableFruit>()) fruit->isThrowed = false;
    basketPoint.SetActive(false);
    _basketPoint = &basketPoint;
}

void MatchShapePiece::Destroy() {
    if (Object* hint = _currHint.get()) engine().Destroy(*hint);
    if (MatchShapeSlot* slot = _slot.get()) engine().Destroy(slot->object());
    engine().Destroy(object());
    if (Object* spot = _basketPoint.get()) spot->SetActive(false);
}

void MatchShapePiece::GiveHint(bool show) {
    if (show) {
        if (Object* old = _currHint.get()) engine().Destroy(*old);
        if (_hint) _currHint = &engine().Instantiate(*_hint, object().position());
    } else if (Object* hint = _currHint.get()) {
        engine().Destroy(*hint);
    }
    _isShowingHint = show;
}

void MatchShapePiece::OnPointerDown() {
    // A piece on its way into the outline is no longer the child's to move.
    if (_isPlaced || _isPlacing) return;
    _initPos = object().position().xy();
    _offset = GetMousePos() - _initPos;
    _isDragging = true;
    Lift(true);
    PlaySfx(select);
    if (RabbitManager* rabbit = Rabbit()) rabbit->PlayHoping();
}

void MatchShapePiece::OnPointerUp() {
    if (_isPlaced || _isPlacing || !_isDragging) return;
    Lift(false);
    const MatchShapeSlot* slot = _slot.get();
    const bool fits =
        slot && (object().position().xy() - slot->object().position().xy()).Length() <= kDropDistance;
    if (fits) {
        if (Object* spot = _basketPoint.get()) {
            spot->SetActive(true);
            spot->SetPosition(spot->position() + Vec3{0, kBasketRise, 0});
            if (auto* pop = spot->GetComponent<Animator>()) pop->Play(kFruitPopState, 0);
        }
        _isPlacing = true;
        return;
    }
    object().SetPosition({_initPos.x, _initPos.y, 0});
    _isDragging = false;
    PlaySfx(wrong);
    if (RabbitManager* rabbit = Rabbit()) rabbit->PlaySad();
}

void MatchShapePiece::Update() {
    MoveHint();
    if (!_isDragging || _isPlaced) return;
    if (_isPlacing) {
        Slide();
        return;
    }
    const Vec2 pointer = GetMousePos();
    object().SetPosition({pointer.x - _offset.x, pointer.y - _offset.y, 0});
}

void MatchShapePiece::Slide() {
    MatchShapeSlot* slot = _slot.get();
    if (!slot) return;
    const Vec3 target = slot->object().position();
    object().SetPosition(
        MoveTowards(object().position(), target, kSlideSpeed * static_cast<float>(engine().deltaTime())));
    if (!SamePosition(object().position(), target)) return;
    _isPlacing = false;
    PlaySfx(right);
    Hide(&slot->object());
    // Under the outline, so the stars go with it when the round is over.
    if (_placedBurst) engine().Instantiate(*_placedBurst, &slot->object());
    Hide(slot->object().GetChild(0));
    if (_render) _render->enabled = false;
    if (RabbitManager* rabbit = Rabbit())
        if (Object* spot = _basketPoint.get()) rabbit->PlayHappy(spot->name);
    _isPlaced = true;
}

void MatchShapePiece::MoveHint() {
    Object* hint = _currHint.get();
    const MatchShapeSlot* slot = _slot.get();
    if (!_isShowingHint || !hint || !slot) return;
    const Vec3 target = slot->object().position();
    const float d = (target - object().position()).Length();
    hint->SetPosition(
        MoveTowards(hint->position(), target, 2 * d / 3 * static_cast<float>(engine().deltaTime())));
    if (SamePosition(hint->position(), target)) StartRoutine(DelayedResetPos());
}

Routine MatchShapePiece::DelayedResetPos() {
    co_await Wait{kHintRest};
    if (Object* hint = _currHint.get()) hint->SetPosition(object().position());
}

void MatchShapePiece::Lift(bool held) {
    if (held == _lifted) return;
    _lifted = held;
    const float scale = held ? kHeldScale : 1;
    object().localScale = {scale, scale, 1};
    if (_render) _render->sortingOrder += held ? kHeldLift : -kHeldLift;
}

Vec2 MatchShapePiece::GetMousePos() const {
    return engine().ScreenToWorld(engine().input().PrimaryPosition());
}

}  // namespace farm
