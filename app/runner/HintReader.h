// HintReader: what a child makes of the hint glove, from what is drawn and nothing else.
//
// SightHintHand finds the glove (`hint_hand`) in a frame's draw list and says where on the
// screen its fingertip is and how big it is drawn. A HintReader is fed one sighting a frame
// and says, once it has seen enough, which gesture the glove showed:
//   - a glove that travels from A to B and jumps back is a drag along its path;
//   - a glove that swings to and fro is a rub: a drag along its swings, as many as it shows in
//     a few seconds;
//   - a glove that shrinks and springs back in place is a tap; one that stays shrunk is a
//     hold, for as long as it stays so;
//   - a glove that only sits there shows nothing a finger can copy.
// Its measures are fractions of the screen's height, so a phone and a tablet read alike.
#pragma once

#include <optional>
#include <vector>

#include "DrawList.h"
#include "Vec2.h"

namespace farm {

struct HandSighting {
    Vec2 tip;    // the fingertip, in screen pixels
    float size;  // the glove's drawn width, in screen pixels
};

// The topmost glove drawn, if any.
std::optional<HandSighting> SightHintHand(const DrawList& list);

// Rub: a drag to and fro, copied at the glove's own pace (how long it rubs counts).
enum class GestureKind { None, Tap, Hold, Drag, Rub };

struct GestureSample {
    double time;  // seconds
    Vec2 tip;     // screen pixels
};

struct Gesture {
    GestureKind kind = GestureKind::None;
    std::vector<GestureSample> path;  // Drag, Rub: the way, timed; Tap and Hold: the one spot
    double holdSeconds = 0;           // Hold: how long the glove stayed pressed
};

class HintReader {
public:
    // A glove that shows no gesture for this long is read as showing none.
    static constexpr double kStillSeconds = 3.0;

    explicit HintReader(float screenHeight) : _screenHeight(screenHeight) {}

    // Once a frame: what is seen (nothing while no glove is drawn). Returns the gesture once
    // it has been shown whole, and starts reading afresh.
    std::optional<Gesture> See(double time, std::optional<HandSighting> sighting);
    // The glove on show is already part way through its gesture (the finger was just lifted):
    // what is seen of it counts only from its next start.
    void JoinMidway();

private:
    struct Sample {
        double time;
        Vec2 tip;
        float size;
    };
    std::optional<Gesture> Read(const Sample& now, bool jumped);
    std::optional<Gesture> ReadPress(const Sample& now);
    std::optional<Gesture> ReadSwing(const Sample& now);
    std::optional<Gesture> ReadRest(const Sample& now);
    Gesture DragAlong(size_t end) const;
    void StartOver(bool clean);
    float Pixels(float fractionOfHeight) const { return fractionOfHeight * _screenHeight; }

    float _screenHeight;
    std::vector<Sample> _samples;
    bool _cleanStart = true;  // the samples began where the gesture begins
    float _restSize = 0;      // the glove's size unpressed
    double _pressedAt = -1;   // when it began to shrink
    Vec2 _pressedTip;
    float _smallest = 0;
    size_t _farthest = 0;  // the sample farthest from the first
    bool _outward = true;  // swinging out (not yet turned back)
    double _lastSwingAt = -1;
};

}  // namespace farm
