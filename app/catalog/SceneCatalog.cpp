#include "SceneCatalog.h"

#include "CatchTheFruitBot.h"
#include "CatchTheFruitScene.h"
#include "CatchInvariants.h"
#include "MG9Bot.h"
#include "MG9Invariants.h"
#include "MG9Scene.h"
#include "MatchShapeBot.h"
#include "MatchShapeInvariants.h"
#include "MatchShapeScene.h"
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
    list.Add("MiniGame9", BuildMiniGame9, MakeMG9Bot, CheckMG9Invariants);
    list.Add("CatchTheFruit", BuildCatchTheFruit, MakeCatchTheFruitBot, CheckCatchInvariants);
    list.Add("MatchShape", BuildMatchShape, MakeMatchShapeBot, CheckMatchShapeInvariants);
    return list;
}

}  // namespace farm
