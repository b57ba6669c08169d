#include "Mg7Family.h"

#include <string>

#include "MG7Bot.h"
#include "MG7Invariants.h"
#include "MG7Scene.h"

namespace farm {

void AddMg7Family(SceneList& list) {
    list.Add(kMiniGame7, BuildMiniGame7, MakeMG7Bot, CheckMG7Invariants);
    // Quick reactions: a bale thrown to a cow that wanders on; a cow fed is the sign.
    list.SetProgressSign(kMiniGame7,
                         std::string("anim ") + cows::kCowTemplate + "(Clone) " + cows::kCowEatState);
}

}  // namespace farm
