#include "CowsScene.h"

#include <memory>
#include <string>

#include "Animator.h"
#include "Collider.h"
#include "CowWalker.h"
#include "CowsManager.h"
#include "CowsNames.h"
#include "FeedingHint.h"
#include "FlyingBale.h"
#include "GameCamera.h"
#include "HintHand.h"
#include "MascotBuilder.h"
#include "ProgressMarkers.h"
#include "RabbitClip.h"
#include "Rigidbody.h"
#include "SceneParts.h"
#include "SpriteRenderer.h"
#include "ThrowingRabbit.h"
#include "WinConfetti.h"

namespace farm {

namespace {
// The rabbit's reach, -7 to 5, is centred on the screen.
constexpr Vec2 kViewCentre{-1, 0};

// Drawing order. The rabbit's tap area sits on its root, which has no picture (order 0); the
// cows' areas lie wholly above it, so a press on the rabbit always reaches the rabbit.
constexpr int kBackgroundOrder = -10, kBoardOrder = -6, kMarkerOrder = -4;
constexpr int kHedgeOrder = 7, kRabbitOrder = 10, kBaleOrder = 12;

// Each lane's line is where its cows' centres walk. A cow's trigger sits on its back (local
// offset kBackY), so that at the lane's scale it meets the height a bale thrown into that lane
// falls to (-2, -1 and 0).
constexpr float kBackY = 0.45f;
constexpr float kLaneY[CowsManager::kLanes] = {-2.0f - kBackY * CowsManager::kLaneScale[0],
                                               -1.0f - kBackY* CowsManager::kLaneScale[1],
                                               0.0f - kBackY* CowsManager::kLaneScale[2]};
// The ends lie out of sight on every screen up to 21:9, behind the hedges.
constexpr float kRightEnd = kViewCentre.x + 12.8f, kLeftEnd = kViewCentre.x - 12.8f;
constexpr float kHedgeX = 13.1f, kHedgeY = -1.6f;
constexpr Vec2 kCowTrigger{2.4f, 1.0f};
constexpr Vec2 kHeadAt{-1.3f, 0.45f};

constexpr float kRabbitScale = 0.8f;
constexpr float kRabbitFeetY = -5.1f;
// Where the hint's fingertip takes the rabbit, from its feet: on its chest, within its tap area.
constexpr Vec2 kHintFingertip{0, 2.1f};
constexpr float kRabbitBodyAbove = 1.6f;  // the rabbit's pose picture's centre above its feet

constexpr float kBoardY = 4.45f, kSlotPitch = 1.3f;

std::shared_ptr<AnimationClip> Clip(float length, bool loop) {
    return std::make_shared<AnimationClip>(length, loop);
}

// What every cow state leaves as it found it: the head on the shoulder, the sparkle hidden.
void RestCow(AnimationClip& clip, const char* head) {
    clip.SpriteAt(cows::kHeadObject, 0, head);
    clip.Rest(cows::kHeadObject, Channel::PositionX, kHeadAt.x)
        .Rest(cows::kHeadObject, Channel::PositionY, kHeadAt.y)
        .Rest(cows::kHeadObject, Channel::RotationZ, 0)
        .Rest(cows::kJoyObject, Channel::Active, 0);
}

void AddCowStates(Animator& anim) {
    // Walking: the head nods at every step.
    auto walk = Clip(0.5f, true);
    walk->Key(cows::kHeadObject, Channel::PositionY, 0, kHeadAt.y)
        .Key(cows::kHeadObject, Channel::PositionY, 0.25f, kHeadAt.y - 0.08f)
        .Key(cows::kHeadObject, Channel::PositionY, 0.5f, kHeadAt.y);
    walk->Swing(cows::kHeadObject, Channel::RotationZ, 0.5f, 0, -4);
    RestCow(*walk, "mg7_cow_head");

    // Standing: looks about, slowly.
    auto idle = Clip(2.4f, true);
    idle->Key(cows::kHeadObject, Channel::RotationZ, 0, 0)
        .Key(cows::kHeadObject, Channel::RotationZ, 0.8f, 7)
        .Key(cows::kHeadObject, Channel::RotationZ, 1.6f, -3)
        .Key(cows::kHeadObject, Channel::RotationZ, 2.4f, 0);
    RestCow(*idle, "mg7_cow_head");

    // Eating: the head dips to the bale and chews, happy, with a twinkle over it.
    auto eat = Clip(1.5f, false);
    eat->Key(cows::kHeadObject, Channel::PositionY, 0, kHeadAt.y, Ease::Out)
        .Key(cows::kHeadObject, Channel::PositionY, 0.2f, kHeadAt.y - 0.3f)
        .Key(cows::kHeadObject, Channel::PositionY, 0.45f, kHeadAt.y - 0.2f)
        .Key(cows::kHeadObject, Channel::PositionY, 0.7f, kHeadAt.y - 0.3f)
        .Key(cows::kHeadObject, Channel::PositionY, 0.95f, kHeadAt.y - 0.2f)
        .Key(cows::kHeadObject, Channel::PositionY, 1.2f, kHeadAt.y - 0.3f)
        .Key(cows::kHeadObject, Channel::PositionY, 1.5f, kHeadAt.y);
    eat->Key(cows::kHeadObject, Channel::RotationZ, 0, 0, Ease::Out)
        .Key(cows::kHeadObject, Channel::RotationZ, 0.2f, 12)
        .Key(cows::kHeadObject, Channel::RotationZ, 1.3f, 12)
        .Key(cows::kHeadObject, Channel::RotationZ, 1.5f, 0);
    eat->Key(cows::kJoyObject, Channel::Active, 0, 1, Ease::Step)
        .Key(cows::kJoyObject, Channel::Active, 1.4f, 0, Ease::Step);
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
        eat->Key(cows::kJoyObject, axis, 0, 0.3f, Ease::OutBack)
            .Key(cows::kJoyObject, axis, 0.35f, 1)
            .Key(cows::kJoyObject, axis, 1.4f, 0.6f);
    eat->Key(cows::kJoyObject, Channel::PositionY, 0, 1.0f, Ease::Out)
        .Key(cows::kJoyObject, Channel::PositionY, 1.4f, 1.7f);
    RestCow(*eat, "mg7_cow_head_munch");

    // Hungry at having waited: the head lifts for a long "moo?", swings a little, and settles
    // with a contented nod; the cow then ambles off, as easy as ever.
    auto hungry = Clip(1.5f, false);
    hungry->Key(cows::kHeadObject, Channel::RotationZ, 0, 0, Ease::Out)
        .Key(cows::kHeadObject, Channel::RotationZ, 0.25f, -16)
        .Key(cows::kHeadObject, Channel::RotationZ, 0.9f, -12)
        .Key(cows::kHeadObject, Channel::RotationZ, 1.15f, 4)
        .Key(cows::kHeadObject, Channel::RotationZ, 1.5f, 0);
    hungry->Key(cows::kHeadObject, Channel::PositionY, 0, kHeadAt.y, Ease::Out)
        .Key(cows::kHeadObject, Channel::PositionY, 0.25f, kHeadAt.y + 0.15f)
        .Key(cows::kHeadObject, Channel::PositionY, 0.9f, kHeadAt.y + 0.12f)
        .Key(cows::kHeadObject, Channel::PositionY, 1.5f, kHeadAt.y);
    RestCow(*hungry, "mg7_cow_head");

    anim.AddState(cows::kCowIdleState, idle);
    anim.AddState(cows::kCowWalkState, walk);
    anim.AddState(cows::kCowEatState, eat);
    anim.AddState(cows::kCowHungryState, hungry);
    anim.SetDefaultState(cows::kCowIdleState);
    anim.SetIdleLoop(cows::kCowIdleState);  // a walking cow walks on, left alone or not
}

Object& BuildCowTemplate(Scene& scene) {
    Object& cow = scene.CreateTemplate(cows::kCowTemplate);
    cow.tag = cows::kCowTag;
    cow.AddComponent<SpriteRenderer>("mg7_cow", CowsManager::kLaneOrder[0]);
    BuildPicture(scene, cows::kHeadObject, "mg7_cow_head", kHeadAt, CowsManager::kLaneOrder[0], &cow);
    Object& joy =
        BuildPicture(scene, cows::kJoyObject, "sparkle", {kHeadAt.x, 1.0f}, CowsManager::kLaneOrder[0], &cow);
    joy.SetActive(false);
    auto& body = cow.AddComponent<Rigidbody>();
    body.gravityScale = 0;  // it walks along its lane, driven only by its velocity
    AddCowStates(cow.AddComponent<Animator>());
    cow.AddComponent<Collider>(Collider::Box(kCowTrigger, {0, kBackY}, true));
    auto& walker = cow.AddComponent<CowWalker>();
    walker.eat = {"mg7_munch"};
    walker.hungryMoo = {"mg7_moo"};
    return cow;
}

// Lane 1 in front; each lane's object is named by its number, its right end first.
void BuildLanes(Scene& scene, CowsManager& manager) {
    for (int i = 0; i < CowsManager::kLanes; ++i) {
        Object& lane = scene.CreateObject(std::to_string(i + 1));
        lane.localPosition = {0, kLaneY[i], 0};
        scene.CreateObject(cows::kLaneRightEnd, &lane).localPosition = {kRightEnd, 0, 0};
        scene.CreateObject(cows::kLaneLeftEnd, &lane).localPosition = {kLeftEnd, 0, 0};
        manager.lanes.emplace_back(&lane);
    }
    // Where the cows come and go, on a screen wide enough to see that far.
    BuildPicture(scene, cows::kHedgeRight, "mg7_hedge", {kViewCentre.x + kHedgeX, kHedgeY}, kHedgeOrder);
    Object& left =
        BuildPicture(scene, cows::kHedgeLeft, "mg7_hedge", {kViewCentre.x - kHedgeX, kHedgeY}, kHedgeOrder);
    left.localRotation = Quat::Euler(0, 180, 0);
}

// The board and its row of stars, one for each cow to feed; the manager clears the next badge
// as a cow is fed and its star pops in.
void BuildMarkers(Scene& scene, CowsManager& manager) {
    BuildPicture(scene, cows::kBoardObject, "mg7_board", {kViewCentre.x, kBoardY}, kBoardOrder);
    ProgressMarkers& progress = BuildProgressMarkers(scene, {.count = CowsManager::kFeedsToWin,
                                                             .at = {kViewCentre.x, kBoardY},
                                                             .spacing = kSlotPitch,
                                                             .scale = 1.1f,
                                                             .sortingOrder = kMarkerOrder,
                                                             .markerPrefix = cows::kMarkerPrefix,
                                                             .starName = cows::kMarkerDoneObject,
                                                             .emptyState = cows::kMarkerOpenState,
                                                             .earnState = cows::kMarkerDoneState});
    manager.targetPoints = progress.markers;
}

Object& BuildBaleTemplate(Scene& scene) {
    Object& bale = scene.CreateTemplate(cows::kBaleTemplate);
    bale.tag = cows::kBaleTag;
    bale.AddComponent<SpriteRenderer>("mg7_bale", kBaleOrder);
    bale.AddComponent<Collider>(Collider::Box({1.0f, 0.8f}));
    bale.AddComponent<FlyingBale>().miss = {"mg7_hay_land"};
    return bale;
}

// The idle hint: a glove whose fingertip presses on the rabbit's chest (high enough for all of
// the glove to stay above the bottom of the screen), and the bale it shows flying once it lets
// go. The glove presses and springs about its fingertip.
Object& BuildFingerTemplate(Scene& scene) {
    Object& hint = scene.CreateTemplate(cows::kFingerTemplate);
    Object& glove = scene.CreateTemplate("Glove", &hint);
    glove.localPosition = kHintFingertip;
    BuildPicture(scene, "Hand", "hint_hand", kFingertipToCentre, kHintOrder, &glove);
    Object& bale = BuildPicture(scene, "HintBale", "mg7_bale", {0, 0}, kBaleOrder, &hint);
    bale.SetActive(false);
    // A see-through rabbit rides under the glove from the take to the let-go: this is carried.
    Object& carried = BuildPicture(scene, "HintRabbit", "rabbit_happy", {0, kRabbitBodyAbove * kRabbitScale},
                                   kHintOrder - 1, &hint);
    carried.localScale = {kRabbitScale, kRabbitScale, 1};
    carried.GetComponent<SpriteRenderer>()->color.a = 0.55f;
    carried.SetActive(false);
    auto& feed = hint.AddComponent<FeedingHint>();
    feed.glove = &glove;
    feed.ghostBale = &bale;
    feed.ghostRabbit = &carried;
    return hint;
}

ThrowingRabbit& BuildRabbit(Scene& scene) {
    Object& rabbit = BuildRabbitFigure(scene, {kViewCentre.x, kRabbitFeetY, 0}, kRabbitOrder);
    rabbit.localScale = {kRabbitScale, kRabbitScale, 1};
    // A trigger: a bale landing by it, or a cow, must not push it about.
    rabbit.GetComponent<Collider>()->isTrigger = true;
    auto& body = rabbit.AddComponent<Rigidbody>();
    body.gravityScale = 0;

    auto& anim = rabbit.AddComponent<Animator>();
    anim.AddState(cows::kRabbitIdleState, RabbitClip(2.0f, true, "rabbit_idle").Breathe().Build());
    anim.AddState(
        cows::kRabbitThrowState,
        RabbitClip(0.7f, false, "rabbit_throw").Crouch(0, 0.35f, 0.12f).Hop(0.35f, 0.35f, 0.25f).Build());
    anim.AddState(cows::kRabbitHeldState,
                  RabbitClip(0.6f, true, "rabbit_happy").Bob(0, 0.6f, 2, 0.12f).Build());
    anim.AddState(cows::kRabbitWinState,
                  RabbitClip(1.0f, true, "rabbit_win").Hop(0, 1.0f, 0.9f).Sparkle(0.05f, 0.95f).Build());
    anim.SetDefaultState(cows::kRabbitIdleState);
    anim.SetIdleLoop(cows::kRabbitIdleState);
    anim.AddTransition(cows::kRabbitThrowState, cows::kRabbitIdleState, true);

    auto& movement = rabbit.AddComponent<ThrowingRabbit>();
    movement.bale = &BuildBaleTemplate(scene);
    movement.finger = &BuildFingerTemplate(scene);
    movement.pick = {"pop"};
    movement.toss = {"mg7_toss"};
    return movement;
}
}  // namespace

void BuildCowsScene(Scene& scene) {
    BuildGameCamera(scene, kViewCentre);
    BuildPicture(scene, "Background", "mg7_pasture_bg", {kViewCentre.x, 0}, kBackgroundOrder);

    Object& managerObject = scene.CreateObject(cows::kManagerObject);
    CowsManager& manager = managerObject.AddComponent<CowsManager>();
    manager.cowTemplate = &BuildCowTemplate(scene);
    manager.win = {"win"};
    BuildLanes(scene, manager);
    BuildMarkers(scene, manager);
    manager.rabbit = &BuildRabbit(scene);
    manager.confetti = &BuildWinConfetti(scene, kViewCentre);
}

}  // namespace farm
