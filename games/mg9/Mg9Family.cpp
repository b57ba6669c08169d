#include "Mg9Family.h"

#include "MG9Bot.h"
#include "MG9Invariants.h"
#include "MG9Scene.h"

namespace farm {

void AddMg9Family(SceneList& list) {
    list.Add(kMiniGame9, BuildMiniGame9, MakeMG9Bot, CheckMG9Invariants);
    list.SetProgressSign(kMiniGame9, "sfx bonk");  // quick reactions: a bunny whacked
}

}  // namespace farm
