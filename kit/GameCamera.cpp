/*
 * Moves the shell's main camera to the given centre, keeping the depth it was built with.
 */
#include "GameCamera.h"

#include "SceneParts.h"

namespace farm {

Object& BuildGameCamera(Scene& scene, Vec2 centre) {
    Object& camera = BuildMainCamera(scene);
    camera.localPosition = {centre.x, centre.y, camera.localPosition.z};
    return camera;
}

}  // namespace farm
