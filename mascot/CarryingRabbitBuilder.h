// The rabbit of the washing and bread stages: the shared figure with an animator of its own
// (standing, cheering, winning, dozing off and waking) and CarryingRabbit. A stage adds
// the states it needs besides ("RabbitMG2S2_In", "Rabbit_HappyDropfruit1").
#pragma once

#include "Animator.h"
#include "Object.h"
#include "Scene.h"
#include "Vec3.h"

namespace farm {

Object& BuildCarryingRabbit(Scene& scene, Vec3 feet, int sortingOrder);

}  // namespace farm
