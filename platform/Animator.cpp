#include "Animator.h"

#include <cmath>

#include "Engine.h"

namespace farm {

void Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
    if (states_.empty() && defaultState_.empty()) defaultState_ = name;
    states_[name] = std::move(clip);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::NormalizedTime() const {
    auto it = states_.find(current_);
    if (it == states_.end() || it->second->length <= 0) return 0;
    return time_ / it->second->length;
}

std::vector<std::shared_ptr<const AnimationClip>> Animator::Clips() const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    for (const auto& [name, clip] : states_) out.push_back(clip);
    return out;
}

void Animator::OnCreate() {
    if (current_.empty() && !defaultState_.empty()) Enter(defaultState_, 0);
}

void Animator::Play(const std::string& state) {
    if (state == current_) return;
    Play(state, 0);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    auto it = states_.find(state);
    if (it == states_.end()) {
        engine().Log("Animator on '" + object().name + "' has no state '" + state + "'");
        return;
    }
    Enter(state, normalizedTime * it->second->length);
}

void Animator::Enter(const std::string& state, float time) {
    current_ = state;
    time_ = time;
    fresh_ = true;
    binding_.Unbind();
    engine().Record("anim", object().name + " " + state);
}

void Animator::Advance(float dt) {
    auto it = states_.find(current_);
    if (it == states_.end()) return;
    const AnimationClip& clip = *it->second;
    const float before = time_;
    time_ += dt;
    const bool includeStart = fresh_;
    fresh_ = false;

    float sampleAt = time_;
    if (clip.length <= 0) {
        sampleAt = 0;
    } else if (clip.loop) {
        FireEvents(clip, before, time_, includeStart);
        sampleAt = std::fmod(time_, clip.length);
    } else {
        FireEvents(clip, before, std::min(time_, clip.length), includeStart);
        sampleAt = std::min(time_, clip.length);
    }
    // An event may have played another state; then that state's clip takes over next frame.
    if (current_ != it->first) return;
    // A looping clip ends once per cycle: in the frame that crosses a cycle's end.
    const bool ended =
        clip.length <= 0 || (clip.loop ? std::floor(time_ / clip.length) > std::floor(before / clip.length)
                                       : time_ >= clip.length);
    if (ended && clip.loop) binding_.AllowLookAgain();
    clip.Sample(object(), sampleAt, binding_);
    TryTransition(ended);
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeStart) {
    if (clip.events.empty()) return;
    const std::string state = current_;
    clip.PassEvents(from, to, includeStart, [&](const ClipEvent& e) {
        Invoke(Binding{Handle<Object>(&object()), e.operation, e.arg});
        return current_ == state;  // else the event moved the animator on
    });
}

bool Animator::TryTransition(bool clipEnded) {
    for (const AnimatorTransition& t : transitions_) {
        if (!t.from.empty() && t.from != current_) continue;
        if (t.from.empty() && t.to == current_) continue;
        if (t.atEnd && !clipEnded) continue;
        bool holds = true;
        for (const auto& [name, value] : t.conditions) holds = holds && GetBool(name) == value;
        if (!holds) continue;
        Enter(t.to, 0);
        return true;
    }
    return false;
}

void Animator::CollectBindings(std::vector<Binding>& out) const {
    for (const auto& [name, clip] : states_)
        for (const ClipEvent& e : clip->events)
            out.push_back({Handle<Object>(&object()), e.operation, e.arg});
}

}  // namespace farm
