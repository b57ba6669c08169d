#include "Mg9Family.h"

#include "MG9Bot.h"
#include "MG9Invariants.h"
#include "MG9Scene.h"

namespace farm {

void AddMg9Family(SceneList& list) {
    list.Add(kWhackScene, BuildMiniGame9, MakeMG9Bot, CheckMG9Invariants);
    list.SetProgressSign(kWhackScene, kWhackProgressSign);  // quick reactions: a bunny whacked
}

}  // namespace farm
