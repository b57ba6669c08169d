/*
 * Runs the shape rounds from Update, frame by frame. Spawn lays out outlines and pieces, and
 * RoundLogic waits until FirstUnplaced finds nothing left to place. It then starts DelayThrow
 * once, which after a pause raises _throwing and has the rabbit throw. From then on
 * CollectThrownFruit is tried each frame until the fruit have landed, and EndRound either spawns
 * the next round or calls Win. _throwPending and _throwing carry the phase between frames, so
 * EndRound lowers both before a new round begins.
 */
#include "ShapesManager.h"

#include "ShortSort.h"

#include <algorithm>
#include <utility>

#include "Engine.h"
#include "Rigidbody.h"
#include "ShapePiece.h"
#include "ShapeSlot.h"
#include "ShapesNames.h"
#include "SpriteRenderer.h"
#include "Stage.h"
#include "ThrowableFruit.h"

namespace farm {

void ShapesManager::OnCreate() {
    PublishManager(instance, *this);
}

void ShapesManager::OnStart() {
    StartStage();
    _throwing = false;
    _round = 1;
    Spawn();
    _isGameOver = false;
}

void ShapesManager::Update() {
    if (_isGameOver) return;
    WatchIdle();
    RoundLogic();
}

// Returns the numbers 0 to count - 1 in random order, each once. Keys 0.7, 0.2 and 0.5 drawn for
// 0, 1 and 2 give {1, 2, 0}; a count of 0 gives an empty list.
std::vector<int> ShapesManager::RandomOrder(int count) {
    // Sorting by a random key drawn for each entry.
    std::vector<std::pair<float, int>> keyed;
    for (int i = 0; i < count; ++i) keyed.emplace_back(engine().random().Range(0.0f, 1.0f), i);
    StableSortShort(keyed.begin(), keyed.end(),
                    [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    for (const auto& [key, index] : keyed) order.push_back(index);
    return order;
}

void ShapesManager::Spawn() {
    // Emptied before the checks below, so a layout that cannot be built leaves no pieces, which
    // RoundLogic does not take for a finished round.
    _currPieces.clear();
    if (!pieceTemplate || !slotPoints || !piecePoints || !basket) return;
    // The whole set of templates is shuffled and only the front of it used, so no template comes
    // twice in a round.
    const std::vector<int> shapes = RandomOrder(static_cast<int>(slotTemplates.size()));
    const std::vector<int> places = RandomOrder(kPiecesPerRound);
    for (int i = 0; i < kPiecesPerRound && i < static_cast<int>(shapes.size()); ++i) {
        const ShapeSlot* shape = slotTemplates[shapes[i]].get();
        // Outline and basket spot share the index i; only the loose piece goes to a shuffled
        // place, so its position does not give away its outline.
        Object* slotAt = slotPoints->GetChild(i);
        Object* pieceAt = piecePoints->GetChild(places[i]);
        Object* spot = basket->GetChild(i);
        if (!shape || !slotAt || !pieceAt || !spot) continue;
        Object& slot = engine().Instantiate(shape->object(), slotAt->position());
        Object& piece = engine().Instantiate(pieceTemplate->object(), pieceAt->position());
        auto* newPiece = piece.GetComponent<ShapePiece>();
        newPiece->Init(*slot.GetComponent<ShapeSlot>(), *spot);
        _currPieces.emplace_back(newPiece);
    }
}

// Null means either that all pieces are placed or that there are none; a caller who cares must
// check for an empty list itself.
ShapePiece* ShapesManager::FirstUnplaced() const {
    for (const auto& piece : _currPieces)
        if (piece && !piece->isPlaced()) return piece.get();
    return nullptr;
}

void ShapesManager::WatchIdle() {
    auto hint = [this](bool show) {
        if (ShapePiece* piece = FirstUnplaced()) piece->GiveHint(show);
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

void ShapesManager::WakeIfDozing() {
    // The rabbit dozed off with the hint; the child is back, and so is the rabbit (unless the
    // touch has already given it something else to do).
    RabbitManager* r = rabbit.get();
    if (r && r->_animator && r->_animator->IsInState(shapes::kRabbitDozingState)) r->PlaySleepWake();
}

void ShapesManager::RoundLogic() {
    const bool allPlaced = !_currPieces.empty() && FirstUnplaced() == nullptr;
    if (!allPlaced && !_throwing) return;
    if (!_throwing) {
        // The pieces stay placed during the whole delay, so this branch is reached every frame;
        // the flag keeps a second throw from being started.
        if (!_throwPending) {
            _throwPending = true;
            StartRoutine(DelayThrow());
        }
        return;
    }
    if (CollectThrownFruit()) EndRound();
}

// Stops at the first fruit that has not landed. Spots before it are handled again next frame, with
// the same cart place, since isThrowed stays set here.
bool ShapesManager::CollectThrownFruit() {
    if (!basket) return false;
    for (int j = 0; j < basket->childCount(); ++j) {
        Object& spot = *basket->GetChild(j);
        auto* fruit = spot.GetComponent<ThrowableFruit>();
        if (!fruit || !fruit->isThrowed) return false;
        if (auto* body = spot.GetComponent<Rigidbody>()) body->isKinematic = true;
        fruit->ResetPlace();
        spot.SetActive(false);
        // Each round fills its own three cart places: in round 2, spot 1 goes to child 1 + 3 * 1 =
        // 4. EndRound must therefore raise _round only after the fruit are collected.
        Object* cartSpot = cart ? cart->GetChild(j + kPiecesPerRound * (_round - 1)) : nullptr;
        auto* picture = cartSpot ? cartSpot->GetComponent<SpriteRenderer>() : nullptr;
        const auto* fruitPicture = spot.GetComponent<SpriteRenderer>();
        if (picture && fruitPicture) picture->sprite = fruitPicture->sprite;
    }
    return true;
}

void ShapesManager::EndRound() {
    for (const auto& piece : _currPieces)
        if (piece) piece->Destroy();
    _throwing = false;
    _throwPending = false;
    ++_round;
    // The round has already been counted up, so the third one arrives here as 4 and wins.
    if (_round > kRounds) {
        Win();
        return;
    }
    Spawn();
    if (RabbitManager* r = rabbit.get()) r->PlayCart(false);
}

Routine ShapesManager::DelayThrow() {
    co_await Wait{kThrowDelay};
    _throwing = true;
    _throwStartedAt = engine().time();
    if (RabbitManager* r = rabbit.get()) r->PlayThrow();
}

void ShapesManager::Win() {
    _isGameOver = true;
    StartRoutine(PlayWin({.confetti = confetti,
                          .sound = win,
                          .cheer =
                              [this] {
                                  if (RabbitManager* r = rabbit.get()) r->PlayCart(true);
                              },
                          .exit = StageExit::BackToSelectMenu}));
}

}  // namespace farm
