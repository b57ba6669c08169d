/*
 * Registers the shape scene together with its builder, bot and invariant check.
 */
#include "ShapesFamily.h"

#include "ShapesBot.h"
#include "ShapesInvariants.h"
#include "ShapesScene.h"

namespace farm {

void AddShapesFamily(SceneList& list) {
    list.Add(kShapesScene, BuildShapesScene, MakeShapesBot, CheckShapesInvariants);
}

}  // namespace farm
