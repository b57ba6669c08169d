/*
 * Registers the shapes scene with its builder, its bot factory and its invariant check.
 */
#include "MatchShapeFamily.h"

#include "MatchShapeBot.h"
#include "MatchShapeInvariants.h"
#include "MatchShapeScene.h"

namespace farm {

void AddMatchShapeFamily(SceneList& list) {
    list.Add(kShapesScene, BuildMatchShape, MakeMatchShapeBot, CheckMatchShapeInvariants);
}

}  // namespace farm
