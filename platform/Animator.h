// Animator: a state machine of clips. Code plays states by name, sets bool parameters and
// asks for the current state; the animator moves on by itself through its transitions, at
// the end of a clip and/or when parameters hold given values. Entering a state is recorded
// as an "anim <object> <state>" event.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AnimationClip.h"
#include "ClipBinding.h"
#include "Component.h"
#include "IdleLoopPicture.h"

namespace farm {

struct AnimatorTransition {
    std::string from;  // empty: from any state (but never into itself)
    std::string to;
    bool atEnd = false;  // wait for the end of the clip (every cycle, for a looping one)
    std::vector<std::pair<std::string, bool>> conditions;  // bool parameters that must hold
};

class Animator : public ComponentOf<Animator> {
public:
    void AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip);
    void AddState(const char* name, std::shared_ptr<const AnimationClip> clip);  // as AnimationClip::Key
    void AddTransition(AnimatorTransition transition);
    // The plain transition, from one named state to another, with no conditions: out of line, as
    // a scene adds dozens and each made in place costs the web build its strings.
    void AddTransition(const char* from, const char* to, bool atEnd);
    // Marks a looping state as idle life (breathing, a sway): while the game is at rest
    // (RestWatch) its picture ends the cycle and holds its first pose, or with `restFps` goes on
    // at that many pictures a second. Its clock, events and transitions run on unchanged.
    void SetIdleLoop(const std::string& state, float restFps = 0) { _idleLoops[state] = {restFps, 0}; }
    // Marks a looping state whose picture, while the game is at rest, plays a cycle and then holds
    // its first pose for `seconds` before the next (a hint that shows once and waits). Its clock,
    // events and transitions run on unchanged, as an idle loop's do.
    void SetRestPause(const std::string& state, float seconds) { _idleLoops[state] = {0, seconds}; }
    bool IsIdleLoop(const std::string& state) const { return _idleLoops.count(state) > 0; }
    // The first state added is where the animator starts, unless this names another.
    void SetDefaultState(const std::string& name) { _defaultState = name; }

    // Enters a state. Playing the state that is already playing changes nothing, unless a
    // start time is given (0 restarts it).
    void Play(const std::string& state);
    void Play(const std::string& state, float normalizedTime);
    void SetBool(const std::string& name, bool value) { _bools[name] = value; }
    bool GetBool(const std::string& name) const;
    bool IsInState(const std::string& state) const { return _current == state; }
    const std::string& CurrentState() const { return _current; }
    float NormalizedTime() const;
    bool HasState(const std::string& state) const { return _states.count(state) > 0; }
    // The clip of a state; none when there is no such state.
    std::shared_ptr<const AnimationClip> ClipOf(const std::string& state) const {
        auto it = _states.find(state);
        return it == _states.end() ? nullptr : it->second;
    }
    // Every state's clip, for checks over a whole scene's art.
    std::vector<std::shared_ptr<const AnimationClip>> Clips() const;
    // Every state's name, in order: what a scene's tests pin.
    std::vector<std::string> StateNames() const;

    void OnCreate() override;
    void Advance(float dt);
    void CollectBindings(std::vector<Binding>& out) const override;

private:
    void Enter(const std::string& state, float time);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeStart);
    bool TryTransition(bool clipEnded);

    std::map<std::string, std::shared_ptr<const AnimationClip>> _states;
    std::vector<AnimatorTransition> _transitions;
    std::map<std::string, bool> _bools;
    std::map<std::string, RestPace> _idleLoops;  // state: how its picture goes at rest
    IdleLoopPicture _picture;
    std::string _defaultState;
    std::string _current;
    float _time = 0;
    ClipBinding _binding;  // the current clip's targets, found when it starts
    bool _fresh = true;    // entered and not advanced yet: events at the very start still fire
};

}  // namespace farm
