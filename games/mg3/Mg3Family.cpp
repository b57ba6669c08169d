/*
 * Registers the fruit-picking scene with its builder, bot and invariant check.
 */
#include "Mg3Family.h"

#include "MG3Bot.h"
#include "MG3Invariants.h"
#include "MG3Scene.h"

namespace farm {

void AddMg3Family(SceneList& list) {
    list.Add(kMiniGame3, BuildMiniGame3, MakeMG3Bot, CheckMG3Invariants);
}

}  // namespace farm
