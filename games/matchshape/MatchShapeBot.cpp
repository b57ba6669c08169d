#include "MatchShapeBot.h"

#include "Engine.h"
#include "MatchShapeManager.h"
#include "MatchShapePiece.h"
#include "MatchShapeSlot.h"
#include "VectorMath.h"

namespace farm {

namespace {
constexpr double kNoProgressSeconds = 30;     // a round takes a few seconds
constexpr double kStuckAfterWinSeconds = 10;  // the win leaves after 3 s; an advert closes 3 s later

int PlacedSoFar(const MatchShapeManager& game) {
    int placed = 0;
    for (const auto& piece : game.currPieces()) placed += piece && piece->isPlaced();
    return (game.round() - 1) * MatchShapeManager::kPiecesPerRound + placed;
}
}  // namespace

void MatchShapeBot::Act(Engine& engine) {
    const MatchShapeManager* game = MatchShapeManager::instance.get();
    if (!game) {
        trouble_ = "the shape game's manager is missing";
        return;
    }
    const double now = engine.time();
    if (progressAt_ < 0) progressAt_ = now;
    if (const int placed = PlacedSoFar(*game); placed != placedSeen_) placedSeen_ = placed, progressAt_ = now;
    if (!game->isGameOver() && now - progressAt_ > kNoProgressSeconds)
        trouble_ = "no piece placed for " + std::to_string(kNoProgressSeconds) + " s";

    switch (step_) {
        case Step::Free:
            if (game->isGameOver()) return WatchTheEnd(engine);
            return PickUp(engine);
        case Step::Pressing:
            // The press reached the piece, or something covered it (the transition): try again.
            if (piece_ && piece_->isDragging()) {
                step_ = Step::Carrying;
                return Carry(engine);
            }
            finger_.Up(engine);
            step_ = Step::Free;
            return;
        case Step::Carrying:
            return Carry(engine);
        case Step::Letting:
            finger_.Up(engine);
            step_ = Step::Free;
            freeSince_ = now;
            return;
    }
}

void MatchShapeBot::PickUp(Engine& engine) {
    if (engine.time() - freeSince_ < kPause) return;
    const MatchShapeManager& game = *MatchShapeManager::instance;
    for (const auto& piece : game.currPieces()) {
        if (!piece || piece->isPlaced() || piece->isPlacing() || !piece->slot()) continue;
        piece_ = piece.get();
        at_ = piece->object().position().xy();
        finger_.Down(engine, at_);
        step_ = Step::Pressing;
        return;
    }
}

void MatchShapeBot::Carry(Engine& engine) {
    MatchShapePiece* piece = piece_.get();
    if (!piece || !piece->slot()) {
        step_ = Step::Letting;
        return;
    }
    const Vec3 target = piece->slot()->object().position();
    const Vec3 next =
        MoveTowards({at_.x, at_.y, 0}, target, kFingerSpeed * static_cast<float>(engine.deltaTime()));
    at_ = next.xy();
    finger_.MoveTo(engine, at_);
    // Held still on the outline for a frame, so the piece is there when the finger lifts.
    if (SamePosition(next, target)) step_ = Step::Letting;
}

void MatchShapeBot::WatchTheEnd(Engine& engine) {
    if (overAt_ < 0) overAt_ = engine.time();
    if (pressedBack_ || engine.time() - overAt_ < kStuckAfterWinSeconds) return;
    // Won, and still here: the advert failed to show; a child would press back.
    engine.input().PushKeyDown(Key::Back);
    engine.input().PushKeyUp(Key::Back);
    pressedBack_ = true;
}

std::unique_ptr<Bot> MakeMatchShapeBot() {
    return std::make_unique<MatchShapeBot>();
}

}  // namespace farm
