/*
 * Registers the roasting scene with its builder, bot factory and invariant check.
 */
#include "Mg10Family.h"

#include "MG10Bot.h"
#include "MG10Invariants.h"
#include "MG10Scene.h"

namespace farm {

void AddMg10Family(SceneList& list) {
    list.Add(kRoastingScene, BuildMiniGame10, MakeMG10Bot, CheckMG10Invariants);
}

}  // namespace farm
