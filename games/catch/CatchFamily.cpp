#include "CatchFamily.h"

#include "CatchBot.h"
#include "CatchInvariants.h"
#include "CatchNames.h"
#include "CatchScene.h"

namespace farm {

void AddCatchFamily(SceneList& list) {
    list.Add(kCatchScene, BuildCatchScene, MakeCatchBot, CheckCatchInvariants);
    list.SetProgressSign(kCatchScene, "sfx catch");  // quick reactions: a fruit caught
}

}  // namespace farm
