/*
 * Looks up each curve's object and drawing components once, then follows the held handles while
 * the object is alive and under the root. Bind must run before any target or path is asked for,
 * since it sizes the lists and sets the clip that paths are read from.
 */
#include "ClipBinding.h"

#include "AnimationClip.h"
#include "Object.h"
#include "SpriteRenderer.h"
#include "UiImage.h"

namespace farm {

namespace {
// Still where the path said: the animated object itself or below it.
bool Under(const Object& target, const Object& root) {
    for (const Object* at = &target; at; at = at->parent())
        if (at == &root) return true;
    return false;
}
}  // namespace

void ClipBinding::Look(Target& target, const std::string& path, Object& root) {
    Object* found = root.Find(path);
    target.object = found;
    target.renderer = found ? found->GetComponent<SpriteRenderer>() : nullptr;
    target.image = found ? found->GetComponent<UiImage>() : nullptr;
}

void ClipBinding::Bind(const AnimationClip& clip, Object& root) {
    _clip = &clip;
    // Fresh targets also clear lookedAgain, so each bind allows one further search.
    _curves.assign(clip.curves.size(), {});
    _sprites.assign(clip.sprites.size(), {});
    // Curves of one path share one search.
    for (size_t i = 0; i < _curves.size(); ++i) {
        const std::string& path = clip.curves[i].path;
        size_t same = 0;
        while (same < i && clip.curves[same].path != path) ++same;
        // With paths A, B, A the third curve copies the first one's target, even if that search
        // found nothing.
        if (same < i)
            _curves[i] = _curves[same];
        else
            Look(_curves[i], path, root);
    }
    for (size_t i = 0; i < _sprites.size(); ++i) Look(_sprites[i], clip.sprites[i].path, root);
}

void ClipBinding::AllowLookAgain() {
    for (Target& t : _curves) t.lookedAgain = false;
    for (Target& t : _sprites) t.lookedAgain = false;
}

const std::string& ClipBinding::CurvePath(size_t index) const {
    return _clip->curves[index].path;
}
const std::string& ClipBinding::SpritePath(size_t index) const {
    return _clip->sprites[index].path;
}

Object* ClipBinding::Resolve(Target& target, const std::string& path, Object& root) {
    Object* object = target.object.get();
    // A live handle is not enough: the object may have been moved to another parent outside the
    // root.
    if (object && Under(*object, root)) return object;
    if (target.lookedAgain) return nullptr;
    // Set before the search, so a failed one is not repeated at each sample.
    target.lookedAgain = true;
    Look(target, path, root);
    return target.object.get();
}

}  // namespace farm
