/*
 * Builds clips as curves with their keys in time order, then reads them back and writes the values
 * onto objects. The builder calls end in a few sorted insertions, and the reading side relies on
 * that order. Sample binds the clip to its targets, evaluates the curves that have one, holds
 * rotations back until both angles are known, and sets sprites last. PassEvents works apart from
 * Sample: it only finds the events inside a stretch of playing time and leaves calling them to its
 * caller.
 */
#include "AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "ClipBinding.h"
#include "Object.h"
#include "SpriteRenderer.h"
#include "UiImage.h"
#include "VectorMath.h"

namespace farm {

AnimationClip& AnimationClip::Key(const std::string& path, Channel channel, float time, float value,
                                  Ease ease) {
    // Keys for one path and channel gather in a single curve; a second curve for the same pair
    // would be applied after the first and hide it.
    auto it = std::find_if(curves.begin(), curves.end(),
                           [&](const Curve& c) { return c.path == path && c.channel == channel; });
    if (it == curves.end()) it = curves.insert(curves.end(), Curve{path, channel, {}});
    // A key goes after others of the same time, so call order matters there. After a key at 0,
    // adding (1, 0) and then (1, 5) makes a jump: the value travels towards 0 and reads 5 from
    // second 1 on.
    auto pos = std::upper_bound(it->keys.begin(), it->keys.end(), time,
                                [](float t, const Keyframe& k) { return t < k.time; });
    it->keys.insert(pos, Keyframe{time, value, ease});
    return *this;
}

AnimationClip& AnimationClip::Keys(const std::string& path, Channel channel,
                                   std::initializer_list<Keyframe> keys) {
    // Each key is placed by its own time, so the list need not be sorted, and a repeated call adds
    // keys instead of replacing them.
    for (const Keyframe& k : keys) Key(path, channel, k.time, k.value, k.ease);
    return *this;
}

AnimationClip& AnimationClip::Keys(const std::string& path, std::initializer_list<Channel> channels,
                                   std::initializer_list<Keyframe> keys) {
    for (Channel channel : channels) Keys(path, channel, keys);
    return *this;
}

AnimationClip& AnimationClip::Swing(const std::string& path, Channel channel, float period, float rest,
                                    float peak) {
    // With period 2, rest 1 and peak 1.1 the keys are 1 at 0, 1.1 at 1 and 1 at 2. Ending on the
    // starting value lets a loop of that length repeat without a jump.
    return Key(path, channel, 0, rest).Key(path, channel, period / 2, peak).Key(path, channel, period, rest);
}

AnimationClip& AnimationClip::SpriteAt(const std::string& path, float time, std::string sprite) {
    auto it =
        std::find_if(sprites.begin(), sprites.end(), [&](const SpriteCurve& c) { return c.path == path; });
    if (it == sprites.end()) it = sprites.insert(sprites.end(), SpriteCurve{path, {}});
    // Sample takes the last key not later than its time, so of two keys at one time the one added
    // later shows.
    auto pos = std::upper_bound(it->keys.begin(), it->keys.end(), time,
                                [](float t, const SpriteKey& k) { return t < k.time; });
    it->keys.insert(pos, SpriteKey{time, std::move(sprite)});
    return *this;
}

void AnimationClip::PassEvents(float from, float to, bool includeStart,
                               const std::function<bool(const ClipEvent&)>& fire) const {
    const float len = length;
    for (const ClipEvent& e : events) {
        // Counting starts at the cycle that holds `from`, so a long-running loop does not step
        // through all its past cycles.
        const float first = loop && len > 0 ? std::floor(from / len) : 0;
        for (float cycle = first;; ++cycle) {
            const float at = e.time + cycle * len;
            if (at > to) break;
            // The window leaves out `from` and takes in `to`, so back-to-back calls do not repeat
            // an event. With length 2 and an event at 0.5, going from 1.9 to 2.6 skips 0.5, fires
            // at 2.5 and stops at 4.5.
            if ((at > from || (includeStart && at >= from)) && !fire(e)) return;
            // Without this break a clip of zero length would never carry `at` past `to`, and the
            // loop would not end.
            if (!loop || len <= 0) break;
        }
    }
}

AnimationClip& AnimationClip::Event(float time, std::string operation, OperationArg arg) {
    // Events at the same time keep the order they were added in, and fire in that order.
    auto pos = std::upper_bound(events.begin(), events.end(), time,
                                [](float t, const ClipEvent& e) { return t < e.time; });
    events.insert(pos, ClipEvent{time, std::move(operation), std::move(arg)});
    return *this;
}

AnimationClip& AnimationClip::Rest(const std::string& path, Channel channel, float value) {
    // Only keys added so far count, so call Rest after the clip's own keys; a later Key would join
    // the resting key at 0, not replace it.
    const bool keyed = std::any_of(curves.begin(), curves.end(),
                                   [&](const Curve& c) { return c.path == path && c.channel == channel; });
    // One key is enough, as Evaluate holds it before and after its time.
    if (!keyed) Key(path, channel, 0, value, channel == Channel::Active ? Ease::Step : Ease::InOut);
    return *this;
}

float AnimationClip::Eased(Ease ease, float u) {
    u = Clamp01(u);
    switch (ease) {
        case Ease::Linear:
            return u;
        case Ease::InOut:
            // Slow at both ends: a quarter of the way gives 0.15625, three quarters 0.84375.
            return u * u * (3 - 2 * u);
        case Ease::In:
            return u * u;
        case Ease::Out:
            return 1 - (1 - u) * (1 - u);
        case Ease::OutBack: {
            const float s = 1.70158f, v = u - 1;
            // Gives 0 at the start and 1 at the end, but passes 1 by about a tenth near u = 0.58.
            return 1 + v * v * ((s + 1) * v + s);
        }
        case Ease::Step:
            // No progress holds the first key's value; the jump comes when Evaluate moves on to
            // the next pair of keys.
            return 0;
    }
    return u;
}

float AnimationClip::Evaluate(const std::vector<Keyframe>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Keyframe& a = keys[i];
        const Keyframe& b = keys[i + 1];
        // Earlier pairs were ruled out, so t is not before `a`. From 1 at second 0 to 3 at second
        // 2, t = 0.5 gives u = 0.25: 1.5 when linear, 1.3125 with InOut.
        if (t < b.time) {
            const float span = b.time - a.time;
            const float u = span > 0 ? (t - a.time) / span : 1;
            return a.value + (b.value - a.value) * Eased(a.ease, u);
        }
    }
    return keys.back().value;
}

namespace {
void ApplyColor(const ClipBinding::Target& target, Channel channel, float value) {
    // The channel's distance from ColorR picks the part: ColorB is two further on, so b. The four
    // colour channels must stay together in this order, and callers must pass no other channel.
    auto set = [&](Color& c) {
        float* parts[] = {&c.r, &c.g, &c.b, &c.a};
        *parts[static_cast<int>(channel) - static_cast<int>(Channel::ColorR)] = value;
    };
    if (SpriteRenderer* r = target.renderer.get()) set(r->color);
    if (UiImage* i = target.image.get()) set(i->color);
}

void Apply(Object& target, Channel channel, float value) {
    switch (channel) {
        case Channel::PositionX:
            target.localPosition.x = value;
            break;
        case Channel::PositionY:
            target.localPosition.y = value;
            break;
        case Channel::PositionZ:
            target.localPosition.z = value;
            break;
        case Channel::ScaleX:
            target.localScale.x = value;
            break;
        case Channel::ScaleY:
            target.localScale.y = value;
            break;
        case Channel::RotationZ:
        case Channel::RotationY:
            break;  // composed below, both angles at once
        case Channel::ColorR:
        case Channel::ColorG:
        case Channel::ColorB:
        case Channel::ColorA:
            break;  // on the target's renderer, which the binding holds
        case Channel::Active:
            // The flag is keyed as a number, so it flips halfway between 0 and 1.
            target.SetActive(value >= 0.5f);
            break;
    }
}
}  // namespace

void AnimationClip::Sample(Object& root, float t, ClipBinding& binding) const {
    // The calls below address targets by their index in this clip's curves and sprites, so the
    // binding must belong to this clip first.
    if (!binding.IsBoundTo(*this)) binding.Bind(*this, root);
    struct Angles {
        Object* target;
        float y = 0, z = 0;
        bool hasY = false, hasZ = false;
    };
    // A rotation is written whole, while its y and z may come from separate curves; they are
    // collected per object and set together after the loop.
    std::vector<Angles> rotations;
    for (size_t i = 0; i < curves.size(); ++i) {
        const Curve& c = curves[i];
        Object* target = binding.CurveTarget(i, root);
        // A curve without a target is skipped and the rest of the clip still plays.
        if (!target) continue;
        const float v = Evaluate(c.keys, t);
        if (c.channel == Channel::RotationZ || c.channel == Channel::RotationY) {
            auto it = std::find_if(rotations.begin(), rotations.end(),
                                   [&](const Angles& a) { return a.target == target; });
            if (it == rotations.end()) it = rotations.insert(rotations.end(), Angles{target});
            (c.channel == Channel::RotationZ ? it->z : it->y) = v;
            (c.channel == Channel::RotationZ ? it->hasZ : it->hasY) = true;
        } else if (c.channel >= Channel::ColorR && c.channel <= Channel::ColorA) {
            ApplyColor(binding.curve(i), c.channel, v);
        } else {
            Apply(*target, c.channel, v);
        }
    }
    for (const Angles& a : rotations) {
        // An angle the clip does not key keeps its current value (a character keeps its facing).
        const Quat current = a.target->localRotation;
        // Facing is read from where the x axis points: towards negative x counts as 180, otherwise
        // 0. A mirrored figure with only z keyed, at 10, gets y 180 and z 10.
        const float y = a.hasY ? a.y : (current.Rotate({1, 0, 0}).x < 0 ? 180.0f : 0.0f);
        const float z = a.hasZ ? a.z : current.ZAngleDegrees();
        a.target->localRotation = Quat::Euler(0, y, z);
    }
    for (size_t i = 0; i < sprites.size(); ++i) {
        const SpriteCurve& c = sprites[i];
        if (c.keys.empty() || !binding.SpriteTarget(i, root)) continue;
        // Starting from the first key gives times before it a sprite too.
        const SpriteKey* current = &c.keys.front();
        for (const SpriteKey& k : c.keys)
            if (k.time <= t) current = &k;
        const ClipBinding::Target& target = binding.sprite(i);
        if (SpriteRenderer* r = target.renderer.get()) r->sprite.name = current->sprite;
        if (UiImage* image = target.image.get()) image->sprite.name = current->sprite;
    }
}

AnimationClip& AnimationClip::Key(const char* path, Channel channel, float time, float value, Ease ease) {
    // The explicit std::string selects the other overload; passing `path` as it is would call this
    // one again without end.
    return Key(std::string(path), channel, time, value, ease);
}

AnimationClip& AnimationClip::Keys(const char* path, Channel channel, std::initializer_list<Keyframe> keys) {
    return Keys(std::string(path), channel, keys);
}

AnimationClip& AnimationClip::Keys(const char* path, std::initializer_list<Channel> channels,
                                   std::initializer_list<Keyframe> keys) {
    return Keys(std::string(path), channels, keys);
}

AnimationClip& AnimationClip::Swing(const char* path, Channel channel, float period, float rest, float peak) {
    return Swing(std::string(path), channel, period, rest, peak);
}

AnimationClip& AnimationClip::Rest(const char* path, Channel channel, float value) {
    return Rest(std::string(path), channel, value);
}

}  // namespace farm
