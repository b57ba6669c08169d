// HintFollower: a player that knows nothing of the game it plays and does only what the hint
// shows. It presses nothing until the hint glove is drawn, watches it through one gesture (a
// HintReader), then does the same with a finger: down where the fingertip was when the glove
// set off, along its path at its pace, up where it ended; a tap where it tapped; a hold for
// as long as it held. It looks at the draw list only, the way a child looks at the screen,
// and never touches anywhere the glove did not show.
#pragma once

#include <memory>
#include <string>

#include "Bot.h"
#include "HintReader.h"

namespace farm {

class HintFollower : public Bot {
public:
    // How long a tap keeps the finger down, and the pause after each gesture before looking
    // again (the game answers first).
    static constexpr double kTapSeconds = 0.1, kPauseSeconds = 0.25;
    // A finger goes along a short way quicker than the glove shows it, slowly, to be seen; a
    // long gesture (taking the mixer into the bowl and mixing there) it goes along at the glove's
    // own pace, since how long it lasts counts.
    static constexpr double kDragPace = 3, kLongDragSeconds = 2;

    explicit HintFollower(int fingerId = Finger::kBotTouch) : _finger(fingerId) {}

    void Act(Engine& engine) override;
    std::string Trouble() const override { return _trouble; }

private:
    enum class Phase { Watching, Copying, Pausing };

    void Watch(Engine& engine);
    void Begin(Engine& engine, Gesture gesture);
    void Copy(Engine& engine);
    Vec2 PathAt(double seconds) const;

    Finger _finger;
    std::unique_ptr<HintReader> _reader;
    Phase _phase = Phase::Watching;
    Gesture _gesture;
    double _since = 0;
    bool _sawAHint = false;
    std::string _trouble = "no hint showed";
};

std::unique_ptr<Bot> MakeHintFollower();

}  // namespace farm
