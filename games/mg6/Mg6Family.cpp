/*
 * Registers each mg6 scene under its name together with its builder, bot maker and invariant
 * check, mill first.
 */
#include "Mg6Family.h"

#include "MG6Bot.h"
#include "MG6Invariants.h"
#include "MG6S2Bot.h"
#include "MG6S2Invariants.h"
#include "MG6S2Scene.h"
#include "MG6Scene.h"

namespace farm {

void AddMg6Family(SceneList& list) {
    list.Add(kMiniGame6, BuildMiniGame6, MakeMG6Bot, CheckMG6Invariants);
    list.Add(kMiniGame6S2, BuildMiniGame6S2, MakeMG6S2Bot, CheckMG6S2Invariants);
}

}  // namespace farm
