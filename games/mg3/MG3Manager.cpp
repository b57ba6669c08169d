/*
 * Runs the fruit picking in sets: Spawn draws the orders and hangs matching fruits,
 * HarvestToBasket checks a picked fruit against them, and a full basket leads to the next Spawn or
 * to Win. The pictures themselves hold the state: an order slot with a sprite is still open, a
 * basket slot without one is free. _bc lists the current set's fruits, so that the idle hint can
 * mark one that fills an open order. Win sets isGameOver, which ends the idle check.
 */
#include "MG3Manager.h"

#include <algorithm>

#include "Engine.h"
#include "MG3BuahController.h"
#include "PickingNames.h"
#include "Sfx.h"
#include "SpriteRenderer.h"
#include "Stage.h"

namespace farm {

namespace {
SpriteRenderer* PictureOf(const Handle<Object>& slot) {
    return slot ? slot->GetComponent<SpriteRenderer>() : nullptr;
}

// A slot without a SpriteRenderer is not free, so it neither takes a fruit nor holds up the end of
// a set.
bool IsFree(const Handle<Object>& slot) {
    const SpriteRenderer* picture = PictureOf(slot);
    return picture && picture->sprite.empty();
}
}  // namespace

void MG3Manager::OnCreate() {
    PublishManager(instance, *this);
}

void MG3Manager::OnStart() {
    StartStage();
    _round = 1;
    Spawn();
    isGameOver = false;
}

void MG3Manager::Update() {
    if (!isGameOver) CheckAFK();
}

const OperationTable& MG3Manager::Operations() const {
    static const OperationTable table = {Op(picking::kSpawnOp, &MG3Manager::Spawn),
                                         Op(picking::kWinOp, &MG3Manager::Win)};
    return table;
}

// Range leaves out its upper bound, so four kinds give 0 to 3. Draws are independent, so a kind
// can repeat; the list must not be empty.
Handle<Object> MG3Manager::DrawKind() {
    return _paprikas[engine().random().Range(0, static_cast<int>(_paprikas.size()))];
}

void MG3Manager::Spawn() {
    _bc.clear();
    for (const auto& spot : _paprikaPoints)
        if (spot && spot->childCount() > 0) engine().Destroy(*spot->GetChild(0));
    if (_paprikas.empty()) return;

    // Every order's kind goes on the plants first, so that each open order can be filled.
    std::vector<Handle<Object>> fruits;
    for (const auto& slot : _orderPoints) {
        Handle<Object> kind = DrawKind();
        if (SpriteRenderer* order = PictureOf(slot))
            order->sprite = kind->GetComponent<SpriteRenderer>()->sprite;
        fruits.push_back(kind);
    }
    while (fruits.size() < static_cast<size_t>(kFruitsPerSet)) fruits.push_back(DrawKind());
    // Without the shuffle the ordered kinds would hang on the first spots, in the order of their
    // slots.
    ShuffleBySort(fruits);
    for (size_t i = 0; i < fruits.size() && i < _paprikaPoints.size(); ++i) {
        if (!_paprikaPoints[i]) continue;
        Object& copy = engine().Instantiate(*fruits[i], _paprikaPoints[i].get());
        if (auto* fruit = copy.GetComponent<MG3BuahController>()) _bc.emplace_back(fruit);
    }
}

void MG3Manager::ShuffleBySort(std::vector<Handle<Object>>& fruits) {
    // A sort whose comparison ignores both fruits: "greater" one time in the list's count,
    // "less" otherwise. A library sort may run off the list under such a comparison; an
    // insertion sort applies it safely, each fruit moving left while it is told "less".
    const int count = static_cast<int>(fruits.size());
    // With twelve fruits the draw is 0 to 11: 0 gives 1 and stops the fruit, while 1 to 11 give a
    // negative number and move it on.
    auto compare = [&] { return 1 - 2 * engine().random().Range(0, count); };
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && compare() < 0; --j) std::swap(fruits[j - 1], fruits[j]);
}

void MG3Manager::WrongPick(const std::string& why) {
    engine().Log(why);
    if (_rm) _rm->PlaySad();
    PlaySfx(salah);
}

void MG3Manager::HarvestToBasket(const Sprite& spriteUmbi) {
    // Takes the first open order of that name: of orders A, B, A, the first A picked fills slot 0
    // and the next one slot 2.
    auto order = std::find_if(_orderPoints.begin(), _orderPoints.end(), [&](const Handle<Object>& slot) {
        const SpriteRenderer* picture = PictureOf(slot);
        return picture && !picture->sprite.empty() && picture->sprite.name == spriteUmbi.name;
    });
    if (order == _orderPoints.end()) return WrongPick(picking::kNoOpenOrderLog + spriteUmbi.name);

    PlaySfx(benar);
    PictureOf(*order)->sprite = {};
    auto slot = std::find_if(_basketPoints.begin(), _basketPoints.end(), IsFree);
    if (slot == _basketPoints.end()) return WrongPick(picking::kNoFreeSlotLog + spriteUmbi.name);
    PictureOf(*slot)->sprite = spriteUmbi;
    if (_rm) _rm->PlayHappyDropMG3((*slot)->name);

    if (std::any_of(_basketPoints.begin(), _basketPoints.end(), IsFree)) return;
    // The last set keeps its basket pictures, as Win destroys the slots; earlier sets empty them
    // for reuse.
    if (_round >= kRounds) return Win();
    for (const auto& basketSlot : _basketPoints)
        if (SpriteRenderer* picture = PictureOf(basketSlot)) picture->sprite = {};
    ++_round;
    Spawn();
}

// Returns null when no order is open or no fruit left in _bc has the wanted picture; ShowHint then
// marks nothing.
MG3BuahController* MG3Manager::FruitForFirstOpenOrder() const {
    auto order = std::find_if(_orderPoints.begin(), _orderPoints.end(), [](const Handle<Object>& slot) {
        const SpriteRenderer* picture = PictureOf(slot);
        return picture && !picture->sprite.empty();
    });
    if (order == _orderPoints.end()) return nullptr;
    const Sprite& wanted = PictureOf(*order)->sprite;
    for (const auto& fruit : _bc)
        if (fruit && fruit->Picture() == wanted) return fruit.get();
    return nullptr;
}

void MG3Manager::CheckAFK() {
    _idle.Watch([this] { ShowHint(); }, [this] { HideHint(); });
}

void MG3Manager::ShowHint() {
    if (_rm) _rm->PlayStartSleep();
    isShowingHint = true;
    if (MG3BuahController* fruit = FruitForFirstOpenOrder()) fruit->GiveHint(true);
}

// Finds the marked fruit by its own flag, because the first open order may have changed since the
// hint was shown.
void MG3Manager::HideHint() {
    auto shown = std::find_if(_bc.begin(), _bc.end(),
                              [](const Handle<MG3BuahController>& f) { return f && f->isShowingHint; });
    if (shown != _bc.end()) (*shown)->GiveHint(false);
    isShowingHint = false;
}

void MG3Manager::Win() {
    for (const auto& slot : _basketPoints)
        if (slot) engine().Destroy(*slot);
    isGameOver = true;
    StartRoutine(PlayWin({.confetti = _confetti,
                          .sound = win,
                          .cheer =
                              [rm = _rm] {
                                  if (rm) rm->PlayWin();
                              },
                          .exit = StageExit::BackToSelectMenu}));
}

}  // namespace farm
