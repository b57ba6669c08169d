/*
 * Keeps clips by name and plays at most one per track on the object's parts. A clip has to be
 * added before it is set: an unknown name is logged and leaves the track as it was. Advance moves
 * each track's clock, fires the events passed and only then samples the pose.
 */
#include "SkeletonAnimation.h"

#include <cmath>

#include "Engine.h"

namespace farm {

void SkeletonAnimation::AddAnimation(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
    _animations[name] = std::move(clip);
}

void SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    if (!_animations.count(name)) {
        engine().Log("Skeleton on '" + object().name + "' has no animation '" + name + "'");
        return;
    }
    // A whole new Track, so even setting the animation already playing restarts it from 0 with an
    // empty binding.
    _tracks[track] = Track{name, loop, 0, {}, {}};
    engine().Record("skeleton", object().name + " " + std::to_string(track) + " " + name);
}

std::string SkeletonAnimation::CurrentAnimation(int track) const {
    auto it = _tracks.find(track);
    return it == _tracks.end() ? std::string{} : it->second.name;
}

std::vector<std::string> SkeletonAnimation::AnimationNames() const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : _animations) out.push_back(name);
    return out;
}

std::vector<std::shared_ptr<const AnimationClip>> SkeletonAnimation::Clips() const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    for (const auto& [name, clip] : _animations) out.push_back(clip);
    return out;
}

// A track with nothing set counts as complete; a looping one never does.
bool SkeletonAnimation::IsComplete(int track) const {
    auto it = _tracks.find(track);
    if (it == _tracks.end()) return true;
    const Track& t = it->second;
    return !t.loop && t.time >= _animations.at(t.name)->length;
}

void SkeletonAnimation::Advance(float dt) {
    for (auto& entry : _tracks) {
        Track& track = entry.second;  // a named reference: the event callback below captures it
        // Held by a shared pointer of its own, so the clip outlives an event that replaces it
        // through AddAnimation.
        const std::shared_ptr<const AnimationClip> playing = _animations.at(track.name);
        const AnimationClip& clip = *playing;
        const float before = track.time;
        track.time += dt;
        const std::string name = track.name;
        const float eventsUntil = track.loop ? track.time : std::min(track.time, clip.length);
        clip.PassEvents(before, eventsUntil, before == 0, [&](const ClipEvent& e) {
            Invoke(Binding{Handle<Object>(&object()), e.operation, e.arg});
            return track.name == name;  // else the event set another animation on this track
        });
        // The new animation starts at time 0 and is first sampled on the next Advance.
        if (track.name != name) continue;
        float at = clip.length <= 0 ? 0
                   : track.loop     ? std::fmod(track.time, clip.length)
                                    : std::min(track.time, clip.length);
        // The loop came round: with length 2, going from 3.9 to 4.1 takes the floor from 1 to 2.
        if (track.loop && clip.length > 0 &&
            std::floor(track.time / clip.length) > std::floor(before / clip.length))
            track.binding.AllowLookAgain();
        // When the picture declines, only the sampling is skipped; the clock and events have
        // already moved on.
        if (auto idle = _idleLoops.find(name); idle != _idleLoops.end() && track.loop && clip.length > 0) {
            const bool atRest = engine().rest().atRest();
            if (!track.picture.Sample(before, track.time, clip.length, before == 0, atRest, idle->second, at))
                continue;
        }
        clip.Sample(object(), at, track.binding);
    }
}

// Lists the events of every added clip, playing or not.
void SkeletonAnimation::CollectBindings(std::vector<Binding>& out) const {
    for (const auto& [name, clip] : _animations)
        for (const ClipEvent& e : clip->events)
            out.push_back({Handle<Object>(&object()), e.operation, e.arg});
}

}  // namespace farm
