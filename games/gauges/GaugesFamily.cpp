#include "GaugesFamily.h"

#include <string>

#include "CowGaugeBot.h"
#include "CowGaugeScene.h"
#include "FruitGaugeBot.h"
#include "FruitGaugeScene.h"
#include "GaugesInvariants.h"

namespace farm {

void AddGaugesFamily(SceneList& list) {
    list.AddVisit(kFruitGaugeScene, BuildFruitGaugeScene, MakeFruitGaugeBot, kGaugeVisitSeconds,
                  CheckGaugesInvariants);
    list.AddVisit(kCowGaugeScene, BuildCowGaugeScene, MakeCowGaugeBot, kGaugeVisitSeconds,
                  CheckGaugesInvariants);
    // Games of quick reactions: a tap in the band is the sign that they go on.
    list.SetProgressSign(kFruitGaugeScene, std::string("log ") + gauges::kNiceLog);
    list.SetProgressSign(kCowGaugeScene, std::string("anim ") + gauges::kCowObject + " " + gauges::kMooState);
}

}  // namespace farm
