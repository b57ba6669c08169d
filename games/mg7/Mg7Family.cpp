#include "Mg7Family.h"

#include "MG7Bot.h"
#include "MG7Invariants.h"
#include "MG7Scene.h"

namespace farm {

void AddMg7Family(SceneList& list) {
    list.Add(kMiniGame7, BuildMiniGame7, MakeMG7Bot, CheckMG7Invariants);
}

}  // namespace farm
