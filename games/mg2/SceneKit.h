// Small builders the tuber and washing scenes share: the camera and pictures.
#pragma once

#include <string>

#include "Object.h"
#include "Scene.h"
#include "SpriteRenderer.h"
#include "Vec2.h"
#include "Vec3.h"

namespace farm {

// The design view is 10.8 units tall; wider screens see more of the background at the sides.
constexpr float kViewHeight = 10.8f;

// The scene's main camera, framing the design view's height on every screen.
Object& BuildCamera(Scene& scene);

// An object showing a picture at a local position; a zero size keeps the art's own size.
Object& BuildPicture(Scene& scene, const std::string& name, Object* parent, Vec3 at,
                     const std::string& sprite, int order, Vec2 size = {});

}  // namespace farm
