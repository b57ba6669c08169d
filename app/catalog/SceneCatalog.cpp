#include "SceneCatalog.h"

#include "Camera.h"
#include "MiniGame2Bot.h"
#include "MiniGame2S2Bot.h"
#include "MiniGame2S2Scene.h"
#include "MiniGame2Scene.h"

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
    list.Add("MiniGame2", BuildMiniGame2, MakeMiniGame2Bot);
    list.Add("MiniGame2-2", BuildMiniGame2S2, MakeMiniGame2S2Bot);
    return list;
}

}  // namespace farm
