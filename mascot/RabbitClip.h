// RabbitClip: the rabbit's motion vocabulary, so that every rabbit in the app moves alike.
// A clip is built from moves (a hop, a droop, a lean, sparkles, breathing) over the parts of
// the figure that RabbitFigure builds, and every part the clip leaves alone is held at rest,
// so no pose lingers from the clip before.
//
//     auto happy = RabbitClip(0.9f, false, "rabbit_happy").Hop(0, 0.9f, 0.7f).Sparkle(0.2f, 0.8f).Build();
#pragma once

#include <memory>
#include <string>

#include "AnimationClip.h"
#include "Vec2.h"

namespace farm {

class RabbitClip {
public:
    // Where the paws hold a fruit, relative to the figure's feet.
    static constexpr Vec2 kHold{0.15f, 1.15f};

    // A clip of the awake figure showing the given pose picture.
    RabbitClip(float length, bool loop, const std::string& pose);

    // Crouch, jump `height` units, land with a squash and settle.
    RabbitClip& Hop(float start, float duration, float height);
    // Stars around the head between the two times.
    RabbitClip& Sparkle(float from, float to);
    // Ears and shoulders sink, the head shakes gently: the sad reaction.
    RabbitClip& Droop(float start, float duration);
    // Tilts towards one side (positive leans left) and back.
    RabbitClip& Lean(float start, float duration, float degrees);
    // A slow rise and fall of the chest over the whole clip, with a blink (standing loops).
    RabbitClip& Breathe(float depth = 0.03f);
    // A quick bob per step (walking, running).
    RabbitClip& Bob(float start, float duration, int steps, float height);
    // Bends the knees and comes back up (putting something down).
    RabbitClip& Crouch(float start, float duration, float depth);
    // A squeeze and a short wobble, no more: a bump winced at and laughed off.
    RabbitClip& Wince(float start, float duration);
    // Walks from one offset to another in `steps` steps, facing the way it goes, and turns
    // back to the child at the end.
    RabbitClip& Walk(float start, float duration, int steps, float fromX, float toX);
    // Moves the paws' hold to a point relative to the feet by a time (putting a fruit down, taking it back).
    RabbitClip& HoldAt(float time, Vec2 local, Ease ease = Ease::InOut);
    // Swaps the pose picture at a time.
    RabbitClip& PoseAt(float time, const std::string& pose);
    RabbitClip& Event(float time, std::string operation, OperationArg arg = {});

    // The clips of the sleep, which hand over to the skeletal figure and call back the
    // skeletal operations: at the start, when falling asleep is over, at the start of waking.
    static RabbitClip StartSleep();
    static RabbitClip SleepWake();

    AnimationClip& clip() { return *_clip; }
    std::shared_ptr<const AnimationClip> Build();

private:
    RabbitClip(float length, bool loop);
    void HoldAtRest();

    std::shared_ptr<AnimationClip> _clip;
};

}  // namespace farm
