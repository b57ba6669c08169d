// CowFeedingFixture: the cow-feeding scene in the whole headless app, with a finger that holds
// the rabbit, and a way to keep a lane's cow standing at a chosen spot so that a test can
// throw at it (the cows otherwise wander at random).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "AppFixture.h"
#include "Collider.h"
#include "CowWalker.h"
#include "CowsManager.h"
#include "FlyingBale.h"
#include "Rigidbody.h"
#include "SpriteRenderer.h"
#include "ThrowingRabbit.h"

namespace farm::testing {

class CowFeedingFixture : public AppFixture {
protected:
    static constexpr float kGrip = 1.0f;  // where a finger holds the rabbit, above its feet

    void SetUp() override {
        StartApp("MiniGame7");
        Run(1.2);  // the transition has opened; every lane has its cow, still out of reach
    }

    CowsManager& game() { return *CowsManager::instance; }
    ThrowingRabbit& rabbit() { return *game().rabbit; }
    Vec3 RabbitAt() { return rabbit().object().position(); }
    Vec2 Grip() { return RabbitAt().xy() + Vec2{0, kGrip}; }
    CowWalker* CowIn(int lane) {
        Object* cow = game().CowOf(lane);
        return cow ? cow->GetComponent<CowWalker>() : nullptr;
    }
    std::vector<FlyingBale*> Bales() { return engine().FindAll<FlyingBale>(); }
    int ClearedMarkers() {
        int cleared = 0;
        for (const Handle<Object>& marker : game().targetPoints)
            cleared += marker->GetComponent<SpriteRenderer>()->sprite.empty();
        return cleared;
    }

    // Keeps the lane's cow standing at x, its wandering stopped; the other lanes' cows are sent
    // far to the side, out of the way of any throw (those leaving already go their way).
    CowWalker& HoldCow(int lane, float x, bool clearOthers = true) {
        CowWalker& cow = *CowIn(lane);
        Park(cow, x);
        if (clearOthers)
            for (int other = 1; other <= CowsManager::kLanes; ++other)
                if (other != lane && CowIn(other) && !CowIn(other)->isReturning()) Park(*CowIn(other), 12);
        return cow;
    }
    void Park(CowWalker& cow, float x) {
        cow.StopAllRoutines();
        cow.GetComponent<Rigidbody>()->SetVelocity({});
        Vec3 at = cow.object().position();
        at.x = x;
        cow.object().SetPosition(at);
    }

    // Picks the rabbit up, drags it to x and waits there until it has caught up with the finger.
    void DragRabbitTo(float x) {
        if (!_finger.isDown()) {
            _finger.Down(engine(), Grip());
            Frame();
        }
        _finger.MoveTo(engine(), {x, Grip().y});
        Frame();
        RunUntil([&] { return std::fabs(RabbitAt().x - std::clamp(x, -7.0f, 5.0f)) < 1e-3f; }, 3);
    }
    void ReleaseRabbit() {
        _finger.Up(engine());
        Frame();
    }
    // A whole throw from x: the drag, the release, and the bale's flight until it is gone.
    void ThrowFrom(float x) {
        DragRabbitTo(x);
        ReleaseRabbit();
        RunUntil([&] { return !Bales().empty(); }, 1);
        RunUntil([&] { return Bales().empty(); }, 2);
    }
    // The x to throw from so that the bale comes down on x (the rabbit facing the middle).
    static float ThrowSpotFor(float x) { return x + 1.5f > 0.5f ? x + 1.5f : x - 1.5f; }
};

}  // namespace farm::testing
