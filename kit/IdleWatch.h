// IdleWatch: "the child has done nothing for a while, show the hint".
//
// What it is for: every game shows a pointing hint after 5 s without input and takes it away
// at the next touch. The variants the games need are options, not copies:
//   - `seconds`: how long before the hint (kIdleSeconds, 5 s, unless a game says otherwise);
//   - `held`: HeldInput::Resets (a held finger anywhere counts as activity: the count goes
//     back to zero and a hint on show is taken away) or HeldInput::Ignored (the count runs on
//     whatever the child does: the tap hint of the washing stage, the first thing to learn);
//   - a pause, passed to Tick: while true the count stands still (the catch game pauses while
//     the rabbit is on the move, since the child is plainly playing).
// Once the hint is on show the count stops; it starts from zero again once the hint is hidden.
// Each Show from Tick begins a new idle spell, whose first glove (HintHand) rings the hint's bell.
//
// How a game uses it: keep one as a field (it is a plain value, copied with the component),
// and once a frame from Update, while hints make sense (not after the win), say what to do on
// each change:
//     _idle.Watch([&] { _hint.Show(*_hintTemplate, rabbit->object()); },  // show
//                 [&] { _hint.Hide(); },                                    // hide
//                 rabbit->isMoving());                                      // paused
// or call Tick() and act on the IdleChange it returns.
// A game whose hint can end by other means (a tap wakes the sleeping rabbit) tells the watch
// with SetShowing(false); Restart() zeroes the count without touching the hint.
#pragma once

namespace farm {

// The idle time before a hint, the same in every game.
inline constexpr float kIdleSeconds = 5;

enum class HeldInput { Resets, Ignored };
enum class IdleChange { None, Show, Hide };

struct IdleOptions {
    float seconds = kIdleSeconds;
    HeldInput held = HeldInput::Resets;
};

class IdleWatch {
public:
    explicit IdleWatch(IdleOptions options = {}) : _options(options) {}

    // Once a frame: reads the engine's input and frame time.
    IdleChange Tick(bool paused = false);
    // Tick, calling `show` or `hide` when the hint is to come or go.
    template <class Show, class Hide>
    void Watch(Show&& show, Hide&& hide, bool paused = false) {
        switch (Tick(paused)) {
            case IdleChange::Show:
                show();
                break;
            case IdleChange::Hide:
                hide();
                break;
            case IdleChange::None:
                break;
        }
    }
    // The same step with its inputs spelled out.
    IdleChange Step(float deltaTime, bool anyHeld, bool paused = false);

    void Restart() { _idle = 0; }
    void SetShowing(bool showing) { _showing = showing; }
    bool showing() const { return _showing; }
    float idleSeconds() const { return _idle; }
    const IdleOptions& options() const { return _options; }

private:
    IdleOptions _options;
    // Summed in float frame by frame, so that the hint comes on the same frame on every device
    // and in every test.
    float _idle = 0;
    bool _showing = false;
};

}  // namespace farm
