#include "CowsFamily.h"

#include "CowsBot.h"
#include "CowsInvariants.h"
#include "CowsScene.h"

namespace farm {

void AddCowsFamily(SceneList& list) {
    // No quick reactions: the idle glove shows a throw at a cow that will still be there when
    // the bale comes down, so a child who copies it feeds the cows.
    list.Add(kCowsScene, BuildCowsScene, MakeCowsBot, CheckCowsInvariants);
}

}  // namespace farm
