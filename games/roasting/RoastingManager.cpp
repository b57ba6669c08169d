/*
 * Runs the game from order to closing view. CreateTask draws a dish, PutOnGrill accepts a selected
 * skewer and starts its flight, and FanTap counts strokes, changes the picture and compares the
 * result with the order at the seventh. A match goes through ServeRight to Round, which either
 * draws the next order or plays the ending. Picture names carry the cooking state, so key and
 * stage spellings must agree with the scene. Update only watches for idleness, and game actions
 * restart that count.
 */
#include "RoastingManager.h"

#include <algorithm>

#include "CustomerRabbit.h"
#include "Engine.h"
#include "FanButton.h"
#include "OrderBubble.h"
#include "Quat.h"
#include "RawIngredient.h"
#include "RoastingNames.h"
#include "Sfx.h"
#include "Stage.h"

namespace farm {

namespace {
// The ordered dish lies flat in the middle of the bubble's body, as it lies on the shelf.
constexpr float kTaskDegrees = 0;
constexpr Vec3 kTaskAt{0, kOrderBubbleRise, 0};
constexpr Vec3 kTaskScale{0.72f, 0.72f, 1};

void Show(const Handle<SpriteRenderer>& renderer, bool shown) {
    if (SpriteRenderer* r = renderer.get()) r->enabled = shown;
}

// The search resumes after the inserted text, so a replacement is not scanned again. The text to
// find must not be empty, or the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The reference points into the live sprite, so a caller that is about to change that sprite must
// copy the name first, as ServeRight does.
const std::string& SpriteName(const Handle<SpriteRenderer>& renderer) {
    static const std::string none;
    const SpriteRenderer* r = renderer.get();
    return r ? r->sprite.name : none;
}
}  // namespace

void RoastingManager::OnCreate() {
    PublishManager(instance, *this);
}

void RoastingManager::OnStart() {
    StartStage();
    _round = 1;
    CreateTask();
    _isGameOver = false;
}

void RoastingManager::Update() {
    if (!_isGameOver) WatchIdle();
}

// Draws do not look at earlier orders, so the same dish may come again.
void RoastingManager::CreateTask() {
    SpriteRenderer* picture = task.get();
    if (!picture || orderPictures.empty()) return;
    picture->sprite = orderPictures[engine().random().Range(0, static_cast<int>(orderPictures.size()))];
    Object& pose = picture->object();
    pose.localRotation = Quat::Euler(0, 0, kTaskDegrees);
    pose.localPosition = kTaskAt;
    pose.localScale = kTaskScale;
    if (Object* b = bubble.get()) b->SetActive(true);
}

// An unknown name gives an empty sprite, so the fan's picture list must hold each key at its three
// stages.
Sprite RoastingManager::GrillSprite(const std::string& name) const {
    if (FanButton* fan = fanButton.get())
        for (const Sprite& s : fan->grillPictures)
            if (s.name == name) return s;
    return {};
}

void RoastingManager::ActedNow() {
    // The press may have come while the fan's hint showed: every hint goes, not only the
    // ingredient's that the press itself took away.
    HideEveryHint();
    _idle.SetShowing(false);
    _idle.Restart();
}

// Takes the first selected ingredient. Until the first stroke, another pick replaces the skewer
// already on the grill; from then on it is refused. Both ways out clear the selections, so none
// carries over to a later call.
void RoastingManager::PutOnGrill() {
    ActedNow();
    FanButton* fan = fanButton.get();
    RawIngredient* picked = nullptr;
    for (const auto& ingredient : ingredients)
        if (ingredient && ingredient->isSelected) {
            picked = ingredient.get();
            break;
        }
    const bool fanning = fan && fan->onGrilled && fan->counter != 0;
    if (!fan || !picked || fanning || AllServed()) {
        // Not now: the food on the grill is being fanned (or every order is served).
        if (picked && !AllServed()) {
            if (Animator* wobble = picked->GetComponent<Animator>())
                wobble->Play(roasting::kSkewerRefusedState, 0);
            PlaySfx(refuse);
        }
        for (const auto& ingredient : ingredients)
            if (ingredient) ingredient->isSelected = false;
        return;
    }
    PlaySfx(select);
    const std::string key = picked->object().name;
    const std::string pictureName = picked->sprite ? picked->sprite->sprite.name : key;
    const Sprite raw = GrillSprite(pictureName + roasting::kRawStage);
    if (SpriteRenderer* g = grilled.get()) {
        // The flying picture and the grill picture get the same sprite, but the grill one stays
        // hidden until the flight has landed.
        g->sprite = raw;
        g->enabled = false;
    }
    if (SpriteRenderer* o = order.get()) {
        o->sprite = raw;
        o->enabled = true;
    }
    fan->onGrilled = true;
    fan->counter = 0;
    Show(smoke, true);
    StartRoutine(FlyToGrill(key, ++_pick));
    for (const auto& ingredient : ingredients)
        if (ingredient) ingredient->isSelected = false;
}

// The name is taken by value because the routine sleeps, and a reference could outlive the
// caller's string.
Routine RoastingManager::FlyToGrill(std::string name, int pick) {
    if (Animator* move = anim.get()) move->Play(roasting::kMoveToGrillPrefix + name, 0);
    // The flight clip lasts 0.9 s, so the skewer has come to rest before the pictures are swapped.
    // If pick 2 starts during this wait, pick 1 wakes, sees the number has moved on and leaves
    // both pictures alone.
    co_await Wait{1.0};
    // A later pick has its own move, and food served (or thrown away) meanwhile stays gone.
    if (pick != _pick) co_return;
    Show(order, false);
    if (FanButton* fan = fanButton.get(); fan && fan->onGrilled) Show(grilled, true);
}

void RoastingManager::FanTap() {
    FanButton* fan = fanButton.get();
    // Fanning along with the fan's glove leaves it tapping; the idle count still starts over.
    if (fan && fan->fanningAlong && fan->onGrilled)
        _idle.Restart();
    else
        ActedNow();
    if (!fan || !fan->onGrilled || AllServed()) return;
    if (SpriteRenderer* blowing = fan->sprite.get()) blowing->enabled = true;
    if (Animator* swing = fan->swing.get()) swing->Play(roasting::kFanStrokeState, 0);
    PlaySfx(fanSound);
    // Counting comes after the guards, so strokes on an empty grill or after the last order are
    // not counted. For a fish the picture goes from "roastfish1" to "roastfish2" at 3 and
    // "roastfishmateng" at 6.
    ++fan->counter;
    SpriteRenderer* food = grilled.get();
    if (fan->counter == kHalfDoneTap && food)
        food->sprite =
            GrillSprite(ReplaceAll(food->sprite.name, roasting::kRawStage, roasting::kHalfDoneStage));
    if (fan->counter == kDoneTap) {
        if (food)
            food->sprite =
                GrillSprite(ReplaceAll(food->sprite.name, roasting::kHalfDoneStage, roasting::kDoneStage));
        Show(fan->sprite, false);
        Show(smoke, false);
    }
    if (fan->counter != kServeTap) return;
    // Both names are a key plus the done stage, so equal names mean the ordered dish was cooked.
    if (SpriteName(task) == SpriteName(grilled)) {
        StartRoutine(ServeRight());
        return;
    }
    if (CustomerRabbit* rabbit = customer.get()) rabbit->PlaySad();
    PlaySfx(wrongSound);
    // A wrong dish is thrown away, but round, task and bubble stay untouched, so the same order
    // can be tried again.
    fan->counter = 0;
    Show(fan->sprite, false);
    fan->onGrilled = false;
    Show(grilled, false);
    Show(order, false);
}

Routine RoastingManager::ServeRight() {
    // Copied before any change, as both names are needed after the wait. "roastfishmateng" yields
    // the key "roastfish" and the jump state "roastfishmatengLoncat".
    const std::string dish = SpriteName(grilled);
    const std::string key = ReplaceAll(dish, roasting::kDoneStage, "");
    for (const auto& jumper : jumpingDishes)
        if (jumper && jumper->object().name.find(key) != std::string::npos) {
            jumper->Play(dish + roasting::kJumpSuffix, 0);
            break;
        }
    Show(grilled, false);
    Show(order, false);  // served before it landed: the dish jumps from the grill all the same
    if (CustomerRabbit* rabbit = customer.get()) rabbit->PlayHappy();
    if (FanButton* fan = fanButton.get()) {
        fan->counter = 0;
        Show(fan->sprite, false);
        fan->onGrilled = false;
    }
    if (Object* b = bubble.get()) b->SetActive(false);
    if (SpriteRenderer* picture = task.get()) picture->sprite = {};
    PlaySfx(rightSound);
    // Advances before the wait, so after the sixth dish picks and strokes are already refused
    // while it is still jumping.
    ++_round;
    // The jump clip hides its dish at 1.0 s, which is when the shelf copy appears in its place.
    co_await Wait{1.0};
    for (const auto& shown : display)
        if (shown && shown->object().name.find(key) != std::string::npos) {
            shown->enabled = true;
            break;
        }
    StartRoutine(Round());
}

Routine RoastingManager::Round() {
    if (!AllServed()) {
        CreateTask();
        co_return;
    }
    // Set first, so Update stops watching for idleness and no new hint appears during the closing.
    // The waits below add up to 8 s: shelf away at 2, closing view at 4, cheer at 6, leaving at 8.
    _isGameOver = true;
    ActedNow();
    if (Object* tray = rawTray.get()) tray->SetActive(false);
    if (SpriteRenderer* picture = task.get()) picture->sprite = {};
    if (Object* b = bubble.get()) b->SetActive(false);
    if (FanButton* fan = fanButton.get()) Show(fan->sprite, false);
    co_await Wait{2.0};
    if (Object* dishes = finishedDishes.get()) dishes->SetActive(false);
    if (CustomerRabbit* rabbit = customer.get()) rabbit->PlayWin();
    co_await Wait{2.0};
    if (Object* play = game.get()) play->SetActive(false);
    if (Object* view = ending.get()) view->SetActive(true);
    CelebrateWin({.confetti = confetti, .sound = winSound});
    co_await Wait{2.0};
    if (Animator* closing = final.get()) closing->Play(roasting::kEndingCheerState);
    co_await Wait{2.0};
    LeaveStage(StageExit::BackToSelectMenu);
}

RawIngredient* RoastingManager::OrderedIngredient() const {
    // Between orders the task name is empty and matches no ingredient, so the result is null.
    const std::string& ordered = SpriteName(task);
    for (const auto& ingredient : ingredients)
        if (ingredient && ingredient->object().name + roasting::kDoneStage == ordered)
            return ingredient.get();
    return nullptr;
}

void RoastingManager::HideEveryHint() {
    if (FanButton* fan = fanButton.get()) fan->ShowHint(false);
    for (const auto& ingredient : ingredients)
        if (ingredient) ingredient->GiveHint(false);
}

void RoastingManager::ShowHint(bool show) {
    _idle.SetShowing(show);
    if (!show) {
        _idle.Restart();
        HideEveryHint();
        return;
    }
    if (FanButton* fan = fanButton.get(); fan && fan->onGrilled) {
        fan->ShowHint(true);
    } else if (RawIngredient* ingredient = OrderedIngredient()) {
        ingredient->GiveHint(true);
    }
}

// A finger came down this frame somewhere other than on the fan (the fan counts its own presses).
bool RoastingManager::PressedBesideTheFan(const FanButton& fan) const {
    int presses = 0;
    for (const PointerEdge& edge : engine().input().PointerEdges())
        if (edge.down) ++presses;
    // The fan's press count belongs to the frame it was stored in, so an older one counts as 0.
    // Two presses with one on the fan give 2 > 1, which is a press elsewhere.
    const int onTheFan = fan.pressFrame == engine().frameCount() ? fan.pressesThatFrame : 0;
    return presses > onTheFan;
}

void RoastingManager::WatchIdle() {
    FanButton* fan = fanButton.get();
    const bool held = engine().input().AnyHeld();
    // Cleared before the tests below, which rely on it: lifting the finger or pressing elsewhere
    // ends fanning along.
    if (fan && (!held || PressedBesideTheFan(*fan))) fan->fanningAlong = false;
    // Fanning along leaves the hint up through the serving tap, so it is taken down here once the
    // grill is empty.
    if (_idle.showing() && fan && fan->isShowingHint() && !fan->onGrilled) {
        ShowHint(false);  // served: nothing left to fan
        return;
    }
    if (_idle.showing() && held) {
        if (!fan || !fan->fanningAlong || !fan->onGrilled) ShowHint(false);
        return;
    }
    _idle.Watch([this] { ShowHint(true); }, [this] { ShowHint(false); });
}

}  // namespace farm
