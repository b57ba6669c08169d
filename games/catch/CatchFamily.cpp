#include "CatchFamily.h"

#include "CatchInvariants.h"
#include "CatchTheFruitBot.h"
#include "CatchTheFruitScene.h"

namespace farm {

void AddCatchFamily(SceneList& list) {
    list.Add(kCatchTheFruit, BuildCatchTheFruit, MakeCatchTheFruitBot, CheckCatchInvariants);
    list.SetProgressSign(kCatchTheFruit, "sfx catch");  // quick reactions: a fruit caught
}

}  // namespace farm
