// SkeletonAnimation: a figure made of parts, playing named animations on numbered tracks,
// once or looping. Each animation is a clip over the figure's parts; tracks are sampled in
// number order, so a higher track wins where two key the same part. Setting an animation is
// recorded as a "skeleton <object> <track> <name>" event. An animation's events call the
// figure's operations as an animator's do (a sleeping figure's snore).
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

class SkeletonAnimation : public ComponentOf<SkeletonAnimation> {
public:
    void AddAnimation(const std::string& name, std::shared_ptr<const AnimationClip> clip);
    void SetAnimation(int track, const std::string& name, bool loop);
    // An animation that, played looping, is idle life: it rests as an animator's idle loop does
    // (Animator::SetIdleLoop), with its events and clock running on.
    void SetIdleLoop(const std::string& name, float restFps = 0) { _idleLoops[name] = {restFps, 0}; }
    // The animation set on a track ("" when none), and whether a non-looping one is over.
    std::string CurrentAnimation(int track) const;
    bool IsComplete(int track) const;
    std::vector<std::shared_ptr<const AnimationClip>> Clips() const;
    std::vector<std::string> AnimationNames() const;

    void Advance(float dt);
    void CollectBindings(std::vector<Binding>& out) const override;

private:
    struct Track {
        std::string name;
        bool loop = false;
        float time = 0;
        ClipBinding binding;  // the animation's targets, found when it is set
        IdleLoopPicture picture;
    };
    std::map<std::string, RestPace> _idleLoops;
    std::map<std::string, std::shared_ptr<const AnimationClip>> _animations;
    std::map<int, Track> _tracks;
};

}  // namespace farm
