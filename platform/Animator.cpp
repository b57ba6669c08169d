/*
 * Runs one clip at a time on its object and moves between states. Play, a transition or the
 * default state all go through Enter, which resets the clock and the targets but draws nothing.
 * Advance then does the work of a frame in a fixed order: move the clock, fire events, sample the
 * clip, try the transitions. An event may itself play another state, so the steps after it check
 * that the state is still the same.
 */
#include "Animator.h"

#include <cmath>

#include "Engine.h"

namespace farm {

void Animator::AddState(const char* name, std::shared_ptr<const AnimationClip> clip) {
    AddState(std::string(name), std::move(clip));
}

void Animator::AddTransition(const char* from, const char* to, bool atEnd) {
    AddTransition(AnimatorTransition{from, to, atEnd, {}});
}

void Animator::AddTransition(AnimatorTransition transition) {
    // Order of adding is priority: TryTransition takes the first one that fits.
    _transitions.push_back(std::move(transition));
}

void Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
    // Must be tested before the insertion below, which makes the map non-empty.
    if (_states.empty() && _defaultState.empty()) _defaultState = name;
    _states[name] = std::move(clip);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = _bools.find(name);
    // A parameter never set reads as false, so a condition asking for false holds from the start.
    return it != _bools.end() && it->second;
}

float Animator::NormalizedTime() const {
    auto it = _states.find(_current);
    if (it == _states.end() || it->second->length <= 0) return 0;
    // The clock is not wrapped: 5 seconds into a looping clip of 2 gives 2.5.
    return _time / it->second->length;
}

std::vector<std::shared_ptr<const AnimationClip>> Animator::Clips() const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    for (const auto& [name, clip] : _states) out.push_back(clip);
    return out;
}

std::vector<std::string> Animator::StateNames() const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : _states) out.push_back(name);
    return out;
}

void Animator::OnCreate() {
    // A state played before creation is kept; the default does not override it.
    if (_current.empty() && !_defaultState.empty()) Enter(_defaultState, 0);
}

void Animator::Play(const std::string& state) {
    if (state == _current) return;
    Play(state, 0);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    auto it = _states.find(state);
    if (it == _states.end()) {
        // An unknown name is logged and the current state plays on.
        engine().Log("Animator on '" + object().name + "' has no state '" + state + "'");
        return;
    }
    // The start is a fraction of the clip: 0.5 of a 4 second clip begins at second 2.
    Enter(state, normalizedTime * it->second->length);
}

void Animator::Enter(const std::string& state, float time) {
    _current = state;
    _time = time;
    _fresh = true;
    _picture.Reset();
    _binding.Unbind();
    engine().Record("anim", object().name + " " + state);
}

void Animator::Advance(float dt) {
    auto it = _states.find(_current);
    if (it == _states.end()) return;
    const AnimationClip& clip = *it->second;
    const float before = _time;
    _time += dt;
    const bool includeStart = _fresh;
    // Cleared before events fire, since an event that plays a state sets it again for that state's
    // first frame.
    _fresh = false;

    float sampleAt = _time;
    if (clip.length <= 0) {
        sampleAt = 0;
    } else if (clip.loop) {
        FireEvents(clip, before, _time, includeStart);
        sampleAt = std::fmod(_time, clip.length);
    } else {
        // Stopping at the length lets an event at the very end fire once; later frames start at or
        // past it and find nothing.
        FireEvents(clip, before, std::min(_time, clip.length), includeStart);
        sampleAt = std::min(_time, clip.length);
    }
    // An event may have played another state; then that state's clip takes over next frame.
    if (_current != it->first) return;
    // A looping clip ends once per cycle: in the frame that crosses a cycle's end.
    const bool ended =
        clip.length <= 0 || (clip.loop ? std::floor(_time / clip.length) > std::floor(before / clip.length)
                                       : _time >= clip.length);
    if (ended && clip.loop) _binding.AllowLookAgain();
    if (auto idle = _idleLoops.find(_current); idle != _idleLoops.end() && clip.loop && clip.length > 0) {
        const bool atRest = engine().rest().atRest();
        // When this returns false the pose is left as it was for the frame, yet transitions are
        // still tried.
        if (!_picture.Sample(before, _time, clip.length, includeStart, atRest, idle->second, sampleAt)) {
            TryTransition(ended);
            return;
        }
    }
    clip.Sample(object(), sampleAt, _binding);
    // Tried after sampling, so a finished clip shows its last pose before the next state takes
    // over.
    TryTransition(ended);
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeStart) {
    if (clip.events.empty()) return;
    // A copy, because _current may change while the events run.
    const std::string state = _current;
    clip.PassEvents(from, to, includeStart, [&](const ClipEvent& e) {
        Invoke(Binding{Handle<Object>(&object()), e.operation, e.arg});
        return _current == state;  // else the event moved the animator on
    });
}

bool Animator::TryTransition(bool clipEnded) {
    for (const AnimatorTransition& t : _transitions) {
        if (!t.from.empty() && t.from != _current) continue;
        // Without this, an any-state transition whose conditions stay true would restart its
        // target every frame.
        if (t.from.empty() && t.to == _current) continue;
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
    // Lists the same bindings FireEvents would invoke; a clip used by two states is listed twice.
    for (const auto& [name, clip] : _states)
        for (const ClipEvent& e : clip->events)
            out.push_back({Handle<Object>(&object()), e.operation, e.arg});
}

}  // namespace farm
