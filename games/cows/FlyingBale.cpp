#include "FlyingBale.h"

#include "Collider.h"
#include "Engine.h"
#include "Sfx.h"
#include "SpriteRenderer.h"
#include "VectorMath.h"

namespace farm {

namespace {
// One half of the flight: straight up or down from where the bale was when it began, growing
// or shrinking on all axes alike.
struct Phase {
    Phase(Object& bale, float toY, float toScale)
        : bale(&bale), start(bale.position()), startScale(bale.localScale), toY(toY), toScale(toScale) {}

    void Place(float progress) const {
        const float u = Clamp01(progress);
        bale->SetPosition({start.x, Lerp(start.y, toY, u), start.z});
        bale->localScale = {Lerp(startScale.x, toScale, u), Lerp(startScale.y, toScale, u),
                            Lerp(startScale.z, toScale, u)};
    }

    Object* bale;
    Vec3 start, startScale;
    float toY, toScale;
};
}  // namespace

FlyingBale::Path FlyingBale::PathOf(int lane) {
    switch (lane) {
        case 2:
            return {2.0f, -1.0f, 0.75f, 0.65f};
        case 3:
            return {3.0f, 0.0f, 0.6f, 0.5f};
        default:
            return {1.0f, -2.0f, 0.9f, 0.8f};  // lane 1, and a throw at no cow at all
    }
}

void FlyingBale::OnStart() {
    // In the air it cannot land on anything.
    if (auto* collider = GetComponent<Collider>()) collider->enabled = false;
}

void FlyingBale::Starting(int lane) {
    // Before its first frame, so that nothing can meet it on the way up either.
    if (auto* collider = GetComponent<Collider>()) collider->enabled = false;
    StartRoutine(DropAnim(lane));
}

Routine FlyingBale::DropAnim(int lane) {
    const Path path = PathOf(lane);
    double t = 0;
    Phase phase{object(), path.riseY, path.riseScale};
    while (t < kPhaseSeconds) {
        phase.Place(static_cast<float>(t / kPhaseSeconds));
        t += engine().deltaTime();
        co_await NextFrame{};
    }
    if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sortingOrder = kFallOrder;
    t = 0;
    phase = Phase{object(), path.fallY, path.fallScale};
    while (t < kPhaseSeconds) {
        phase.Place(static_cast<float>(t / kPhaseSeconds));
        t += engine().deltaTime();
        co_await NextFrame{};
    }
    if (auto* collider = GetComponent<Collider>()) collider->enabled = true;
    co_await Wait{kLandSeconds};
    // Still here: no cow took it.
    PlaySfx(miss);
    engine().Destroy(object());
}

}  // namespace farm
