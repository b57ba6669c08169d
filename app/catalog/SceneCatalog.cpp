#include "SceneCatalog.h"

#include "Camera.h"

namespace farm {

namespace {
void BuildPlaceholderTitle(Scene& scene) {
    Object& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>();
}
}  // namespace

SceneList MakeSceneCatalog() {
    SceneList list;
    list.Add("Title", BuildPlaceholderTitle);
    return list;
}

}  // namespace farm
