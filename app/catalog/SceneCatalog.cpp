#include "SceneCatalog.h"

#include "CatchTheFruitBot.h"
#include "CatchTheFruitScene.h"
#include "CatchInvariants.h"
#include "MG7Bot.h"
#include "MG7Invariants.h"
#include "MG7Scene.h"
#include "MG9Bot.h"
#include "MG9Invariants.h"
#include "MG9Scene.h"
#include "MenuBot.h"
#include "MenuScene.h"
#include "MiniGame2Bot.h"
#include "MiniGame2S2Bot.h"
#include "MiniGame2S2Scene.h"
#include "MiniGame2Scene.h"
#include "TitleBot.h"
#include "TitleScene.h"

namespace farm {

SceneList MakeSceneCatalog() {
    SceneList list;
    list.Add("Title", BuildTitle, MakeTitleBot);
    list.Add("Menu", BuildMenu, MakeMenuBot);
    list.Add("MiniGame2", BuildMiniGame2, MakeMiniGame2Bot);
    list.Add("MiniGame2-2", BuildMiniGame2S2, MakeMiniGame2S2Bot);
    list.Add("MiniGame7", BuildMiniGame7, MakeMG7Bot, CheckMG7Invariants);
    list.Add("MiniGame9", BuildMiniGame9, MakeMG9Bot, CheckMG9Invariants);
    list.Add("CatchTheFruit", BuildCatchTheFruit, MakeCatchTheFruitBot, CheckCatchInvariants);
    return list;
}

}  // namespace farm
