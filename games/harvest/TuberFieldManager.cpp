#include "TuberFieldManager.h"

#include <algorithm>

#include "Animator.h"
#include "Engine.h"
#include "HarvestNames.h"
#include "PlantedTuber.h"
#include "PlantedWorm.h"
#include "SceneParts.h"
#include "Sfx.h"
#include "SpriteRenderer.h"
#include "Stage.h"

namespace farm {

namespace {
constexpr double kCheerBeforeWashing = 2;
constexpr int kPlantsPerOrder = 4;  // the ordered kind, the worm, two other kinds
constexpr int kRounds = 3;

SpriteRenderer* RendererOf(const Handle<Object>& object) {
    return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}
}  // namespace

void TuberFieldManager::OnCreate() {
    PublishManager(instance, *this);
}

void TuberFieldManager::OnStart() {
    StartStage();
    _round = 1;
    Spawn();
    _isGameOver = false;
}

void TuberFieldManager::Update() {
    if (!_isGameOver) WatchIdle();
    HoldTheFieldStill(engine().input().AnyHeld());
}

// While a finger works on one plant the others (and the rabbit) finish their sway and stand still, so that a
// drag redraws only what the finger moves (a machine without a GPU feels every redrawn pixel).
void TuberFieldManager::HoldTheFieldStill(bool still) {
    if (still == _fieldStill) return;
    _fieldStill = still;
    auto calm = [still](const Component* plant) {
        if (Animator* animator = plant->GetComponent<Animator>()) animator->SetBool(kCalmParameter, still);
    };
    for (const PlantedTuber* tuber : engine().FindAll<PlantedTuber>()) calm(tuber);
    for (const PlantedWorm* worm : engine().FindAll<PlantedWorm>()) calm(worm);
    if (const RabbitManager* rabbit = mascot.get()) calm(rabbit);
}

const OperationTable& TuberFieldManager::Operations() const {
    static const OperationTable table = {Op(kSpawnOp, &TuberFieldManager::Spawn),
                                         Op(kSadOp, &TuberFieldManager::MakeMascotSad),
                                         Op(kWinOp, &TuberFieldManager::Win)};
    return table;
}

void TuberFieldManager::SetCurrentOrder(const Sprite& order) {
    _currentOrder = order;
    if (SpriteRenderer* picture = RendererOf(orderPoint)) picture->sprite = order;
}

void TuberFieldManager::Spawn() {
    _plantedTubers.clear();
    for (const auto& spot : plantingSpots)
        if (spot && spot->childCount() > 0) engine().Destroy(*spot->GetChild(0));
    if (tuberKinds.empty()) return;

    const int ordered = engine().random().Range(0, static_cast<int>(tuberKinds.size()));
    SetCurrentOrder(tuberKinds[ordered]->GetComponent<PlantedTuber>()->orderPicture);

    std::vector<Handle<Object>> plants = PickPlants(tuberKinds[ordered]);
    ShuffleBySort(plants);
    for (size_t i = 0; i < plants.size() && i < plantingSpots.size(); ++i) {
        Object& copy = engine().Instantiate(*plants[i], plantingSpots[i].get());
        if (auto* tuber = copy.GetComponent<PlantedTuber>()) _plantedTubers.emplace_back(tuber);
    }
}

std::vector<Handle<Object>> TuberFieldManager::PickPlants(const Handle<Object>& ordered) {
    std::vector<Handle<Object>> plants = {ordered, worm};
    // A scene with fewer kinds than an order needs plants what it has rather than drawing forever.
    const size_t wanted = std::min<size_t>(kPlantsPerOrder, tuberKinds.size() + 1);
    while (plants.size() < wanted) {
        const Handle<Object>& kind =
            tuberKinds[engine().random().Range(0, static_cast<int>(tuberKinds.size()))];
        if (std::find(plants.begin(), plants.end(), kind) == plants.end()) plants.push_back(kind);
    }
    return plants;
}

void TuberFieldManager::ShuffleBySort(std::vector<Handle<Object>>& plants) {
    // A sort whose comparison ignores both plants: "greater" one time in the list's count,
    // "less" otherwise. An insertion sort applies it safely, never leaving the list however
    // the answers fall; each plant moves left past its neighbour while it is told "less".
    const int count = static_cast<int>(plants.size());
    auto compare = [&] { return 1 - 2 * engine().random().Range(0, count); };
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && compare() < 0; --j) std::swap(plants[j - 1], plants[j]);
}

PlantedTuber* TuberFieldManager::OrderedTuber() const {
    for (const auto& tuber : _plantedTubers)
        if (tuber && tuber->orderPicture.name == _currentOrder.name) return tuber.get();
    return nullptr;
}

void TuberFieldManager::WatchIdle() {
    auto hint = [this](bool show) {
        if (PlantedTuber* tuber = OrderedTuber()) tuber->GiveHint(show);
    };
    _idle.Watch(
        [&] {
            if (mascot) mascot->PlayStartSleep();
            hint(true);
        },
        [&] { hint(false); });
}

void TuberFieldManager::HarvestToBasket(const Sprite& tuberPicture) {
    if (tuberPicture.name != _currentOrder.name) {
        PlaySfx(wrongSound);
        if (mascot) mascot->PlaySad();
        return;
    }
    PlaySfx(rightSound);
    for (const auto& slot : basketSlots)
        if (SpriteRenderer* picture = RendererOf(slot); picture && picture->sprite.empty()) {
            picture->sprite = tuberPicture;
            if (mascot) mascot->PlayHappyDrop(slot->name);
            break;
        }
    const bool basketFull =
        std::none_of(basketSlots.begin(), basketSlots.end(), [](const Handle<Object>& slot) {
            const SpriteRenderer* picture = RendererOf(slot);
            return picture && picture->sprite.empty();
        });
    if (basketFull) {
        if (_round >= kRounds) {
            Win();
            return;
        }
        for (const auto& slot : basketSlots)
            if (SpriteRenderer* picture = RendererOf(slot)) picture->sprite = {};
        ++_round;
    }
    Spawn();
}

void TuberFieldManager::MakeMascotSad() {
    if (mascot) mascot->PlaySad();
}

void TuberFieldManager::Win() {
    for (const auto& spot : plantingSpots)
        if (spot && spot->childCount() > 0) engine().Destroy(*spot->GetChild(0));
    DelayedMenu();
}

void TuberFieldManager::DelayedMenu() {
    _isGameOver = true;
    if (bubble) bubble->SetActive(false);
    // A short party before the washing stage, which ends the game: in the hand-over's own 2 s.
    StartRoutine(PlayWin({.confetti = confetti,
                          .sound = win,
                          .cheer =
                              [this] {
                                  if (mascot) mascot->PlayWin();
                              },
                          .hold = kCheerBeforeWashing,
                          .exit = StageExit::NextStage,
                          .next = kFruitWashingScene}));
}

}  // namespace farm
