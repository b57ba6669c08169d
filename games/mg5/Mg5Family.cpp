/*
 * Registers the hay lanes and the hay-cart run, each with its builder, bot and invariant check,
 * and gives the run a progress sign.
 */
#include "Mg5Family.h"

#include "MG5Invariants.h"
#include "MiniGame5Bot.h"
#include "MiniGame5S2Bot.h"
#include "MiniGame5S2Scene.h"
#include "MiniGame5Scene.h"

namespace farm {

void AddMg5Family(SceneList& list) {
    list.Add(kHayLanesScene, BuildMiniGame5, MakeMiniGame5Bot, CheckMG5Invariants);
    list.Add(kHayCartScene, BuildMiniGame5S2, MakeMiniGame5S2Bot, CheckMG5S2Invariants);
    list.SetProgressSign(kHayCartScene, hay::kCartProgressSign);  // quick reactions: a lane changed
}

}  // namespace farm
