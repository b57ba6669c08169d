/*
 * Hands over the scene's builder, bot factory and invariant check as functions, uncalled, under
 * its name.
 */
#include "PickingFamily.h"

#include "PickingBot.h"
#include "PickingInvariants.h"
#include "PickingScene.h"

namespace farm {

void AddPickingFamily(SceneList& list) {
    list.Add(kPickingScene, BuildPickingScene, MakePickingBot, CheckPickingInvariants);
}

}  // namespace farm
