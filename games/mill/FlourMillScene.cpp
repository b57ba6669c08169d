/*
 * Builds the mill scene: pictures, touch boxes, animation clips and the components that play them.
 * BuildFlourMillScene makes the manager first, and each builder that takes it creates its objects
 * and stores handles to them there, which is how the game later finds its stones, grains, hopper
 * and order. The clips of the hopper, the product and the cow are written as sets: whatever a
 * reaction moves, the resting clip holds at its normal value, so a finished reaction leaves no
 * trace.
 */
#include "FlourMillScene.h"

#include <memory>
#include <string>

#include "Animator.h"
#include "Collider.h"
#include "FlourMillManager.h"
#include "GameCamera.h"
#include "GrainButton.h"
#include "HintHand.h"
#include "MascotBuilder.h"
#include "MillCow.h"
#include "MillHandle.h"
#include "MillNames.h"
#include "MillRabbit.h"
#include "MillStone.h"
#include "OrderBubble.h"
#include "RabbitClip.h"
#include "SceneParts.h"
#include "SpriteRenderer.h"
#include "WinConfetti.h"

namespace farm {

namespace {
using namespace millnames;

// Drawing order, back to front.
constexpr int kTable = -5, kMill = 2, kHopperGrain = 3, kStone = 5, kHandle = 6, kCow = 4, kRabbit = 5,
              kProduct = 7, kGrain = 8, kBubble = 20;

// Where things stand, in world units. Every touchable stays inside the 4:3 view (x within
// 7.2 of the centre) and clear of the home button (the top-left 2.5 units).
constexpr Vec2 kMillAt{0, 0.45f};
constexpr Vec2 kHopperAt{0, 2.55f};  // the grain's place in the hopper's mouth
constexpr float kHopperScale = 0.62f;
constexpr Vec2 kStones[] = {{-0.75f, 2.75f}, {0.8f, 2.6f}, {0.05f, 3.55f}};
// One picture per entry of kStones; BuildStones counts by kStones and reads both, so a new stone
// needs an entry in each.
constexpr const char* kStoneArt[] = {"mg6_stone1", "mg6_stone2", "mg6_stone1"};
constexpr Vec2 kProductAt{-2.75f, -2.05f};  // under the mill's spout
constexpr Vec3 kRabbitFeet{-5.5f, -4.1f, 0};
constexpr Vec2 kOrderAt{-3.8f, 1.65f};  // the ordered flour, in the middle of the order bubble
constexpr Vec2 kCowAt{5.55f, -2.45f};
constexpr Vec2 kTableAt{0.4f, -4.35f};
constexpr float kGrainY = -3.85f;
// The columns lie 2.5 apart and the touch boxes are 1.9 wide, which leaves 0.6 between neighbours.
constexpr float kGrainXs[] = {-2.1f, 0.4f, 2.9f};
// Each name serves as object name, table picture and hopper picture, and with the flour suffix as
// the order picture. BuildGrains counts by this list and needs an x in kGrainXs for each entry.
constexpr const char* kGrains[] = {"mg6_wheat", "mg6_rice", "mg6_corn"};
constexpr Vec2 kGrainTouch{1.9f, 1.9f};

std::shared_ptr<AnimationClip> Clip(float length, bool loop = false) {
    return std::make_shared<AnimationClip>(length, loop);
}

Object& BuildHandle(Scene& scene, FlourMillManager& manager) {
    Object& handle = scene.CreateObject(kHandleObject);
    handle.localPosition = kMillHandlePivot;
    handle.localRotation = MillHandle::kRestPose;
    BuildPicture(scene, kArmObject, "mg6_handle", {}, kHandle, &handle);
    // The knob's grip spins in the hand while the handle turns.
    BuildPicture(scene, kKnobObject, "mg6_knob", {0, -kMillArmLength}, kHandle + 1, &handle);
    // The arm from the hub to the knob, in the handle's own (arm-down) frame.
    handle.AddComponent<Collider>(
        Collider::Box({1.5f, kMillArmLength + 1.1f}, {0, -kMillArmLength / 2 - 0.2f}));

    // Holds the same three channels that the turning clip drives, so the knob stands straight and
    // at full size again once the turn stops.
    auto still = Clip(1, true);
    still->Rest(kKnobObject, Channel::RotationZ, 0)
        .Rest(kKnobObject, Channel::ScaleX, 1)
        .Rest(kKnobObject, Channel::ScaleY, 1);
    auto turning = Clip(0.5f, true);
    // A whole turn of 360 degrees per half-second loop ends where it began, so the repeat shows no
    // jump; the minus sign makes it clockwise.
    turning->Key(kKnobObject, Channel::RotationZ, 0, 0, Ease::Linear)
        .Key(kKnobObject, Channel::RotationZ, 0.5f, -360);
    turning->Swing(kKnobObject, Channel::ScaleX, 0.25f, 1, 1.08f)
        .Swing(kKnobObject, Channel::ScaleY, 0.25f, 1, 1.08f);
    auto& animator = handle.AddComponent<Animator>();
    animator.AddState(kHandleStill, still);
    animator.AddState(kHandleTurning, turning);

    auto& millHandle = handle.AddComponent<MillHandle>();
    millHandle.grind = {"mg6_grind"};
    millHandle.rotationRadius = kMillArmLength;
    millHandle.hint = &BuildHintHand(scene, {.name = kCrankHintObject, .mode = HintMode::Point});
    manager.millHandle = &millHandle;
    return handle;
}

void BuildMill(Scene& scene, FlourMillManager& manager) {
    BuildPicture(scene, kMillObject, "mg6_mill", kMillAt, kMill);
    Object& hopper = BuildPicture(scene, kHopperObject, "", kHopperAt, kHopperGrain);
    hopper.localScale = {kHopperScale, kHopperScale, 1};
    // The grain drops from 1.2 above its place, 3.75 to 2.55, in 0.3 s, flattened to 0.8 of its
    // height as it lands, and is back at full height by 0.45 s.
    auto fill = Clip(0.45f);
    fill->Keys("", Channel::PositionY,
               {{0, kHopperAt.y + 1.2f, Ease::In}, {0.3f, kHopperAt.y, Ease::OutBack}, {0.45f, kHopperAt.y}});
    fill->Keys("", Channel::ScaleY, {{0, kHopperScale}, {0.3f, kHopperScale * 0.8f}, {0.45f, kHopperScale}});
    auto rest = Clip(1, true);
    rest->Rest("", Channel::PositionY, kHopperAt.y).Rest("", Channel::ScaleY, kHopperScale);
    auto& animator = hopper.AddComponent<Animator>();
    animator.AddState(kStillState, rest);
    animator.AddState(kHopperFilling, fill);
    animator.AddTransition(kHopperFilling, kStillState, true);
    manager.hopper = hopper.GetComponent<SpriteRenderer>();
}

void BuildStones(Scene& scene, FlourMillManager& manager) {
    for (size_t i = 0; i < std::size(kStones); ++i) {
        // Names count from 1 and drawing orders run 5, 6, 7, so the upper stone, last in the list,
        // lies over the other two.
        Object& stone = BuildPicture(scene, kStonePrefix + std::to_string(i + 1), kStoneArt[i], kStones[i],
                                     kStone + static_cast<int>(i));
        stone.AddComponent<Collider>(Collider::Box({1.5f, 1.25f}));
        // A child of the stone at order 9, above all three stones; it stays off until the gone
        // clip switches it on.
        Object& puff = BuildPicture(scene, kPuffObject, "mg6_puff", {}, kStone + 4, &stone);
        puff.SetActive(false);
        // Lengths of 1.6, 1.9 and 2.2 s keep the stones from rocking in step.
        auto sit = Clip(1.6f + 0.3f * static_cast<float>(i), true);
        sit->Swing("", Channel::RotationZ, sit->length, -2, 2).Rest(kPuffObject, Channel::Active, 0);
        // The puff grows from 0.4 to 1.4 while fading out, and the last key switches it off at 0.5
        // s. No transition is set up out of this state.
        auto gone = Clip(0.5f);
        gone->Keys(kPuffObject, Channel::Active, {{0, 1, Ease::Step}, {0.5f, 0, Ease::Step}});
        gone->Keys(kPuffObject, {Channel::ScaleX, Channel::ScaleY}, {{0, 0.4f, Ease::Out}, {0.5f, 1.4f}});
        gone->Keys(kPuffObject, Channel::ColorA, {{0, 1}, {0.5f, 0}});
        gone->Rest("", Channel::RotationZ, 0);
        auto& animator = stone.AddComponent<Animator>();
        animator.AddState(kStoneStill, sit);
        animator.SetIdleLoop(kStoneStill);
        animator.AddState(kStoneGone, gone);
        auto& millStone = stone.AddComponent<MillStone>();
        millStone.knock = {"mg6_knock"};
        manager.stones.emplace_back(&stone);
    }
}

void BuildGrains(Scene& scene, FlourMillManager& manager) {
    BuildPicture(scene, kTableObject, "mg6_table", kTableAt, kTable);
    // One template for all three buttons; each shows its hint through a HintHand of its own.
    Object& hint =
        BuildHintHand(scene, {.name = kGrainHintObject, .fingertip = {0.1f, 0.2f}, .mode = HintMode::Tap});
    for (size_t i = 0; i < std::size(kGrains); ++i) {
        const Vec2 at{kGrainXs[i], kGrainY};
        Object& grain = BuildPicture(scene, kGrains[i], kGrains[i], at, kGrain);
        grain.AddComponent<Collider>(Collider::Box(kGrainTouch));
        auto idle = BreathingClip(1.9f + 0.25f * static_cast<float>(i), 0.03f);
        // The hop moves the height, so the idle clip has to hold it at the table line, or a hop
        // cut short could leave the grain hanging.
        idle->Rest("", Channel::PositionY, at.y);
        auto pick = Clip(0.45f);
        pick->Keys("", Channel::PositionY,
                   {{0, at.y, Ease::Out}, {0.18f, at.y + 0.45f, Ease::In}, {0.4f, at.y}});
        pick->Keys("", {Channel::ScaleX, Channel::ScaleY},
                   {{0, 1}, {0.18f, 1.12f}, {0.4f, 0.95f}, {0.45f, 1}});
        auto& animator = grain.AddComponent<Animator>();
        animator.AddState(kStandingState, idle);
        animator.SetIdleLoop(kStandingState);
        animator.AddState(kGrainPicked, pick);
        animator.AddTransition(kGrainPicked, kStandingState, true);
        auto& button = grain.AddComponent<GrainButton>();
        button.hint = &hint;
        button.hopperPicture = {kGrains[i]};
        button.select = {"mg6_select"};
        manager.grains.emplace_back(&button);
        // Every order is made from a grain that has a button, so OrderedGrain finds a match
        // whichever is drawn.
        manager.orderSprites.push_back({std::string(kGrains[i]) + kFlourSuffix});
    }
}

void BuildProduct(Scene& scene, FlourMillManager& manager) {
    Object& product = BuildPicture(scene, kProductObject, "", kProductAt, kProduct);
    auto rest = Clip(1, true);
    // Covers all that the two reactions move, turn or tint, so the display settles at normal size,
    // upright and in full colour.
    rest->Rest("", Channel::PositionY, kProductAt.y)
        .Rest("", Channel::ScaleX, 1)
        .Rest("", Channel::ScaleY, 1)
        .Rest("", Channel::RotationZ, 0)
        .Rest("", Channel::ColorR, 1)
        .Rest("", Channel::ColorG, 1)
        .Rest("", Channel::ColorB, 1);
    // The flour comes out of the spout, lands with a bounce and shines.
    auto finish = Clip(1.0f);
    // Both reactions last 1.0 s, as long as the manager waits before it takes the picture away;
    // change one and the other has to follow.
    finish->Keys(
        "", Channel::PositionY,
        {{0, kProductAt.y + 0.9f, Ease::In}, {0.3f, kProductAt.y, Ease::OutBack}, {1.0f, kProductAt.y}});
    finish->Keys("", {Channel::ScaleX, Channel::ScaleY}, {{0, 0.3f, Ease::OutBack}, {0.3f, 1.1f}, {0.6f, 1}});
    finish->Keys("", Channel::RotationZ, {{0.3f, 0}, {0.5f, 6}, {0.7f, -6}, {0.9f, 0}});
    // Not this one: the flour comes out grey and shakes.
    auto wrong = Clip(1.0f);
    wrong->Keys("", Channel::RotationZ,
                {{0, 0}, {0.1f, 10}, {0.25f, -10}, {0.4f, 8}, {0.55f, -8}, {0.7f, 0}});
    for (Channel c : {Channel::ColorR, Channel::ColorG, Channel::ColorB})
        wrong->Keys("", c, {{0, 0.55f}, {1.0f, 0.55f}});
    // Each reaction also pins the channels that only the other one moves, in case one follows the
    // other directly: height and size here, colour in the finish clip.
    wrong->Rest("", Channel::PositionY, kProductAt.y)
        .Rest("", Channel::ScaleX, 1)
        .Rest("", Channel::ScaleY, 1);
    finish->Rest("", Channel::ColorR, 1).Rest("", Channel::ColorG, 1).Rest("", Channel::ColorB, 1);
    auto& animator = product.AddComponent<Animator>();
    animator.AddState(kStillState, rest);
    animator.AddState(kProductFinish, finish);
    animator.AddState(kProductFalse, wrong);
    for (const char* state : {kProductFinish, kProductFalse})
        animator.AddTransition({state, kStillState, true, {}});
    manager.product = &product;
}

void BuildBubble(Scene& scene, FlourMillManager& manager) {
    const OrderBubble order = BuildOrderBubble(
        scene, {.name = kBubbleObject, .at = kOrderAt, .pictures = {kTaskObject}, .sortingOrder = kBubble});
    Object& bubble = *order.bubble;
    auto pulse = Clip(1.8f, true);
    pulse->Swing("", Channel::ScaleX, 1.8f, 1, 1.04f).Swing("", Channel::ScaleY, 1.8f, 1, 1.04f);
    Animator& breathing = bubble.AddComponent<Animator>();
    breathing.AddState(kBubbleIdle, pulse);
    breathing.SetIdleLoop(kBubbleIdle);
    manager.task = order.pictures[0]->GetComponent<SpriteRenderer>();
    manager.bubble = &bubble;
    bubble.SetActive(false);  // the first order opens it
}

void BuildRabbit(Scene& scene, FlourMillManager& manager) {
    Object& rabbit = BuildRabbitFigure(scene, kRabbitFeet, kRabbit);
    rabbit.GetComponent<Collider>()->enabled = false;  // the rabbit only watches
    auto& animator = rabbit.AddComponent<Animator>();
    animator.AddState(kMillRabbitIdle, RabbitClip(2.0f, true, "rabbit_idle").Breathe().Build());
    animator.SetIdleLoop(kMillRabbitIdle);
    animator.AddState(
        kMillRabbitHappy,
        RabbitClip(1.0f, false, "rabbit_happy").Hop(0, 1.0f, 0.7f).Sparkle(0.2f, 0.95f).Build());
    animator.AddState(kMillRabbitSad, RabbitClip(1.4f, false, "rabbit_sad").Droop(0, 1.4f).Build());
    // The win clip loops and, unlike the two reactions below, gets no transition back, so the
    // rabbit keeps hopping until the stage is left.
    animator.AddState(kMillRabbitWin,
                      RabbitClip(1.0f, true, "rabbit_win").Hop(0, 1.0f, 0.9f).Sparkle(0.05f, 0.95f).Build());
    animator.SetDefaultState(kMillRabbitIdle);
    for (const char* reaction : {kMillRabbitHappy, kMillRabbitSad})
        animator.AddTransition({reaction, kMillRabbitIdle, true, {}});
    manager.rabbit = &rabbit.AddComponent<MillRabbit>();
}

void BuildCow(Scene& scene) {
    Object& cow = BuildPicture(scene, kCowObject, "mg6_cow", kCowAt, kCow);
    cow.AddComponent<Collider>(Collider::Box({2.8f, 2.4f}));
    auto chew = Clip(2.4f, true);
    chew->Swing("", Channel::RotationZ, 2.4f, 0, 1.5f).Rest("", Channel::PositionY, kCowAt.y);
    chew->Rest("", Channel::ScaleX, 1).Rest("", Channel::ScaleY, 1);
    auto moo = Clip(1.2f);
    moo->Keys("", Channel::PositionY,
              {{0, kCowAt.y, Ease::Out}, {0.2f, kCowAt.y + 0.35f, Ease::In}, {0.4f, kCowAt.y}});
    moo->Keys("", Channel::RotationZ, {{0, 0}, {0.2f, 6}, {0.45f, -5}, {0.7f, 3}, {1.0f, 0}});
    // The squash peaks at 0.4 s, the moment the jump lands: 1.08 wide, 0.94 high.
    moo->Keys("", Channel::ScaleX, {{0, 1}, {0.4f, 1.08f}, {1.2f, 1}});
    moo->Keys("", Channel::ScaleY, {{0, 1}, {0.4f, 0.94f}, {1.2f, 1}});
    auto& animator = cow.AddComponent<Animator>();
    animator.AddState(kCowIdle, chew);
    animator.SetIdleLoop(kCowIdle);
    animator.AddState(kCowMoo, moo);
    animator.AddTransition(kCowMoo, kCowIdle, true);
    cow.AddComponent<MillCow>().moo = {"mg6_moo"};
}
}  // namespace

void BuildFlourMillScene(Scene& scene) {
    BuildGameCamera(scene);
    BuildPicture(scene, millnames::kBackgroundObject, "mg6_bg", {0, 0}, -10);

    // Comes before the builders because they fill its handles; these have to be in place when its
    // OnStart places the first order and looks for a stone.
    Object& managerObject = scene.CreateObject(millnames::kMillManagerObject);
    auto& manager = managerObject.AddComponent<FlourMillManager>();
    manager.rightSound = {"chime"};
    manager.wrongSound = {"hmhm"};
    manager.winSound = {"win"};
    manager.tapHint = &BuildHintHand(
        scene, {.name = millnames::kStoneHintObject, .fingertip = {0.1f, 0.1f}, .mode = HintMode::Tap});

    BuildMill(scene, manager);
    BuildHandle(scene, manager);
    BuildStones(scene, manager);
    BuildGrains(scene, manager);
    BuildProduct(scene, manager);
    BuildBubble(scene, manager);
    BuildRabbit(scene, manager);
    BuildCow(scene);
    manager.confetti = &BuildWinConfetti(scene);
}

}  // namespace farm
