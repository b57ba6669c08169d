#include "CatchFamily.h"

#include "CatchInvariants.h"
#include "CatchNames.h"
#include "CatchTheFruitBot.h"
#include "CatchTheFruitScene.h"

namespace farm {

void AddCatchFamily(SceneList& list) {
    list.Add(kCatchScene, BuildCatchTheFruit, MakeCatchTheFruitBot, CheckCatchInvariants);
    list.SetProgressSign(kCatchScene, "sfx catch");  // quick reactions: a fruit caught
}

}  // namespace farm
