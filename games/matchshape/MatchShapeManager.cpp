/*
 * Runs the shape game round by round from Update. Spawn lays out outlines, pieces and basket
 * spots; the pieces then report themselves placed, and RoundLogic polls them. Once all are placed,
 * a delayed routine starts the rabbit's throw, and the fruit is collected into the cart as it
 * lands. EndRound then clears the pieces and either spawns the next set or wins. The flags
 * _throwPending and _throwing carry the round through these phases and must both be cleared before
 * the next one.
 */
#include "MatchShapeManager.h"

#include <algorithm>
#include <utility>

#include "Engine.h"
#include "MatchShapePiece.h"
#include "MatchShapeSlot.h"
#include "Rigidbody.h"
#include "ShapesNames.h"
#include "SpriteRenderer.h"
#include "Stage.h"
#include "ThrowableFruit.h"

namespace farm {

void MatchShapeManager::OnCreate() {
    PublishManager(instance, *this);
}

void MatchShapeManager::OnStart() {
    StartStage();
    _throwing = false;
    _round = 1;
    Spawn();
    _isGameOver = false;
}

void MatchShapeManager::Update() {
    if (_isGameOver) return;
    CheckAFK();
    RoundLogic();
}

// Returns the numbers 0 to count - 1 in random order, each exactly once. With count 3 and keys
// 0.7, 0.2, 0.5 the result is 1, 2, 0.
std::vector<int> MatchShapeManager::RandomOrder(int count) {
    // Sorting by a random key drawn for each entry.
    std::vector<std::pair<float, int>> keyed;
    for (int i = 0; i < count; ++i) keyed.emplace_back(engine().random().Range(0.0f, 1.0f), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    for (const auto& [key, index] : keyed) order.push_back(index);
    return order;
}

// Shapes and piece places are shuffled separately, so a piece does not necessarily start level
// with its outline. As shapes is a permutation, no slot template is used twice in a round. With
// fewer templates than kPiecesPerRound the round is just smaller.
void MatchShapeManager::Spawn() {
    _currPieces.clear();
    if (!_msPiece || !_slotPoint || !_piecePoint || !_basketPoint) return;
    const std::vector<int> shapes = RandomOrder(static_cast<int>(_slot.size()));
    const std::vector<int> places = RandomOrder(kPiecesPerRound);
    for (int i = 0; i < kPiecesPerRound && i < static_cast<int>(shapes.size()); ++i) {
        const MatchShapeSlot* shape = _slot[shapes[i]].get();
        Object* slotAt = _slotPoint->GetChild(i);
        Object* pieceAt = _piecePoint->GetChild(places[i]);
        Object* spot = _basketPoint->GetChild(i);
        if (!shape || !slotAt || !pieceAt || !spot) continue;
        Object& slot = engine().Instantiate(shape->object(), slotAt->position());
        Object& piece = engine().Instantiate(_msPiece->object(), pieceAt->position());
        auto* newPiece = piece.GetComponent<MatchShapePiece>();
        newPiece->Init(*slot.GetComponent<MatchShapeSlot>(), *spot);
        _currPieces.emplace_back(newPiece);
    }
}

// Handles that no longer point to a piece are skipped, so null means either that nothing is left
// to place or that the list is empty.
MatchShapePiece* MatchShapeManager::FirstUnplaced() const {
    for (const auto& piece : _currPieces)
        if (piece && !piece->isPlaced()) return piece.get();
    return nullptr;
}

void MatchShapeManager::CheckAFK() {
    auto hint = [this](bool show) {
        if (MatchShapePiece* piece = FirstUnplaced()) piece->GiveHint(show);
    };
    _idle.Watch(
        [&] {
            if (RabbitManager* r = rabbit.get()) r->PlayStartSleep();
            hint(true);
        },
        [&] {
            hint(false);
            WakeIfDozing();
        });
}

void MatchShapeManager::WakeIfDozing() {
    // The rabbit dozed off with the hint; the child is back, and so is the rabbit (unless the
    // touch has already given it something else to do).
    RabbitManager* r = rabbit.get();
    if (r && r->_animator && r->_animator->IsInState(shapes::kRabbitDozingState)) r->PlaySleepWake();
}

void MatchShapeManager::RoundLogic() {
    // The empty check matters: FirstUnplaced is also null when Spawn produced nothing, and that
    // must not count as a finished round.
    const bool allPlaced = !_currPieces.empty() && FirstUnplaced() == nullptr;
    if (!allPlaced && !_throwing) return;
    if (!_throwing) {
        // This branch is reached on each frame of the delay, so the flag keeps a second throw from
        // being started.
        if (!_throwPending) {
            _throwPending = true;
            StartRoutine(DelayThrow());
        }
        return;
    }
    if (CollectThrownFruit()) EndRound();
}

// Polled each frame while throwing. It stops at the first spot whose fruit has not landed, so
// fruit is collected in child order, and spots already done are gone through again on the next
// call.
bool MatchShapeManager::CollectThrownFruit() {
    if (!_basketPoint) return false;
    for (int j = 0; j < _basketPoint->childCount(); ++j) {
        Object& spot = *_basketPoint->GetChild(j);
        auto* fruit = spot.GetComponent<ThrowableFruit>();
        if (!fruit || !fruit->isThrowed) return false;
        // Made kinematic before it is put back, so that physics does not carry the fruit on from
        // its place.
        if (auto* body = spot.GetComponent<Rigidbody>()) body->isKinematic = true;
        fruit->ResetPlace();
        spot.SetActive(false);
        // Each round fills its own stretch of the cart: spot 1 goes to cart child 1 in round 1 and
        // to child kPiecesPerRound + 1 in round 2.
        Object* cartSpot = _troliPoint ? _troliPoint->GetChild(j + kPiecesPerRound * (_round - 1)) : nullptr;
        auto* picture = cartSpot ? cartSpot->GetComponent<SpriteRenderer>() : nullptr;
        const auto* fruitPicture = spot.GetComponent<SpriteRenderer>();
        if (picture && fruitPicture) picture->sprite = fruitPicture->sprite;
    }
    return true;
}

void MatchShapeManager::EndRound() {
    for (const auto& piece : _currPieces)
        if (piece) piece->Destroy();
    _throwing = false;
    _throwPending = false;
    // Raised only after the fruit was collected, because the cart index depends on the round. The
    // last round goes to Win without spawning again.
    ++_round;
    if (_round > kRounds) {
        Win();
        return;
    }
    Spawn();
    if (RabbitManager* r = rabbit.get()) r->PlayCart(false);
}

Routine MatchShapeManager::DelayThrow() {
    co_await Wait{kThrowDelay};
    // Set only after the wait, so RoundLogic does not look for landed fruit before the throw has
    // begun.
    _throwing = true;
    _throwStartedAt = engine().time();
    if (RabbitManager* r = rabbit.get()) r->PlayThrow();
}

void MatchShapeManager::Win() {
    // Stops Update from here on, so neither the idle hint nor the round logic runs during the
    // closing.
    _isGameOver = true;
    StartRoutine(PlayWin({.confetti = _confetti,
                          .sound = win,
                          .cheer =
                              [this] {
                                  if (RabbitManager* r = rabbit.get()) r->PlayCart(true);
                              },
                          .exit = StageExit::BackToSelectMenu}));
}

}  // namespace farm
