/*
 * Registers two scenes by name, passing their builders and bot makers as functions, so nothing is
 * built here.
 */
#include "HarvestFamily.h"

#include "FruitWashingBot.h"
#include "FruitWashingScene.h"
#include "HarvestNames.h"
#include "TuberFieldBot.h"
#include "TuberFieldScene.h"

namespace farm {

void AddHarvestFamily(SceneList& list) {
    list.Add(kTuberFieldScene, BuildTuberFieldScene, MakeTuberFieldBot);
    list.Add(kFruitWashingScene, BuildFruitWashingScene, MakeFruitWashingBot);
}

}  // namespace farm
