// AnimationClip: keyed values over time for an object and its children, addressed by path
// ("" is the animated object itself, "Ears/Left" a grandchild). A clip keys position, scale,
// rotation, colour, the active flag and the sprite, and carries events that call named
// operations on the animated object. Clips are immutable once built and shared by copies.
#pragma once

#include <functional>

#include <initializer_list>
#include <string>
#include <vector>

#include "Operation.h"

namespace farm {

class ClipBinding;
class Object;

enum class Ease {
    Linear,
    InOut,  // slow-fast-slow: the default, nothing in this app pops
    In,
    Out,
    OutBack,  // overshoots a little and settles: landings, pop-ups
    Step,     // holds the key's value until the next key
};

enum class Channel {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    RotationZ,
    RotationY,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Active
};

struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOut;  // how the value travels from this key to the next
};

struct Curve {
    std::string path;
    Channel channel;
    std::vector<Keyframe> keys;  // in time order
};

struct SpriteKey {
    float time = 0;
    std::string sprite;
};

struct SpriteCurve {
    std::string path;
    std::vector<SpriteKey> keys;
};

struct ClipEvent {
    float time = 0;
    std::string operation;
    OperationArg arg;
};

class AnimationClip {
public:
    explicit AnimationClip(float length = 1, bool loop = false) : length(length), loop(loop) {}

    float length;
    bool loop;
    std::vector<Curve> curves;
    std::vector<SpriteCurve> sprites;
    std::vector<ClipEvent> events;

    // Builder helpers, so a scene reads as a list of keys. Each also takes its path as a plain
    // C string (the names the builders spell out): a call then hands over a pointer where it
    // would make and free a std::string, in a thousand places of the web build's code.
    AnimationClip& Key(const std::string& path, Channel channel, float time, float value,
                       Ease ease = Ease::InOut);
    AnimationClip& Key(const char* path, Channel channel, float time, float value, Ease ease = Ease::InOut);
    // A chain of keys on one channel, or the same keys on several (both scale axes):
    //     clip.Keys("Tuber", Channel::PositionY, {{0, 0.5f, Ease::OutBack}, {0.4f, 2.6f}, {1.5f, 1.1f}});
    //     clip.Keys("Burst", {Channel::ScaleX, Channel::ScaleY}, {{0, 0.3f, Ease::Out}, {0.2f, 0.85f}});
    AnimationClip& Keys(const std::string& path, Channel channel, std::initializer_list<Keyframe> keys);
    AnimationClip& Keys(const char* path, Channel channel, std::initializer_list<Keyframe> keys);
    AnimationClip& Keys(const std::string& path, std::initializer_list<Channel> channels,
                        std::initializer_list<Keyframe> keys);
    AnimationClip& Keys(const char* path, std::initializer_list<Channel> channels,
                        std::initializer_list<Keyframe> keys);
    // A value that goes out to `peak` and back to `rest` over one period from the start:
    // a sway, a breath, a wobble.
    AnimationClip& Swing(const std::string& path, Channel channel, float period, float rest, float peak);
    AnimationClip& Swing(const char* path, Channel channel, float period, float rest, float peak);
    AnimationClip& SpriteAt(const std::string& path, float time, std::string sprite);
    AnimationClip& Event(float time, std::string operation, OperationArg arg = {});
    // Holds a channel at a resting value, unless the clip keys it already: a state that leaves
    // a part alone still puts it back where the other states expect it.
    AnimationClip& Rest(const std::string& path, Channel channel, float value);
    AnimationClip& Rest(const char* path, Channel channel, float value);

    // Calls `fire` for each event the clip passes going from `from` to `to` seconds (playing
    // time, not wrapped: a looping clip passes its events once per cycle), the one right at
    // `from` too when `includeStart`; stops early when `fire` returns false. The animator and
    // the skeleton both play events this way.
    void PassEvents(float from, float to, bool includeStart,
                    const std::function<bool(const ClipEvent&)>& fire) const;

    // Applies the clip's values at time t (seconds from the start, already wrapped or clamped)
    // to the targets `binding` holds under `root` (bound here first if it is another clip's).
    void Sample(Object& root, float t, ClipBinding& binding) const;
    static float Evaluate(const std::vector<Keyframe>& keys, float t);
    static float Eased(Ease ease, float u);
};

}  // namespace farm
