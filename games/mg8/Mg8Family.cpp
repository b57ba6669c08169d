/*
 * Registers the family's two scenes, each with its builder, bot and invariant check; the visited
 * one also gets a stay length and a progress sign.
 */
#include "Mg8Family.h"

#include "MG8Bot.h"
#include "MG8Invariants.h"
#include "MG8S2Bot.h"
#include "MG8S2Invariants.h"
#include "MG8S2Scene.h"
#include "MG8Scene.h"

namespace farm {

void AddMg8Family(SceneList& list) {
    list.Add(kMiniGame8, BuildMiniGame8, MakeMG8Bot, CheckMG8Invariants);
    list.AddVisit(kMiniGame8S2, BuildMiniGame8S2, MakeMG8S2Bot, kNoteStageVisitSeconds, CheckMG8S2Invariants);
    list.SetProgressSign(kMiniGame8S2, "anim ClickArea Hit");  // quick reactions: a note taken
}

}  // namespace farm
