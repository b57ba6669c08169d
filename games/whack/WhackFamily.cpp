#include "WhackFamily.h"

#include "WhackBot.h"
#include "WhackInvariants.h"
#include "WhackScene.h"

namespace farm {

void AddWhackFamily(SceneList& list) {
    list.Add(kWhackScene, BuildWhackScene, MakeWhackBot, CheckWhackInvariants);
    list.SetProgressSign(kWhackScene, whack::kProgressSign);  // quick reactions: a bunny whacked
}

}  // namespace farm
