#include "Mg3Family.h"

#include <string>

#include "MG3Bot.h"
#include "MG3Invariants.h"
#include "MG3S2Bot.h"
#include "MG3S2Scene.h"
#include "MG3Scene.h"
#include "MG7S2Bot.h"
#include "MG7S2Scene.h"

namespace farm {

void AddMg3Family(SceneList& list) {
    list.Add(kMiniGame3, BuildMiniGame3, MakeMG3Bot, CheckMG3Invariants);
    list.AddVisit(kMiniGame3S2, BuildMiniGame3S2, MakeMG3S2Bot, kGaugeVisitSeconds, CheckMG3GaugeInvariants);
    list.AddVisit(kMiniGame7S2, BuildMiniGame7S2, MakeMG7S2Bot, kGaugeVisitSeconds, CheckMG3GaugeInvariants);
    // Games of quick reactions: a tap in the band is the sign that they go on.
    list.SetProgressSign(kMiniGame3S2, std::string("log ") + gauges::kNiceLog);
    list.SetProgressSign(kMiniGame7S2, std::string("anim ") + gauges::kCowObject + " " + gauges::kMooState);
}

}  // namespace farm
