/*
 * Registers both scenes by pairing each name with its scene builder and its bot factory.
 */
#include "Mg2Family.h"

#include "MiniGame2Bot.h"
#include "MiniGame2S2Bot.h"
#include "MiniGame2S2Scene.h"
#include "MiniGame2Scene.h"

namespace farm {

void AddMg2Family(SceneList& list) {
    list.Add(kMiniGame2, BuildMiniGame2, MakeMiniGame2Bot);
    list.Add(kMiniGame2S2, BuildMiniGame2S2, MakeMiniGame2S2Bot);
}

}  // namespace farm
