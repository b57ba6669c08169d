// RestWatch: whether the game has been left alone long enough to come to rest.
//
// A scene nobody touches for kQuietSeconds (the last touch, key or scene load that long ago)
// is at rest: its idle loops (a breathing rabbit, a swaying plant, a button that swells) end
// their cycle and hold their picture, so a machine left on it draws almost nothing, while
// what teaches or answers the child (the hint glove, a falling fruit, a walking cow) goes on:
// the glove shows what to do once and then stands still a while (kit/HintHand.h), and the
// display draws at most Engine::kRestFramesPerSecond pictures a second.
// Only pictures rest: clocks, clip events, transitions and every rule of the games run on as
// ever, so a game plays the same states and sounds at the same times whether it rests or not.
// The first input wakes everything at once.
//
// The engine keeps one (Engine::rest()) and steps it every tick after reading the input.
// Animators and skeletons rest the states marked as idle loops (Animator::SetIdleLoop,
// SkeletonAnimation::SetIdleLoop); a component that moves an idle picture from code asks
// atRest() and leaves the picture where it is while it holds.
#pragma once

namespace farm {

class RestWatch {
public:
    static constexpr double kQuietSeconds = 10;

    // One tick of `deltaTime` in which input was held (or not).
    void Step(double deltaTime, bool inputHeld) { _quiet = inputHeld ? 0 : _quiet + deltaTime; }
    // Counts from zero again: a new scene shows its idle life before it rests.
    void Wake() { _quiet = 0; }
    bool atRest() const { return _quiet >= kQuietSeconds; }
    double quietSeconds() const { return _quiet; }

private:
    double _quiet = 0;
};

}  // namespace farm
