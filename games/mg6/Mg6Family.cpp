#include "Mg6Family.h"

#include "MG6Bot.h"
#include "MG6Invariants.h"
#include "MG6Scene.h"

namespace farm {

void AddMg6Family(SceneList& list) {
    list.Add(kMiniGame6, BuildMiniGame6, MakeMG6Bot, CheckMG6Invariants);
}

}  // namespace farm
