#include "Mg8Family.h"

#include <string>

#include "MG8Bot.h"
#include "MG8Invariants.h"
#include "MG8S2Bot.h"
#include "MG8S2Invariants.h"
#include "MG8S2Scene.h"
#include "MG8Scene.h"

namespace farm {

void AddMg8Family(SceneList& list) {
    list.Add(kJuiceBarScene, BuildMiniGame8, MakeMG8Bot, CheckMG8Invariants);
    list.AddVisit(kNoteTappingScene, BuildMiniGame8S2, MakeMG8S2Bot, kNoteStageVisitSeconds,
                  CheckMG8S2Invariants);
    // Quick reactions: the sign of the stage going on is a note taken.
    list.SetProgressSign(kNoteTappingScene,
                         std::string("anim ") + juice::kClickAreaObject + " " + juice::kHitState);
}

}  // namespace farm
