/*
 * Writes the rabbit's moves as keyframes on one AnimationClip. Each move turns its start and
 * duration into clip seconds, adds keys for a few channels and returns the builder, so moves can
 * be chained. Build comes last: it adds the resting values and hands the clip out as read-only.
 * The two sleep clips work differently: they swap the awake figure for the skeletal one and fire
 * events that name the operations driving its skeleton.
 */
#include "RabbitClip.h"

#include <algorithm>
#include <cmath>

namespace farm {

namespace {
// Every part a rabbit clip may move, with its resting value.
struct Rest {
    const char* path;
    Channel channel;
    float value;
};
// A move that animates a new part or channel needs an entry here, or its last value could linger
// into clips that don't key it. "Figure" rests on and "Sleeper" off, so playing an ordinary clip
// also brings the awake rabbit back after a sleep.
constexpr Rest kRest[] = {
    {"Figure", Channel::Active, 1},
    {"Figure", Channel::PositionX, 0},
    {"Figure", Channel::PositionY, 0},
    {"Figure", Channel::ScaleX, 1},
    {"Figure", Channel::ScaleY, 1},
    {"Figure", Channel::RotationZ, 0},
    {"Figure", Channel::RotationY, 0},
    {"Figure/Body", Channel::ColorG, 1},
    {"Figure/Body", Channel::ColorB, 1},
    {"Sparkles", Channel::Active, 0},
    {"Sparkles", Channel::ScaleX, 1},
    {"Sparkles", Channel::ScaleY, 1},
    {"Sparkles", Channel::RotationZ, 0},
    {"Sleeper", Channel::Active, 0},
    {"Figure/Hold", Channel::PositionX, RabbitClip::kHold.x},
    {"Figure/Hold", Channel::PositionY, RabbitClip::kHold.y},
};
}  // namespace

// Sets no pose picture; StartSleep uses it directly, since the awake figure is hidden there.
RabbitClip::RabbitClip(float length, bool loop) : _clip(std::make_shared<AnimationClip>(length, loop)) {}

RabbitClip::RabbitClip(float length, bool loop, const std::string& pose) : RabbitClip(length, loop) {
    PoseAt(0, pose);
}

RabbitClip& RabbitClip::PoseAt(float time, const std::string& pose) {
    _clip->SpriteAt("Figure/Body", time, pose);
    return *this;
}

// Both axes get the same time and easing, so the hold travels in a straight line.
RabbitClip& RabbitClip::HoldAt(float time, Vec2 local, Ease ease) {
    _clip->Key("Figure/Hold", Channel::PositionX, time, local.x, ease)
        .Key("Figure/Hold", Channel::PositionY, time, local.y, ease);
    return *this;
}

RabbitClip& RabbitClip::Event(float time, std::string operation, OperationArg arg) {
    _clip->Event(time, std::move(operation), std::move(arg));
    return *this;
}

RabbitClip& RabbitClip::Hop(float start, float duration, float height) {
    auto at = [&](float u) { return start + u * duration; };
    AnimationClip& c = *_clip;
    c.Key("Figure", Channel::ScaleY, at(0), 1)
        .Key("Figure", Channel::ScaleY, at(0.15f), 0.82f)
        .Key("Figure", Channel::ScaleY, at(0.3f), 1.12f)
        .Key("Figure", Channel::ScaleY, at(0.55f), 1.04f)
        .Key("Figure", Channel::ScaleY, at(0.8f), 0.85f, Ease::OutBack)
        .Key("Figure", Channel::ScaleY, at(1), 1);
    // Width runs against height, narrow when tall and wide when squashed, so the body seems to
    // keep its volume.
    c.Key("Figure", Channel::ScaleX, at(0), 1)
        .Key("Figure", Channel::ScaleX, at(0.15f), 1.14f)
        .Key("Figure", Channel::ScaleX, at(0.3f), 0.9f)
        .Key("Figure", Channel::ScaleX, at(0.55f), 0.97f)
        .Key("Figure", Channel::ScaleX, at(0.8f), 1.12f, Ease::OutBack)
        .Key("Figure", Channel::ScaleX, at(1), 1);
    // The first key is at take-off and already 0, so the feet stay down during the crouch. Easing
    // out on the way up and in on the way down slows the rabbit near the top, as gravity would.
    c.Key("Figure", Channel::PositionY, at(0.3f), 0, Ease::Out)
        .Key("Figure", Channel::PositionY, at(0.55f), height, Ease::In)
        .Key("Figure", Channel::PositionY, at(0.8f), 0);
    return *this;
}

RabbitClip& RabbitClip::Sparkle(float from, float to) {
    AnimationClip& c = *_clip;
    // The key at 0 keeps the stars hidden until `from`.
    c.Key("Sparkles", Channel::Active, 0, 0, Ease::Step)
        .Key("Sparkles", Channel::Active, from, 1, Ease::Step)
        .Key("Sparkles", Channel::Active, to, 0, Ease::Step);
    // The stars pop up within the first fifth of the span and then shrink: Sparkle(0.25, 0.95) has
    // them largest at 0.39 seconds.
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
        c.Key("Sparkles", axis, from, 0.2f, Ease::OutBack)
            .Key("Sparkles", axis, from + 0.2f * (to - from), 1.15f)
            .Key("Sparkles", axis, to, 0.7f);
    c.Key("Sparkles", Channel::RotationZ, from, 0, Ease::Linear).Key("Sparkles", Channel::RotationZ, to, -45);
    return *this;
}

// For a duration of 1.4 seconds the body is down by 0.35, stays low until 1.12 and is upright
// again at the end.
RabbitClip& RabbitClip::Droop(float start, float duration) {
    auto at = [&](float u) { return start + u * duration; };
    AnimationClip& c = *_clip;
    c.Key("Figure", Channel::ScaleY, at(0), 1)
        .Key("Figure", Channel::ScaleY, at(0.25f), 0.9f)
        .Key("Figure", Channel::ScaleY, at(0.8f), 0.92f, Ease::OutBack)
        .Key("Figure", Channel::ScaleY, at(1), 1);
    c.Key("Figure", Channel::ScaleX, at(0), 1)
        .Key("Figure", Channel::ScaleX, at(0.25f), 1.05f)
        .Key("Figure", Channel::ScaleX, at(0.8f), 1.04f)
        .Key("Figure", Channel::ScaleX, at(1), 1);
    // The shake falls within the low stretch and returns to 0 before the body rises.
    c.Key("Figure", Channel::RotationZ, at(0.25f), 0)
        .Key("Figure", Channel::RotationZ, at(0.38f), 4)
        .Key("Figure", Channel::RotationZ, at(0.51f), -4)
        .Key("Figure", Channel::RotationZ, at(0.64f), 3)
        .Key("Figure", Channel::RotationZ, at(0.77f), 0);
    return *this;
}

RabbitClip& RabbitClip::Lean(float start, float duration, float degrees) {
    auto at = [&](float u) { return start + u * duration; };
    _clip->Key("Figure", Channel::RotationZ, at(0), 0)
        .Key("Figure", Channel::RotationZ, at(0.3f), degrees)
        .Key("Figure", Channel::RotationZ, at(0.7f), degrees, Ease::OutBack)
        .Key("Figure", Channel::RotationZ, at(1), 0);
    return *this;
}

RabbitClip& RabbitClip::Breathe(float depth) {
    // Timed from the clip's own length, so it takes no start or duration. A 2 second clip blinks
    // from 1.7 to 1.85 seconds.
    const float half = _clip->length / 2;
    // A blink near the end of every breath.
    PoseAt(0, "rabbit_idle").PoseAt(half * 1.7f, "rabbit_blink").PoseAt(half * 1.85f, "rabbit_idle");
    // One swing spans the whole clip, which keeps a standing loop to one breath per round. The
    // default depth makes the body up to 3% taller and 1.5% narrower.
    _clip->Swing("Figure", Channel::ScaleY, 2 * half, 1, 1 + depth);
    _clip->Swing("Figure", Channel::ScaleX, 2 * half, 1, 1 - depth / 2);
    return *this;
}

RabbitClip& RabbitClip::Bob(float start, float duration, int steps, float height) {
    // The max keeps zero steps from dividing by zero; the loop then adds nothing and only the
    // closing keys remain.
    const float step = duration / static_cast<float>(std::max(steps, 1));
    for (int i = 0; i < steps; ++i) {
        const float t = start + static_cast<float>(i) * step;
        // Down at the start of a step, highest halfway: two steps in 0.5 seconds peak at 0.125 and
        // 0.375.
        _clip->Key("Figure", Channel::PositionY, t, 0, Ease::Out)
            .Key("Figure", Channel::PositionY, t + step / 2, height, Ease::In);
        _clip->Key("Figure", Channel::ScaleY, t, 0.95f).Key("Figure", Channel::ScaleY, t + step / 2, 1.04f);
    }
    // Ends as the first step began, on the ground at 0.95 height, so a looping walk joins without
    // a jerk.
    _clip->Key("Figure", Channel::PositionY, start + duration, 0)
        .Key("Figure", Channel::ScaleY, start + duration, 0.95f);
    return *this;
}

// Lowest halfway through. A depth of 0.2 gives 0.8 of the height and 1.1 of the width.
RabbitClip& RabbitClip::Crouch(float start, float duration, float depth) {
    _clip->Key("Figure", Channel::ScaleY, start, 1)
        .Key("Figure", Channel::ScaleY, start + duration / 2, 1 - depth, Ease::OutBack)
        .Key("Figure", Channel::ScaleY, start + duration, 1);
    _clip->Key("Figure", Channel::ScaleX, start, 1)
        .Key("Figure", Channel::ScaleX, start + duration / 2, 1 + depth / 2, Ease::OutBack)
        .Key("Figure", Channel::ScaleX, start + duration, 1);
    return *this;
}

RabbitClip& RabbitClip::Wince(float start, float duration) {
    auto at = [&](float u) { return start + u * duration; };
    _clip->Key("Figure", Channel::RotationZ, at(0), 0)
        .Key("Figure", Channel::RotationZ, at(0.12f), -6)
        .Key("Figure", Channel::RotationZ, at(0.28f), 5)
        .Key("Figure", Channel::RotationZ, at(0.44f), -3)
        .Key("Figure", Channel::RotationZ, at(0.6f), 0);
    _clip->Key("Figure", Channel::ScaleY, at(0), 1)
        .Key("Figure", Channel::ScaleY, at(0.1f), 0.92f)
        .Key("Figure", Channel::ScaleY, at(0.45f), 1, Ease::OutBack);
    _clip->Key("Figure", Channel::ScaleX, at(0), 1)
        .Key("Figure", Channel::ScaleX, at(0.1f), 1.05f)
        .Key("Figure", Channel::ScaleX, at(0.45f), 1, Ease::OutBack);
    return *this;
}

RabbitClip& RabbitClip::Walk(float start, float duration, int steps, float fromX, float toX) {
    _clip->Key("Figure", Channel::PositionX, start, fromX, Ease::Linear)
        .Key("Figure", Channel::PositionX, start + duration, toX);
    // The walking pictures face left; walking right is the same walk turned about the vertical axis.
    const float facing = toX > fromX ? 180.0f : 0.0f;
    // Both keys step, so the rabbit turns at once and never shows a half-turned picture.
    _clip->Key("Figure", Channel::RotationY, start, facing, Ease::Step)
        .Key("Figure", Channel::RotationY, start + duration, 0, Ease::Step);
    // The same step length as in Bob, so each picture change falls on a footfall.
    const float step = duration / static_cast<float>(std::max(steps, 1));
    for (int i = 0; i < steps; ++i)
        PoseAt(start + static_cast<float>(i) * step, i % 2 ? "rabbit_walk2" : "rabbit_walk1");
    return Bob(start, duration, steps, 0.12f);
}

RabbitClip RabbitClip::StartSleep() {
    // If the two lengths drift apart, the idle loop cuts the falling asleep short or starts late.
    constexpr float kFallingAsleep = 1.2f;  // the length of the skeleton's "sleepy start"
    RabbitClip sleep(kFallingAsleep, false);
    // Both switches happen at time 0, so neither two rabbits nor none are seen.
    sleep._clip->Key("Figure", Channel::Active, 0, 0, Ease::Step)
        .Key("Sleeper", Channel::Active, 0, 1, Ease::Step);
    sleep.Event(0, "SkeletonStartSleep").Event(kFallingAsleep, "SkeletonSleepIdle");
    return sleep;
}

RabbitClip RabbitClip::SleepWake() {
    constexpr float kWaking = 0.7f;  // the length of the skeleton's "sleepy wake"
    // The extra 0.4 seconds let the awake figure settle after the swap, making 1.1 seconds in all.
    RabbitClip wake(kWaking + 0.4f, false, "rabbit_idle");
    wake._clip->Key("Figure", Channel::Active, 0, 0, Ease::Step)
        .Key("Figure", Channel::Active, kWaking, 1, Ease::Step)
        .Key("Sleeper", Channel::Active, 0, 1, Ease::Step)
        .Key("Sleeper", Channel::Active, kWaking, 0, Ease::Step);
    // The figure appears squashed and springs to full size, which carries the sleeper's movement
    // over the change of pictures.
    wake._clip->Key("Figure", Channel::ScaleY, kWaking, 0.85f, Ease::OutBack)
        .Key("Figure", Channel::ScaleY, kWaking + 0.4f, 1);
    wake._clip->Key("Figure", Channel::ScaleX, kWaking, 1.1f, Ease::OutBack)
        .Key("Figure", Channel::ScaleX, kWaking + 0.4f, 1);
    wake.Event(0, "SkeletonSleepWake");
    return wake;
}

void RabbitClip::HoldAtRest() {
    for (const Rest& rest : kRest) _clip->Rest(rest.path, rest.channel, rest.value);
}

// The result is the builder's own clip, not a copy: a move added after Build would change a clip
// already handed out.
std::shared_ptr<const AnimationClip> RabbitClip::Build() {
    HoldAtRest();
    return _clip;
}

}  // namespace farm
