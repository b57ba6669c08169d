/*
 * Registers one scene by tying its name to its builder, bot and invariant check.
 */
#include "Mg10Family.h"

#include "MG10Bot.h"
#include "MG10Invariants.h"
#include "MG10Scene.h"

namespace farm {

void AddMg10Family(SceneList& list) {
    list.Add(kMiniGame10, BuildMiniGame10, MakeMG10Bot, CheckMG10Invariants);
}

}  // namespace farm
