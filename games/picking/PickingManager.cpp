/*
 * Runs the game from pick to pick, with the pictures themselves as its state: an order without a
 * picture is filled, a basket slot without one is free. Spawn deals orders and fruits, and
 * HarvestToBasket moves a picture from order to basket. Once the basket is full, it calls Spawn
 * for the next round or Win after the last. Update drives the idle hint until the win.
 */
#include "PickingManager.h"

#include <algorithm>

#include "Engine.h"
#include "PickableFruit.h"
#include "PickingNames.h"
#include "Sfx.h"
#include "SpriteRenderer.h"
#include "Stage.h"

namespace farm {

namespace {
SpriteRenderer* PictureOf(const Handle<Object>& slot) {
    return slot ? slot->GetComponent<SpriteRenderer>() : nullptr;
}

// A slot that is null or has no renderer is not free, so it never keeps the basket from counting
// as full.
bool IsFree(const Handle<Object>& slot) {
    const SpriteRenderer* picture = PictureOf(slot);
    return picture && picture->sprite.empty();
}
}  // namespace

void PickingManager::OnCreate() {
    PublishManager(instance, *this);
}

void PickingManager::OnStart() {
    StartStage();
    _round = 1;
    Spawn();
    isGameOver = false;
}

void PickingManager::Update() {
    if (!isGameOver) CheckIdle();
}

const OperationTable& PickingManager::Operations() const {
    static const OperationTable table = {Op(picking::kSpawnOp, &PickingManager::Spawn),
                                         Op(picking::kWinOp, &PickingManager::Win)};
    return table;
}

// Needs at least one kind; Spawn returns before drawing when there are none. Draws are
// independent, so several orders may show the same fruit.
Handle<Object> PickingManager::DrawKind() {
    return fruitKinds[engine().random().Range(0, static_cast<int>(fruitKinds.size()))];
}

void PickingManager::Spawn() {
    _fruits.clear();
    for (const auto& spot : fruitSpots)
        if (spot && spot->childCount() > 0) engine().Destroy(*spot->GetChild(0));
    if (fruitKinds.empty()) return;

    // Every order's kind goes on the plants first, so that each open order can be filled.
    std::vector<Handle<Object>> fruits;
    // Each order adds its own fruit, even when the kind repeats: three orders give three fruits,
    // and nine random ones fill up the twelve. A wrong pick is of a kind no open order shows, so
    // it never uses up a needed fruit.
    for (const auto& slot : orderPoints) {
        Handle<Object> kind = DrawKind();
        if (SpriteRenderer* order = PictureOf(slot))
            order->sprite = kind->GetComponent<SpriteRenderer>()->sprite;
        fruits.push_back(kind);
    }
    while (fruits.size() < static_cast<size_t>(kFruitsPerSet)) fruits.push_back(DrawKind());
    ShuffleBySort(fruits);
    // Needs a valid spot for each fruit: one without a spot is not hung, and it could be an
    // ordered one.
    for (size_t i = 0; i < fruits.size() && i < fruitSpots.size(); ++i) {
        if (!fruitSpots[i]) continue;
        Object& copy = engine().Instantiate(*fruits[i], fruitSpots[i].get());
        if (auto* fruit = copy.GetComponent<PickableFruit>()) _fruits.emplace_back(fruit);
    }
}

void PickingManager::ShuffleBySort(std::vector<Handle<Object>>& fruits) {
    // A sort whose comparison ignores both fruits: "greater" one time in the list's count,
    // "less" otherwise. A library sort may run off the list under such a comparison; an
    // insertion sort applies it safely, each fruit moving left while it is told "less".
    const int count = static_cast<int>(fruits.size());
    // With 12 fruits only a draw of 0 gives a positive result; 1 to 11 give -1 to -21, so a fruit
    // stops with a chance of 1 in 12 at each step. If no 0 comes up, A B C turns into B A C and
    // then C B A.
    auto compare = [&] { return 1 - 2 * engine().random().Range(0, count); };
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && compare() < 0; --j) std::swap(fruits[j - 1], fruits[j]);
}

void PickingManager::WrongPick(const std::string& why) {
    engine().Log(why);
    if (mascot) mascot->PlaySad();
    PlaySfx(wrongSound);
}

// The picked picture comes by reference and must not be an order's own, because the order is
// emptied before the picture is copied into the basket.
void PickingManager::HarvestToBasket(const Sprite& picked) {
    auto order = std::find_if(orderPoints.begin(), orderPoints.end(), [&](const Handle<Object>& slot) {
        const SpriteRenderer* picture = PictureOf(slot);
        return picture && !picture->sprite.empty() && picture->sprite.name == picked.name;
    });
    if (order == orderPoints.end()) return WrongPick(picking::kNoOpenOrderLog + picked.name);

    PlaySfx(rightSound);
    PictureOf(*order)->sprite = {};
    auto slot = std::find_if(basketPoints.begin(), basketPoints.end(), IsFree);
    if (slot == basketPoints.end()) return WrongPick(picking::kNoFreeSlotLog + picked.name);
    PictureOf(*slot)->sprite = picked;
    if (mascot) mascot->PlayHappyDropLeaning((*slot)->name);

    // With three slots, the first two right picks of a round return here and the third goes on: to
    // a new set in round 1, to the win in round 2.
    if (std::any_of(basketPoints.begin(), basketPoints.end(), IsFree)) return;
    if (_round >= kRounds) return Win();
    // Without this no slot would be free for the next set. The win returns earlier, which keeps
    // its basket full.
    for (const auto& basketSlot : basketPoints)
        if (SpriteRenderer* picture = PictureOf(basketSlot)) picture->sprite = {};
    ++_round;
    Spawn();
}

PickableFruit* PickingManager::FruitForFirstOpenOrder() const {
    auto order = std::find_if(orderPoints.begin(), orderPoints.end(), [](const Handle<Object>& slot) {
        const SpriteRenderer* picture = PictureOf(slot);
        return picture && !picture->sprite.empty();
    });
    if (order == orderPoints.end()) return nullptr;
    const Sprite& wanted = PictureOf(*order)->sprite;
    for (const auto& fruit : _fruits)
        if (fruit && fruit->Picture() == wanted) return fruit.get();
    return nullptr;
}

void PickingManager::CheckIdle() {
    _idle.Watch([this] { ShowHint(); }, [this] { HideHint(); });
}

// The flag is set even when no fruit matches, since the mascot dozes off either way.
void PickingManager::ShowHint() {
    if (mascot) mascot->PlayStartSleep();
    isShowingHint = true;
    if (PickableFruit* fruit = FruitForFirstOpenOrder()) fruit->GiveHint(true);
}

// One fruit is enough to look for, as ShowHint points at a single one. After a new set none may be
// found, and the flag is still cleared.
void PickingManager::HideHint() {
    auto shown = std::find_if(_fruits.begin(), _fruits.end(),
                              [](const Handle<PickableFruit>& f) { return f && f->isShowingHint; });
    if (shown != _fruits.end()) (*shown)->GiveHint(false);
    isShowingHint = false;
}

void PickingManager::Win() {
    // The win shows what the child picked: the full basket stays, the emptied bubble goes.
    if (Object* orders = bubble.get()) orders->SetActive(false);
    isGameOver = true;
    // The cheer holds its own copy of the mascot's handle and tests it when it runs, as the mascot
    // may be gone by then.
    StartRoutine(PlayWin({.confetti = confetti,
                          .sound = win,
                          .cheer =
                              [rm = mascot] {
                                  if (rm) rm->PlayWin();
                              },
                          .exit = StageExit::BackToSelectMenu}));
}

}  // namespace farm
