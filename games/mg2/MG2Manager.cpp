#include "MG2Manager.h"

#include <algorithm>

#include "Animator.h"
#include "CacingManager.h"
#include "Engine.h"
#include "HarvestNames.h"
#include "SceneParts.h"
#include "Sfx.h"
#include "SpriteRenderer.h"
#include "Stage.h"
#include "UmbiController.h"

namespace farm {

namespace {
constexpr double kCheerBeforeWashing = 2;
constexpr int kPlantsPerOrder = 4;  // the ordered kind, the worm, two other kinds
constexpr int kRounds = 3;

SpriteRenderer* RendererOf(const Handle<Object>& object) {
    return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}
}  // namespace

void MG2Manager::OnCreate() {
    PublishManager(instance, *this);
}

void MG2Manager::OnStart() {
    StartStage();
    _round = 1;
    Spawn();
    _isGameOver = false;
}

void MG2Manager::Update() {
    if (!_isGameOver) CheckAFK();
    HoldTheFieldStill(engine().input().AnyHeld());
}

// While a finger works on one plant the others (and the rabbit) finish their sway and stand still, so that a
// drag redraws only what the finger moves (a machine without a GPU feels every redrawn pixel).
void MG2Manager::HoldTheFieldStill(bool still) {
    if (still == _fieldStill) return;
    _fieldStill = still;
    auto calm = [still](const Component* plant) {
        if (Animator* animator = plant->GetComponent<Animator>()) animator->SetBool(kCalmParameter, still);
    };
    for (const UmbiController* tuber : engine().FindAll<UmbiController>()) calm(tuber);
    for (const CacingManager* worm : engine().FindAll<CacingManager>()) calm(worm);
    if (const RabbitManager* rabbit = _rm.get()) calm(rabbit);
}

const OperationTable& MG2Manager::Operations() const {
    static const OperationTable table = {Op(kSpawnOp, &MG2Manager::Spawn), Op(kSadOp, &MG2Manager::animSad),
                                         Op(kWinOp, &MG2Manager::Win)};
    return table;
}

void MG2Manager::SetCurrOrder(const Sprite& order) {
    _currOrder = order;
    if (SpriteRenderer* picture = RendererOf(_orderPoint)) picture->sprite = order;
}

void MG2Manager::Spawn() {
    _ub.clear();
    for (const auto& spot : _umbiPoints)
        if (spot && spot->childCount() > 0) engine().Destroy(*spot->GetChild(0));
    if (_umbis.empty()) return;

    const int ordered = engine().random().Range(0, static_cast<int>(_umbis.size()));
    SetCurrOrder(_umbis[ordered]->GetComponent<UmbiController>()->spriteOrder);

    std::vector<Handle<Object>> plants = PickPlants(_umbis[ordered]);
    ShuffleBySort(plants);
    for (size_t i = 0; i < plants.size() && i < _umbiPoints.size(); ++i) {
        Object& copy = engine().Instantiate(*plants[i], _umbiPoints[i].get());
        if (auto* tuber = copy.GetComponent<UmbiController>()) _ub.emplace_back(tuber);
    }
}

std::vector<Handle<Object>> MG2Manager::PickPlants(const Handle<Object>& ordered) {
    std::vector<Handle<Object>> plants = {ordered, _cacing};
    // A scene with fewer kinds than an order needs plants what it has rather than drawing forever.
    const size_t wanted = std::min<size_t>(kPlantsPerOrder, _umbis.size() + 1);
    while (plants.size() < wanted) {
        const Handle<Object>& kind = _umbis[engine().random().Range(0, static_cast<int>(_umbis.size()))];
        if (std::find(plants.begin(), plants.end(), kind) == plants.end()) plants.push_back(kind);
    }
    return plants;
}

void MG2Manager::ShuffleBySort(std::vector<Handle<Object>>& plants) {
    // A sort whose comparison ignores both plants: "greater" one time in the list's count,
    // "less" otherwise. An insertion sort applies it safely, never leaving the list however
    // the answers fall; each plant moves left past its neighbour while it is told "less".
    const int count = static_cast<int>(plants.size());
    auto compare = [&] { return 1 - 2 * engine().random().Range(0, count); };
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && compare() < 0; --j) std::swap(plants[j - 1], plants[j]);
}

UmbiController* MG2Manager::OrderedTuber() const {
    for (const auto& tuber : _ub)
        if (tuber && tuber->spriteOrder.name == _currOrder.name) return tuber.get();
    return nullptr;
}

void MG2Manager::CheckAFK() {
    auto hint = [this](bool show) {
        if (UmbiController* tuber = OrderedTuber()) tuber->GiveHint(show);
    };
    _idle.Watch(
        [&] {
            if (_rm) _rm->PlayStartSleep();
            hint(true);
        },
        [&] { hint(false); });
}

void MG2Manager::HarvestToBasket(const Sprite& spriteUmbi) {
    if (spriteUmbi.name != _currOrder.name) {
        PlaySfx(salah);
        if (_rm) _rm->PlaySad();
        return;
    }
    PlaySfx(benar);
    for (const auto& slot : _basketPoints)
        if (SpriteRenderer* picture = RendererOf(slot); picture && picture->sprite.empty()) {
            picture->sprite = spriteUmbi;
            if (_rm) _rm->PlayHappyDrop(slot->name);
            break;
        }
    const bool basketFull =
        std::none_of(_basketPoints.begin(), _basketPoints.end(), [](const Handle<Object>& slot) {
            const SpriteRenderer* picture = RendererOf(slot);
            return picture && picture->sprite.empty();
        });
    if (basketFull) {
        if (_round >= kRounds) {
            Win();
            return;
        }
        for (const auto& slot : _basketPoints)
            if (SpriteRenderer* picture = RendererOf(slot)) picture->sprite = {};
        ++_round;
    }
    Spawn();
}

void MG2Manager::animSad() {
    if (_rm) _rm->PlaySad();
}

void MG2Manager::Win() {
    for (const auto& spot : _umbiPoints)
        if (spot && spot->childCount() > 0) engine().Destroy(*spot->GetChild(0));
    DelayedMenu();
}

void MG2Manager::DelayedMenu() {
    _isGameOver = true;
    if (_bubble) _bubble->SetActive(false);
    // No party yet: the washing stage comes next, and it ends the game.
    StartRoutine(PlayWin({.cheer =
                              [this] {
                                  if (_rm) _rm->PlayWin();
                              },
                          .hold = kCheerBeforeWashing,
                          .exit = StageExit::NextStage,
                          .next = kFruitWashingScene}));
}

}  // namespace farm
