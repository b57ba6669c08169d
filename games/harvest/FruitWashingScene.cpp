#include "FruitWashingScene.h"

#include <memory>
#include <string>

#include "Animator.h"
#include "CarryingRabbit.h"
#include "CarryingRabbitBuilder.h"
#include "CartWater.h"
#include "Collider.h"
#include "DirtyFruit.h"
#include "FruitWashingManager.h"
#include "GameCamera.h"
#include "HarvestNames.h"
#include "HintHand.h"
#include "RabbitClip.h"
#include "Rigidbody.h"
#include "SceneParts.h"
#include "SpriteRenderer.h"
#include "WashingCart.h"
#include "WaterTap.h"
#include "WinConfetti.h"

namespace farm {

namespace {
// The yard, in world units: the rabbit on the left, the cart on the stone patch, the tap
// standing behind the cart's left end with its spout over the tub.
constexpr Vec3 kRabbitFeet{-6.9f, -3.8f};
constexpr Vec2 kPutDown{-4.4f, -3.9f};  // where the rabbit sets a dirty fruit down
constexpr Vec3 kCartAt{1.0f, -2.9f};
// The drop point, relative to the cart: high in the tub, so that the dirt shows above the
// tub's front wall.
constexpr Vec3 kDropOnCart{0, 1.1f};
constexpr float kPoolHeight = 0.95f;  // the water surface in the tub, above the cart's centre
constexpr Vec3 kMaskAt{0, -0.1f};     // the tub's front wall
constexpr Vec2 kSpoutOnTap{0.55f, -0.35f};
constexpr float kFall = 1.05f;  // from the spout down to the water
constexpr Vec3 kTapAt{kCartAt.x - 1.6f - kSpoutOnTap.x, kCartAt.y + kPoolHeight + kFall - kSpoutOnTap.y};
constexpr Vec2 kTapGloveOffWheel{0.66f, -0.44f};  // beside the wheel, inside its tap area
constexpr float kOffStage = -6;                   // how far left the rabbit walks to fetch the next fruit
constexpr float kFruitScale = 1.4f;               // the fruit art is small for a child's finger
constexpr int kFruitOrder = 3;                    // as DirtyFruit draws a resting fruit

constexpr Vec2 HoldRelative(Vec2 world) {
    return {world.x - kRabbitFeet.x, world.y - kRabbitFeet.y};
}

// The dirt sits on each fruit's upper half, which shows above the tub's wall.
struct FruitKind {
    const char* sprite;
    Vec3 dirt[3];
};
constexpr FruitKind kFruits[] = {
    {"apple", {{-0.25f, 0.1f}, {0.22f, 0.25f}, {0.05f, -0.05f}}},
    {"mango", {{-0.28f, 0.05f}, {0.25f, 0.2f}, {0, 0.3f}}},
    {"mangosteen", {{0.22f, 0.05f}, {-0.25f, 0.1f}, {0, 0.28f}}},
};

// ---- the rabbit ---------------------------------------------------------------------------

std::shared_ptr<const AnimationClip> ComingIn() {
    return RabbitClip(2.9f, false, "rabbit_walk1")
        .Walk(0, 1.8f, 6, kOffStage, 0)
        .PoseAt(1.8f, "rabbit_idle")
        .HoldAt(1.8f, RabbitClip::kHold)
        .HoldAt(2.4f, HoldRelative(kPutDown))
        .Crouch(1.8f, 0.8f, 0.12f)
        .Event(2.45f, kPutFruitDownOp)
        .PoseAt(2.45f, "rabbit_happy")
        .HoldAt(2.9f, RabbitClip::kHold)
        .Build();
}

// Cheers with the clean fruit, takes it off stage, comes back with the next one and puts it
// down. The swap happens off stage, and the fruit is put down well after it: the hold must be
// found empty after the last fruit, once the destroyed one is really gone. The fruit is put
// down about 4 s after the child's last scrub, before the rabbit would doze off.
std::shared_ptr<const AnimationClip> HandingBack() {
    return RabbitClip(3.5f, false, "rabbit_happy")
        .Hop(0, 0.9f, 0.6f)
        .Sparkle(0.2f, 0.9f)
        .Walk(0.95f, 0.75f, 3, 0, kOffStage)
        .Event(1.75f, kChangeRoundOp)
        .Walk(1.8f, 0.8f, 3, kOffStage, 0)
        .PoseAt(2.6f, "rabbit_idle")
        .HoldAt(2.6f, RabbitClip::kHold)
        .HoldAt(3.0f, HoldRelative(kPutDown))
        .Crouch(2.6f, 0.8f, 0.12f)
        .Event(3.05f, kPutFruitDownOp)
        .PoseAt(3.05f, "rabbit_happy")
        .HoldAt(3.5f, RabbitClip::kHold)
        .Build();
}

Object& BuildRabbit(Scene& scene) {
    Object& rabbit = BuildCarryingRabbit(scene, kRabbitFeet, 1);
    auto& animator = *rabbit.GetComponent<Animator>();
    animator.AddState(kRabbitComingInState, ComingIn());
    animator.AddState(kRabbitHandingBackState, HandingBack());
    for (const char* settles : {kRabbitComingInState, kRabbitHandingBackState})
        animator.AddTransition({settles, kRabbitIdleState, true, {}});
    // The rabbit works for whichever washing stage is on: a fruit it puts down starts the
    // stage's idle count again, each fruit it takes back is the next round, and empty paws at
    // the end mean the last one is back.
    auto& manager = *rabbit.GetComponent<CarryingRabbit>();
    manager.onPutDown = [] {
        if (FruitWashingManager* stage = FruitWashingManager::instance.get()) stage->RestartIdle();
    };
    manager.onChangeRound = [] {
        if (FruitWashingManager* stage = FruitWashingManager::instance.get()) stage->ChangeRound();
    };
    manager.onHandsEmpty = [] {
        if (FruitWashingManager* stage = FruitWashingManager::instance.get()) stage->Win();
    };
    return rabbit;
}

// ---- the fruit ----------------------------------------------------------------------------

// From the cart to the rabbit's paws in a happy arc. At its very end the fruit is handed
// over: GoBack puts it under the hold, and the last key places it there exactly.
std::shared_ptr<const AnimationClip> BackToBasket() {
    constexpr float kFlight = 0.9f, kLength = 1.0f, k = kFruitScale;
    const Vec2 from{kCartAt.x + kDropOnCart.x, kCartAt.y + kDropOnCart.y};
    const Vec2 to{kRabbitFeet.x + RabbitClip::kHold.x, kRabbitFeet.y + RabbitClip::kHold.y};
    auto clip = std::make_shared<AnimationClip>(kLength, false);
    clip->Keys("", Channel::PositionX, {{0, from.x, Ease::InOut}, {kFlight, to.x, Ease::Step}, {kLength, 0}});
    clip->Keys("", Channel::PositionY,
               {{0, from.y, Ease::Out},
                {kFlight * 0.45f, from.y + 2.2f, Ease::In},
                {kFlight, to.y, Ease::Step},
                {kLength, 0}});
    clip->Keys("", Channel::ScaleY, {{0, k}, {0.1f, 0.8f * k}, {0.25f, 1.15f * k}, {kFlight, k}});
    clip->Keys("", Channel::ScaleX, {{0, k}, {0.1f, 1.2f * k}, {0.25f, 0.9f * k}, {kFlight, k}});
    clip->Keys("", Channel::RotationZ, {{0.1f, 0, Ease::InOut}, {kFlight, 360}});
    clip->Event(kLength, kGoBackOp);
    return clip;
}

Object& BuildFruitTemplate(Scene& scene, const FruitKind& kind) {
    Object& fruit = scene.CreateTemplate(kind.sprite);
    fruit.localScale = {kFruitScale, kFruitScale, 1};
    auto& picture = fruit.AddComponent<SpriteRenderer>(kind.sprite, kFruitOrder);
    picture.maskInteraction = MaskInteraction::VisibleOutsideMask;
    auto& washing = fruit.AddComponent<DirtyFruit>();
    for (int i = 0; i < 3; ++i) {
        Object& dirt = scene.CreateTemplate("Dirt" + std::to_string(i + 1), &fruit);
        dirt.localPosition = kind.dirt[i];
        dirt.localScale = {0.45f, 0.45f, 1};
        auto& spot = dirt.AddComponent<SpriteRenderer>("dirt_" + std::to_string(i + 1), kFruitOrder + 1);
        spot.maskInteraction = MaskInteraction::VisibleOutsideMask;
        washing.dirts.emplace_back(&spot);
    }
    fruit.AddComponent<Collider>(Collider::Circle(0.6f, {}, true));
    fruit.AddComponent<Rigidbody>().isKinematic = true;
    auto& animator = fruit.AddComponent<Animator>();
    animator.AddState(kFruitRestingState, std::make_shared<AnimationClip>(0, false));
    animator.AddState(kFruitReturnState, BackToBasket());
    animator.enabled = false;  // a fruit moves by itself only once it is clean
    return fruit;
}

// ---- the cart, the water and the tap ------------------------------------------------------

void RestCart(AnimationClip& clip) {
    clip.Rest("Body", Channel::RotationZ, 0)
        .Rest("Body", Channel::PositionX, 0)
        .Rest("Body", Channel::ScaleY, 1)
        .Rest("Body/Foam", Channel::Active, 0);
}

std::shared_ptr<const AnimationClip> CartStill() {
    auto clip = std::make_shared<AnimationClip>(1, true);
    RestCart(*clip);
    return clip;
}

// One wobble of the cart under the scrubbing hand, foaming, with its scrubbing sound.
std::shared_ptr<const AnimationClip> CartShake() {
    auto clip = std::make_shared<AnimationClip>(0.4f, true);
    clip->Keys("Body", Channel::RotationZ, {{0, 0}, {0.1f, 2.5f}, {0.3f, -2.5f}, {0.4f, 0}});
    clip->Keys("Body", Channel::PositionX, {{0, 0}, {0.1f, 0.06f}, {0.3f, -0.06f}, {0.4f, 0}});
    clip->Swing("Body", Channel::ScaleY, 0.4f, 1, 0.97f);
    clip->Key("Body/Foam", Channel::Active, 0, 1, Ease::Step);
    clip->Keys("Body/Foam", {Channel::ScaleX, Channel::ScaleY}, {{0, 0.9f}, {0.2f, 1.1f}, {0.4f, 0.9f}});
    clip->Event(0, kPlaySfxOp);
    RestCart(*clip);
    return clip;
}

// The cart settles once the hand stops, and the scrubbing sound with it.
std::shared_ptr<const AnimationClip> CartSettle() {
    auto clip = std::make_shared<AnimationClip>(0.25f, false);
    clip->Keys("Body", Channel::RotationZ, {{0, 0}, {0.1f, 1.2f, Ease::OutBack}, {0.25f, 0}});
    clip->Event(0.25f, kStopSfxOp);
    RestCart(*clip);
    return clip;
}

void AddCartStates(Animator& animator) {
    animator.AddState(kCartStillState, CartStill());
    animator.AddState(kCartShakeState, CartShake());
    animator.AddState(kCartSettleState, CartSettle());
    animator.SetBool(kCartShakeFlag, false);
    animator.AddTransition({kCartStillState, kCartShakeState, false, {{kCartShakeFlag, true}}});
    animator.AddTransition({kCartSettleState, kCartShakeState, false, {{kCartShakeFlag, true}}});
    animator.AddTransition({kCartShakeState, kCartSettleState, true, {{kCartShakeFlag, false}}});
    animator.AddTransition(kCartSettleState, kCartStillState, true);
}

void RestWater(AnimationClip& clip) {
    clip.Rest("Stream", Channel::Active, 0)
        .Rest("Stream", Channel::ScaleY, 1)
        .Rest("Pool", Channel::Active, 1)
        .Rest("Pool", Channel::ScaleX, 1)
        .Rest("Pool", Channel::ScaleY, 1);
}

std::shared_ptr<const AnimationClip> WaterEmpty() {
    auto clip = std::make_shared<AnimationClip>(0, false);
    clip->Key("Pool", Channel::Active, 0, 0, Ease::Step);
    RestWater(*clip);
    return clip;
}

// The stream runs from the tap and the pool spreads in the tub; once full, the cart may be used.
std::shared_ptr<const AnimationClip> WaterFilling() {
    auto clip = std::make_shared<AnimationClip>(2.0f, false);
    clip->Keys("Stream", Channel::Active, {{0, 1, Ease::Step}, {1.8f, 0, Ease::Step}});
    clip->Keys("Stream", Channel::ScaleY, {{0, 0.1f, Ease::Out}, {0.25f, 1}, {1.6f, 1}, {1.8f, 0.1f}});
    clip->Keys("Pool", Channel::Active, {{0, 0, Ease::Step}, {0.25f, 1, Ease::Step}});
    clip->Keys("Pool", Channel::ScaleX, {{0.25f, 0.2f}, {1.7f, 1.04f, Ease::OutBack}, {2.0f, 1}});
    clip->Keys("Pool", Channel::ScaleY, {{0.25f, 0.3f}, {1.7f, 1.1f, Ease::OutBack}, {2.0f, 1}});
    clip->Event(0.05f, kPlaySfxOp).Event(2.0f, kEnableCartOp);
    RestWater(*clip);
    return clip;
}

std::shared_ptr<const AnimationClip> WaterRipple() {
    auto clip = std::make_shared<AnimationClip>(2.0f, true);
    clip->Swing("Pool", Channel::ScaleX, 2.0f, 1, 1.02f);
    RestWater(*clip);
    return clip;
}

Object& BuildWater(Scene& scene, Object& cartBody) {
    Object& water = scene.CreateObject(kWaterObject, &cartBody);
    water.localPosition = {0, kPoolHeight};
    BuildPicture(scene, "Pool", "water_pool", {}, 2, &water).SetActive(false);
    // The stream hangs from the spout and stretches down to the water.
    Object& stream = scene.CreateObject("Stream", &water);
    stream.localPosition = {kTapAt.x + kSpoutOnTap.x - kCartAt.x, kFall};
    BuildPicture(scene, "Fall", "water", {0, -kFall / 2}, 6, &stream).GetComponent<SpriteRenderer>()->size = {
        0.5f, kFall + 0.1f};
    stream.SetActive(false);

    water.AddComponent<CartWater>().runningSound = AudioClip{"water_run"};
    auto& animator = water.AddComponent<Animator>();
    animator.AddState(kWaterEmptyState, WaterEmpty());
    animator.AddState(kWaterFillState, WaterFilling());
    animator.AddState(kWaterFullState, WaterRipple());
    animator.AddTransition(kWaterFillState, kWaterFullState, true);
    return water;
}

// The scrubbing hint: the glove rubs to and fro over the fruit on the cart.
std::shared_ptr<const AnimationClip> HintSwipe() {
    auto clip = std::make_shared<AnimationClip>(1.2f, true);
    clip->Swing("", Channel::PositionX, 1.2f, -0.9f, 0.9f);
    clip->Swing("", Channel::RotationZ, 1.2f, 8, -8);
    return clip;
}

WashingCart& BuildCart(Scene& scene, Object& swipeHint, Object*& cartBody) {
    Object& cart = scene.CreateObject(kCartObject);
    cart.tag = kCartTag;
    cart.localPosition = kCartAt;
    scene.CreateObject(kDropPointObject, &cart).localPosition = kDropOnCart;  // must stay the first child
    Object& body = scene.CreateObject("Body", &cart);
    BuildPicture(scene, "Tub", "cart", {}, 1, &body);
    Object& wall = scene.CreateObject("Wall", &body);
    wall.localPosition = kMaskAt;
    wall.AddComponent<SpriteMask>("cart_mask");
    Object& fruitPoint = scene.CreateObject(kFruitPointObject, &body);
    // The foam rises behind the fruit, around it, and leaves the dirt in sight.
    BuildPicture(scene, "Foam", "bubbles", {0, kPoolHeight + 0.25f}, kFruitOrder - 1, &body).SetActive(false);
    Object& hintPoint = scene.CreateObject(kHintPointObject, &cart);
    hintPoint.localPosition = kDropOnCart;

    auto& collider = cart.AddComponent<Collider>(Collider::Box({5.0f, 3.4f}));
    collider.enabled = false;  // opened by the water once it is full
    AddCartStates(cart.AddComponent<Animator>());
    auto& manager = cart.AddComponent<WashingCart>();
    manager.fruitPoint = &fruitPoint;
    manager.hintPoint = &hintPoint;
    manager.swipeHint = &swipeHint;
    manager.scrubSound = AudioClip{"scrub"};
    manager.splash = AudioClip{"splash"};
    manager.rattle = AudioClip{"cart_shake"};
    manager.clean = AudioClip{"sparkle"};
    cartBody = &body;
    return manager;
}

// The tap answers on its wheel, on top of the post.
void BuildTap(Scene& scene, Animator& water, Object& tapHint) {
    constexpr Vec2 kWheel{-0.22f, 0.98f};
    Object& tap = BuildPicture(scene, kTapObject, "tap", kTapAt.xy(), 0);
    tap.AddComponent<Collider>(Collider::Box({1.6f, 1.5f}, kWheel));
    Object& hintPoint = scene.CreateObject(kHintPointObject, &tap);
    hintPoint.localPosition = kWheel;
    auto& waterTap = tap.AddComponent<WaterTap>();
    waterTap.water = &water;
    waterTap.tapHint = &tapHint;
    waterTap.hintPoint = &hintPoint;
}
}  // namespace

void BuildFruitWashingScene(Scene& scene) {
    BuildGameCamera(scene);
    BuildPicture(scene, "Background", "wash_bg", {0, 0}, -10);
    BuildPicture(scene, "Soap", "soap", {5.6f, -4.3f}, 0);
    // The rabbit comes first: it takes its animator when the scene starts, before the stage
    // manager sends it walking in.
    Object& rabbit = BuildRabbit(scene);

    Object& swipeHint = BuildHintHand(scene, {.name = kSwipeHintObject, .motion = HintSwipe()});
    // The tap's glove points at the wheel from beside it, below and to the right, away from the
    // post, so that the wheel it means stays in sight; its press leans in towards the wheel.
    Object& tapHint =
        BuildHintHand(scene, {.name = kTapHintObject, .fingertip = kTapGloveOffWheel, .mode = HintMode::Tap});
    Object* cartBody = nullptr;
    BuildCart(scene, swipeHint, cartBody);
    Object& water = BuildWater(scene, *cartBody);
    BuildTap(scene, *water.GetComponent<Animator>(), tapHint);

    auto& stage = scene.CreateObject(kFruitWashingManagerObject).AddComponent<FruitWashingManager>();
    for (const FruitKind& kind : kFruits) stage.fruits.emplace_back(&BuildFruitTemplate(scene, kind));
    stage.fruitHold = rabbit.Find("Figure/Hold");
    stage.confetti = &BuildWinConfetti(scene, {}, 60);
    stage.win = AudioClip{"win"};
    stage.carryHint = &BuildHintHand(scene, {.name = kCarryHintObject, .mode = HintMode::Travel});
    stage.cart = scene.FindObject(kCartObject);
    stage.dropPoint = scene.FindObject(kDropPointObject);
}

}  // namespace farm
