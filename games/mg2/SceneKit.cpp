/*
 * Builds the main camera, then adds a CameraHandler to it that frames kViewHeight units under the
 * Portrait constraint.
 */
#include "SceneKit.h"

#include "CameraHandler.h"
#include "SceneParts.h"

namespace farm {

Object& BuildCamera(Scene& scene) {
    Object& camera = BuildMainCamera(scene);
    auto& framing = camera.AddComponent<CameraHandler>();
    framing.UnitsSize = kViewHeight;
    framing.constraint = Constraint::Portrait;
    return camera;
}

}  // namespace farm
