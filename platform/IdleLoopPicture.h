// IdleLoopPicture: when an idle loop's picture is drawn anew, for the animator and the skeleton
// that play it. The loop's clock (its events, its end of cycle, the transitions that wait for
// it) always runs; only the picture rests while the game is at rest (RestWatch):
//   - it plays on to the end of the cycle, shows the cycle's first pose and holds it; or, with a
//     frame rate to rest at, goes on breathing at that rate (a sleeping rabbit);
//   - woken, it starts the cycle again from its first pose, so nothing jumps.
#pragma once

namespace farm {

class IdleLoopPicture {
public:
    // The loop's clock went from `before` to `now` (`entered`: the state has just begun). True,
    // with the clip time in `at`, when the picture is to be sampled this step.
    bool Sample(float before, float now, float length, bool entered, bool atRest, float restFps, float& at);
    // The state was entered again: its picture follows its clock.
    void Reset() { _phase = 0, _held = false; }
    bool holding() const { return _held; }

private:
    float _phase = 0;  // how far the picture's clock runs behind the loop's since a rest ended
    bool _held = false;
};

}  // namespace farm
