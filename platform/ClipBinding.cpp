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
    clip_ = &clip;
    curves_.assign(clip.curves.size(), {});
    sprites_.assign(clip.sprites.size(), {});
    // Curves of one path share one search.
    for (size_t i = 0; i < curves_.size(); ++i) {
        const std::string& path = clip.curves[i].path;
        size_t same = 0;
        while (same < i && clip.curves[same].path != path) ++same;
        if (same < i)
            curves_[i] = curves_[same];
        else
            Look(curves_[i], path, root);
    }
    for (size_t i = 0; i < sprites_.size(); ++i) Look(sprites_[i], clip.sprites[i].path, root);
}

void ClipBinding::AllowLookAgain() {
    for (Target& t : curves_) t.lookedAgain = false;
    for (Target& t : sprites_) t.lookedAgain = false;
}

const std::string& ClipBinding::CurvePath(size_t index) const {
    return clip_->curves[index].path;
}
const std::string& ClipBinding::SpritePath(size_t index) const {
    return clip_->sprites[index].path;
}

Object* ClipBinding::Resolve(Target& target, const std::string& path, Object& root) {
    Object* object = target.object.get();
    if (object && Under(*object, root)) return object;
    if (target.lookedAgain) return nullptr;
    target.lookedAgain = true;
    Look(target, path, root);
    return target.object.get();
}

}  // namespace farm
