#include "SceneCatalog.h"

#include "Camera.h"
#include "CatchTheFruitBot.h"
#include "CatchTheFruitScene.h"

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
    list.Add("CatchTheFruit", BuildCatchTheFruit, MakeCatchTheFruitBot);
    return list;
}

}  // namespace farm
