/*
 * Registers both stages by scene name, pairing each scene's builder with the maker of its bot.
 */
#include "Mg2Family.h"

#include "HarvestNames.h"
#include "MiniGame2Bot.h"
#include "MiniGame2S2Bot.h"
#include "MiniGame2S2Scene.h"
#include "MiniGame2Scene.h"

namespace farm {

void AddMg2Family(SceneList& list) {
    list.Add(kTuberFieldScene, BuildMiniGame2, MakeMiniGame2Bot);
    list.Add(kFruitWashingScene, BuildMiniGame2S2, MakeMiniGame2S2Bot);
}

}  // namespace farm
