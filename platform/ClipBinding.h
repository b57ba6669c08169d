// ClipBinding: where one clip's curves land under one animated object.
//
// A clip names its targets by path ("Ears/Left"); searching those paths every frame costs a
// string compare per child per curve, and it is the same answer every time. So the animator
// binds a clip when it starts playing it: each curve gets a weak handle to its object (and to
// the object's sprite renderer or UI image, which colour and sprite keys write). A frame then
// follows the handles.
//
// A target that is not there (never found, destroyed, or moved out from under the animated
// object) is looked up once more when the clip next samples it, not every frame; a looping
// clip looks again at each new cycle. So an object made after the clip started is animated from
// its next start or cycle on.
#pragma once

#include <string>
#include <vector>

#include "Handle.h"

namespace farm {

class AnimationClip;
class Object;
class SpriteRenderer;
class UiImage;

class ClipBinding {
public:
    struct Target {
        Handle<Object> object;
        Handle<SpriteRenderer> renderer;
        Handle<UiImage> image;
        bool lookedAgain = false;  // a missing target's one further look-up since the last bind
    };

    // Resolves every curve of `clip` under `root`.
    void Bind(const AnimationClip& clip, Object& root);
    bool IsBoundTo(const AnimationClip& clip) const { return _clip == &clip; }
    // The clip starts again: bind afresh at its next sample.
    void Unbind() { _clip = nullptr; }
    // Missing targets may be looked up once more (a looping clip's new cycle).
    void AllowLookAgain();

    // The target of curve `index` (sprite curve with `sprite`), or null when it is not there.
    Object* CurveTarget(size_t index, Object& root) {
        return Resolve(_curves[index], CurvePath(index), root);
    }
    Object* SpriteTarget(size_t index, Object& root) {
        return Resolve(_sprites[index], SpritePath(index), root);
    }
    const Target& curve(size_t index) const { return _curves[index]; }
    const Target& sprite(size_t index) const { return _sprites[index]; }

private:
    const std::string& CurvePath(size_t index) const;
    const std::string& SpritePath(size_t index) const;
    Object* Resolve(Target& target, const std::string& path, Object& root);
    static void Look(Target& target, const std::string& path, Object& root);

    const AnimationClip* _clip = nullptr;
    std::vector<Target> _curves, _sprites;
};

}  // namespace farm
