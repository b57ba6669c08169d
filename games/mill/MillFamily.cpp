/*
 * Hands the list each scene's name with its builder, bot maker and invariant check as functions,
 * none of them called here.
 */
#include "MillFamily.h"

#include "BreadBakingBot.h"
#include "BreadBakingInvariants.h"
#include "BreadBakingScene.h"
#include "FlourMillBot.h"
#include "FlourMillInvariants.h"
#include "FlourMillScene.h"

namespace farm {

void AddMillFamily(SceneList& list) {
    list.Add(kFlourMillScene, BuildFlourMillScene, MakeFlourMillBot, CheckFlourMillInvariants);
    list.Add(kBreadBakingScene, BuildBreadBakingScene, MakeBreadBakingBot, CheckBreadBakingInvariants);
}

}  // namespace farm
