/*
 * Counts good taps and, at each fifth, runs a routine that plays the rabbit's cheer and shows the
 * confetti for a fixed time. The builder below makes the rabbit with its two states and the
 * confetti, and hands both to the component.
 */
#include "GaugeCheer.h"

#include "GaugesNames.h"
#include "Sfx.h"

namespace farm {

void GaugeCheer::GoodTap() {
    ++_goodTaps;
    // Taps 5, 10, 15 and so on get through, as the count is never reset.
    if (_goodTaps % kGoodTapsPerCheer != 0) return;
    // An earlier burst still in its wait would otherwise wake up and hide the new burst's confetti
    // too soon.
    StopAllRoutines();
    StartRoutine(Burst());
}

Routine GaugeCheer::Burst() {
    if (Object* paper = confetti.get()) paper->SetActive(true);  // its fall starts afresh
    if (Animator* r = rabbit.get()) r->Play(gauges::kRabbitCheerState, 0);
    PlaySfx(cheer);
    // The cheer clip lasts 2.0, so the rabbit is idle again about 1.2 s before the confetti goes.
    co_await Wait{kBurstSeconds};
    // Looked up again, since the object may have gone during the wait.
    if (Object* paper = confetti.get()) paper->SetActive(false);
}

}  // namespace farm

#include "MascotBuilder.h"
#include "RabbitClip.h"
#include "Scene.h"
#include "WinConfetti.h"

namespace farm {

namespace {
constexpr int kRabbitOrder = 6;
constexpr float kRabbitScale = 0.9f;
}  // namespace

GaugeCheer& BuildGaugeCheer(Scene& scene, Vec3 feet) {
    Object& rabbit = BuildRabbitFigure(scene, feet, kRabbitOrder, gauges::kRabbitObject);
    rabbit.localScale = {kRabbitScale, kRabbitScale, 1};
    auto& anim = rabbit.AddComponent<Animator>();
    anim.AddState(gauges::kRabbitIdleState, RabbitClip(2.0f, true, "rabbit_idle").Breathe().Build());
    anim.AddState(gauges::kRabbitCheerState, RabbitClip(2.0f, false, "rabbit_win")
                                                 .Hop(0, 1.0f, 0.9f)
                                                 .Hop(1.0f, 1.0f, 0.6f)
                                                 .Sparkle(0.05f, 1.9f)
                                                 .Build());
    anim.SetDefaultState(gauges::kRabbitIdleState);
    anim.SetIdleLoop(gauges::kRabbitIdleState);
    anim.AddTransition(gauges::kRabbitCheerState, gauges::kRabbitIdleState, true);

    auto& cheer = scene.CreateObject(gauges::kCheerObject).AddComponent<GaugeCheer>();
    cheer.rabbit = &anim;
    cheer.confetti = &BuildWinConfetti(scene);
    cheer.cheer = AudioClip{"gauge_cheer"};
    return cheer;
}

}  // namespace farm
