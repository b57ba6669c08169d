#include "ShapesBot.h"

#include "Engine.h"
#include "ShapePiece.h"
#include "ShapeSlot.h"
#include "ShapesManager.h"
#include "VectorMath.h"

namespace farm {

namespace {
constexpr double kNoProgressSeconds = 30;     // a round takes a few seconds
constexpr double kStuckAfterWinSeconds = 10;  // the win leaves after 3 s; an advert closes 3 s later

int PlacedSoFar(const ShapesManager& game) {
    int placed = 0;
    for (const auto& piece : game.currPieces()) placed += piece && piece->isPlaced();
    return (game.round() - 1) * ShapesManager::kPiecesPerRound + placed;
}
}  // namespace

void ShapesBot::Act(Engine& engine) {
    const ShapesManager* game = ShapesManager::instance.get();
    if (!game) {
        _trouble = "the shape game's manager is missing";
        return;
    }
    const double now = engine.time();
    if (_progressAt < 0) _progressAt = now;
    if (const int placed = PlacedSoFar(*game); placed != _placedSeen) _placedSeen = placed, _progressAt = now;
    if (!game->isGameOver() && now - _progressAt > kNoProgressSeconds)
        _trouble = "no piece placed for " + std::to_string(kNoProgressSeconds) + " s";

    switch (_step) {
        case Step::Free:
            if (game->isGameOver()) return WatchTheEnd(engine);
            return PickUp(engine);
        case Step::Pressing:
            // The press reached the piece, or something covered it (the transition): try again.
            if (_piece && _piece->isDragging()) {
                _step = Step::Carrying;
                return Carry(engine);
            }
            _finger.Up(engine);
            _step = Step::Free;
            return;
        case Step::Carrying:
            return Carry(engine);
        case Step::Letting:
            _finger.Up(engine);
            _step = Step::Free;
            _freeSince = now;
            return;
    }
}

void ShapesBot::PickUp(Engine& engine) {
    if (engine.time() - _freeSince < kPause) return;
    const ShapesManager& game = *ShapesManager::instance;
    for (const auto& piece : game.currPieces()) {
        if (!piece || piece->isPlaced() || piece->isPlacing() || !piece->slot()) continue;
        _piece = piece.get();
        _at = piece->object().position().xy();
        _finger.Down(engine, _at);
        _step = Step::Pressing;
        return;
    }
}

void ShapesBot::Carry(Engine& engine) {
    ShapePiece* piece = _piece.get();
    if (!piece || !piece->slot()) {
        _step = Step::Letting;
        return;
    }
    const Vec3 target = piece->slot()->object().position();
    const Vec3 next =
        MoveTowards({_at.x, _at.y, 0}, target, kFingerSpeed * static_cast<float>(engine.deltaTime()));
    _at = next.xy();
    _finger.MoveTo(engine, _at);
    // Held still on the outline for a frame, so the piece is there when the finger lifts.
    if (SamePosition(next, target)) _step = Step::Letting;
}

void ShapesBot::WatchTheEnd(Engine& engine) {
    if (_overAt < 0) _overAt = engine.time();
    if (_pressedBack || engine.time() - _overAt < kStuckAfterWinSeconds) return;
    // Won, and still here: the advert failed to show; a child would press back.
    engine.input().PushKeyDown(Key::Back);
    engine.input().PushKeyUp(Key::Back);
    _pressedBack = true;
}

std::unique_ptr<Bot> MakeShapesBot() {
    return std::make_unique<ShapesBot>();
}

}  // namespace farm
