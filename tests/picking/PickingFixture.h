// The fruit picking in the app's build list, with a finger that picks fruits by dragging them,
// and readers for what the child sees: the order bubble, the basket and the hanging fruits.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "Camera.h"
#include "PickableFruit.h"
#include "PickingManager.h"
#include "PickingScene.h"
#include "SceneFixture.h"
#include "SpriteRenderer.h"

namespace farm::testing {

// The app's build list with "MiniGame3" built for `slots` orders and basket slots.
inline SceneList PickingWithSlots(int slots) {
    SceneList base = MakeSceneCatalog(), list;
    for (int i = 0; i < base.size(); ++i) {
        SceneEntry e = base.at(i);
        if (e.name == "MiniGame3")
            e.build = [slots](Scene& s) { BuildPickingSceneWith(s, {.slots = slots}); };
        list.Add(e.name, e.build, e.makeBot, e.checkInvariants);
    }
    return list;
}

class PickingFixture : public SceneFixture {
protected:
    void OpenPicking(uint64_t seed, int slots = 3) {
        Open("MiniGame3", PickingWithSlots(slots), seed);
        Frames(2);
    }

    PickingManager& manager() { return The<PickingManager>(); }
    static std::string PictureOf(const Object* o) {
        const SpriteRenderer* r = o ? o->GetComponent<SpriteRenderer>() : nullptr;
        return r ? r->sprite.name : "";
    }
    std::string Order(int i) { return PictureOf(Find("Order" + std::to_string(i))); }
    std::string Basket(int i) { return PictureOf(Find("fruit" + std::to_string(i))); }
    std::vector<std::string> Orders() {
        std::vector<std::string> out;
        for (const auto& slot : manager().orderPoints) out.push_back(PictureOf(slot.get()));
        return out;
    }
    std::vector<std::string> BasketPictures() {
        std::vector<std::string> out;
        for (const auto& slot : manager().basketPoints) out.push_back(PictureOf(slot.get()));
        return out;
    }
    // The fruits of the current set still hanging (picture shown, not flying), in set order.
    std::vector<PickableFruit*> Hanging(const std::string& kind = "") {
        std::vector<PickableFruit*> out;
        for (const auto& fruit : manager().fruits())
            if (fruit && !fruit->isHarvesting && !fruit->Picture().empty() &&
                (kind.empty() || fruit->Picture().name == kind))
                out.push_back(fruit.get());
        return out;
    }
    PickableFruit* HangingOf(const std::string& kind) {
        auto all = Hanging(kind);
        return all.empty() ? nullptr : all.front();
    }
    // A hanging fruit that no open order shows.
    PickableFruit* Unordered() {
        const auto orders = Orders();
        for (PickableFruit* fruit : Hanging())
            if (std::find(orders.begin(), orders.end(), fruit->Picture().name) == orders.end()) return fruit;
        return nullptr;
    }
    static Vec2 At(const PickableFruit& fruit) { return fruit.object().position().xy(); }

    // Pixels and world units do not divide evenly on the usual screen. To drag by an exact
    // distance, frame 8 world units on 1024 pixels (2048 wide), where they do, and take hold
    // at a point on a 1/64 grid.
    Vec2 ExactGrip(Vec2 world) {
        engine().SetScreenSize(2048, 1024);
        engine().mainCamera()->orthographicSize = 4;
        return {std::round(world.x * 64) / 64, std::round(world.y * 64) / 64};
    }
    // Presses the fruit and moves the finger by `delta` in one movement, holding on.
    void TakeAndDrag(const PickableFruit& fruit, Vec2 delta, bool exactly = false) {
        Vec2 grip = At(fruit);
        if (exactly) grip = ExactGrip(grip);
        Press(grip);
        MoveTo(grip + delta);
        if (exactly) {
            EXPECT_EQ(engine().ScreenToWorld(finger.screenPosition()) - grip, delta);
        }
    }
    // Picks the fruit by a drag well past the picking distance and lets go; it is then in flight.
    void Pick(const PickableFruit& fruit, Vec2 delta = {0, -2.5f}) {
        TakeAndDrag(fruit, delta);
        Release();
    }
    // Picks it and waits for it to land.
    void PickAndLand(const PickableFruit& fruit, Vec2 delta = {0, -2.5f}) {
        Pick(fruit, delta);
        Run(0.1 + delta.Length() / PickableFruit::kFlightSpeed);
    }
    // Fills the first open order with a hanging fruit of its kind.
    void FillAnOrder() {
        for (const std::string& order : Orders())
            if (!order.empty()) {
                PickableFruit* fruit = HangingOf(order);
                ASSERT_TRUE(fruit) << "no " << order << " hangs";
                PickAndLand(*fruit);
                return;
            }
        FAIL() << "no open order";
    }
};

}  // namespace farm::testing
