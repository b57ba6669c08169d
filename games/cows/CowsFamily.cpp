#include "CowsFamily.h"

#include <string>

#include "CowsBot.h"
#include "CowsInvariants.h"
#include "CowsScene.h"

namespace farm {

void AddCowsFamily(SceneList& list) {
    list.Add(kCowsScene, BuildCowsScene, MakeCowsBot, CheckCowsInvariants);
    // Quick reactions: a bale thrown to a cow that wanders on; a cow fed is the sign.
    list.SetProgressSign(kCowsScene,
                         std::string("anim ") + cows::kCowTemplate + "(Clone) " + cows::kCowEatState);
}

}  // namespace farm
