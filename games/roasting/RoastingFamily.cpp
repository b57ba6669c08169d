/*
 * Registers the roasting scene's name with its builder, bot maker and invariant check.
 */
#include "RoastingFamily.h"

#include "RoastingBot.h"
#include "RoastingInvariants.h"
#include "RoastingScene.h"

namespace farm {

void AddRoastingFamily(SceneList& list) {
    list.Add(kRoastingScene, BuildRoastingScene, MakeRoastingBot, CheckRoastingInvariants);
}

}  // namespace farm
