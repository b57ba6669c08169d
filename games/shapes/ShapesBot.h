// ShapesBot: plays the shape game as a child would, by presses, drags and releases alone:
// it picks up the next loose piece, carries it onto its own outline at a finger's pace and
// lets go. When the game is won and the scene stays (an advert that could not be shown), it
// presses back.
#pragma once

#include <memory>
#include <string>

#include "Bot.h"
#include "Handle.h"

namespace farm {

class ShapePiece;

class ShapesBot : public Bot {
public:
    static constexpr float kFingerSpeed = 12;  // world units per second while carrying a piece
    static constexpr double kPause = 0.3;      // a breath between one piece and the next

    void Act(Engine& engine) override;
    std::string Trouble() const override { return _trouble; }

private:
    enum class Step { Free, Pressing, Carrying, Letting };
    void PickUp(Engine& engine);
    void Carry(Engine& engine);
    void WatchTheEnd(Engine& engine);

    Finger _finger{Finger::kBotTouch};
    Step _step = Step::Free;
    Handle<ShapePiece> _piece;
    Vec2 _at;
    double _freeSince = -1, _progressAt = -1, _overAt = -1;
    int _placedSeen = 0;
    bool _pressedBack = false;
    std::string _trouble;
};

std::unique_ptr<Bot> MakeShapesBot();

}  // namespace farm
