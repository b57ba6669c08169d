#include "JuiceFamily.h"

#include <string>

#include "JuiceBarBot.h"
#include "JuiceBarInvariants.h"
#include "JuiceBarScene.h"
#include "NoteTappingBot.h"
#include "NoteTappingInvariants.h"
#include "NoteTappingScene.h"

namespace farm {

void AddJuiceFamily(SceneList& list) {
    list.Add(kJuiceBarScene, BuildJuiceBarScene, MakeJuiceBarBot, CheckJuiceBarInvariants);
    list.AddVisit(kNoteTappingScene, BuildNoteTappingScene, MakeNoteTappingBot, kNoteStageVisitSeconds,
                  CheckNoteTappingInvariants);
    // Quick reactions: the sign of the stage going on is a note taken.
    list.SetProgressSign(kNoteTappingScene,
                         std::string("anim ") + juice::kClickAreaObject + " " + juice::kHitState);
}

}  // namespace farm
