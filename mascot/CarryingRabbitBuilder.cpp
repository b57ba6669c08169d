/*
 * Turns the shared rabbit figure into the carrying one. It switches the tap box off, gives the
 * rabbit an animator with a small set of states, and adds a CarryingRabbit wired to the skeletal
 * sleeper. The figure has to be built first, because the collider and the "Sleeper" child looked
 * up here come from it.
 */
#include "CarryingRabbitBuilder.h"

#include "CarryingRabbit.h"
#include "Collider.h"
#include "MascotBuilder.h"
#include "RabbitClip.h"
#include "SkeletonAnimation.h"

namespace farm {

Object& BuildCarryingRabbit(Scene& scene, Vec3 feet, int sortingOrder) {
    Object& rabbit = BuildRabbitFigure(scene, feet, sortingOrder);
    rabbit.GetComponent<Collider>()->enabled = false;  // a tap area only while asleep

    auto& animator = rabbit.AddComponent<Animator>();
    animator.AddState("Rabbit_Idle", RabbitClip(2.0f, true, "rabbit_idle").Breathe().Build());
    animator.SetIdleLoop("Rabbit_Idle");
    animator.AddState(
        "Rabbit_Happy",
        RabbitClip(1.0f, false, "rabbit_happy").Hop(0, 1.0f, 0.7f).Sparkle(0.25f, 0.95f).Build());
    animator.AddState("RabbitMG2S2_Win",
                      RabbitClip(1.0f, true, "rabbit_win").Hop(0, 1.0f, 0.9f).Sparkle(0.05f, 0.95f).Build());
    // No transition out is added here: the rabbit stays in this state until another one is played.
    animator.AddState("Rabbit_StartSleep", RabbitClip::StartSleep().Build());
    animator.AddState("Rabbit_SleepWake", RabbitClip::SleepWake().Build());
    animator.SetDefaultState("Rabbit_Idle");
    for (const char* settles : {"Rabbit_Happy", "Rabbit_SleepWake"})
        animator.AddTransition({settles, "Rabbit_Idle", true, {}});

    auto& manager = rabbit.AddComponent<CarryingRabbit>();
    manager._skeleton = rabbit.Find("Sleeper")->GetComponent<SkeletonAnimation>();
    manager.rightSound = AudioClip{"chime"};
    return rabbit;
}

}  // namespace farm
