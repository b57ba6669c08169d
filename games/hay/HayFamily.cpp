/*
 * Registers both hay scenes, each name together with its builder, bot and invariant check, and
 * gives the cart run a progress sign as well.
 */
#include "HayFamily.h"

#include "HayCartBot.h"
#include "HayCartScene.h"
#include "HayInvariants.h"
#include "HayLanesBot.h"
#include "HayLanesScene.h"

namespace farm {

void AddHayFamily(SceneList& list) {
    list.Add(kHayLanesScene, BuildHayLanesScene, MakeHayLanesBot, CheckHayLanesInvariants);
    list.Add(kHayCartScene, BuildHayCartScene, MakeHayCartBot, CheckHayCartInvariants);
    list.SetProgressSign(kHayCartScene, hay::kCartProgressSign);  // quick reactions: a lane changed
}

}  // namespace farm
