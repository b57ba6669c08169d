#include "SceneKit.h"

#include "Camera.h"
#include "CameraHandler.h"

namespace farm {

Object& BuildCamera(Scene& scene) {
    Object& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.localPosition = {0, 0, -10};
    camera.AddComponent<Camera>();
    auto& framing = camera.AddComponent<CameraHandler>();
    framing.UnitsSize = kViewHeight;
    framing.constraint = Constraint::Portrait;
    return camera;
}

Object& BuildPicture(Scene& scene, const std::string& name, Object* parent, Vec3 at,
                     const std::string& sprite, int order, Vec2 size) {
    Object& picture = scene.CreateObject(name, parent);
    picture.localPosition = at;
    auto& renderer = picture.AddComponent<SpriteRenderer>(sprite, order);
    renderer.size = size;
    return picture;
}

}  // namespace farm
