#include "SceneCatalog.h"

#include "CatchTheFruitBot.h"
#include "CatchTheFruitScene.h"
#include "CatchInvariants.h"
#include "MG3Bot.h"
#include "MG3Invariants.h"
#include "MG3S2Bot.h"
#include "MG3S2Scene.h"
#include "MG3Scene.h"
#include "MG7S2Bot.h"
#include "MG7S2Scene.h"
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
    list.Add("MiniGame3", BuildMiniGame3, MakeMG3Bot, CheckMG3Invariants);
    list.Add("MiniGame3-2", BuildMiniGame3S2, MakeMG3S2Bot, CheckMG3GaugeInvariants);
    list.Add("MiniGame7-2", BuildMiniGame7S2, MakeMG7S2Bot, CheckMG3GaugeInvariants);
    list.Add("MiniGame9", BuildMiniGame9, MakeMG9Bot, CheckMG9Invariants);
    list.Add("CatchTheFruit", BuildCatchTheFruit, MakeCatchTheFruitBot, CheckCatchInvariants);
    return list;
}

}  // namespace farm
