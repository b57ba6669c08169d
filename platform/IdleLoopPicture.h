// IdleLoopPicture: when a resting loop's picture is drawn anew, for the animator and the skeleton
// that play it. The loop's clock (its events, its end of cycle, the transitions that wait for
// it) always runs; only the picture rests while the game is at rest (RestWatch):
//   - it plays on to the end of the cycle, shows the cycle's first pose and holds it; or, with a
//     frame rate to rest at, goes on breathing at that rate (a sleeping rabbit); or, with a
//     pause, plays a cycle, holds the first pose for the pause, plays the next (a hint glove
//     that shows what to do and then waits);
//   - woken, it starts the cycle again from its first pose, so nothing jumps.
#pragma once

namespace farm {

// How a loop's picture goes while the game is at rest: held (both zero), on at a slower rate, or
// a cycle at a time with a still pause between.
struct RestPace {
    float picturesPerSecond = 0;
    float pauseSeconds = 0;
};

class IdleLoopPicture {
public:
    // The loop's clock went from `before` to `now` (`entered`: the state has just begun). True,
    // with the clip time in `at`, when the picture is to be sampled this step.
    bool Sample(float before, float now, float length, bool entered, bool atRest, RestPace pace, float& at);
    // The state was entered again: its picture follows its clock.
    void Reset() { _phase = 0, _held = false; }
    bool holding() const { return _held; }

private:
    bool Pause(float now, float length, float pause, bool cycleEnded, float& at);

    float _phase = 0;  // how far the picture's clock runs behind the loop's since a rest ended
    bool _held = false;
    float _heldUntil = 0;  // with a pause: the loop's time at which the next cycle starts
};

}  // namespace farm
