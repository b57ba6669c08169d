#include "SceneCatalog.h"

#include "MG9Bot.h"
#include "MG9Scene.h"
#include "MenuBot.h"
#include "MenuScene.h"
#include "TitleBot.h"
#include "TitleScene.h"

namespace farm {

SceneList MakeSceneCatalog() {
    SceneList list;
    list.Add("Title", BuildTitle, MakeTitleBot);
    list.Add("Menu", BuildMenu, MakeMenuBot);
    list.Add("MiniGame9", BuildMiniGame9, MakeMG9Bot);
    return list;
}

}  // namespace farm
