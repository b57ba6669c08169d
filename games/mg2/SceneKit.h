// Small builders the tuber and washing scenes share: the camera, pictures, sound-free props.
#pragma once

#include <string>

#include "Object.h"
#include "Scene.h"
#include "SpriteRenderer.h"
#include "Vec2.h"
#include "Vec3.h"

namespace farm {

// The scene's main camera, framing 10 units of height.
Object& BuildCamera(Scene& scene);

// An object showing a picture at a local position; a zero size keeps the art's own size.
Object& BuildPicture(Scene& scene, const std::string& name, Object* parent, Vec3 at,
                     const std::string& sprite, int order, Vec2 size = {});

}  // namespace farm
