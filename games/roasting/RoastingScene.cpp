/*
 * Builds the whole scene in code and hands the manager handles to the parts it drives. One list of
 * ingredient keys feeds the tray, the flights to the grill, the grill pictures, the jumps, the
 * shelf and the closing platter, so index and name link the parts. Animator states are stored
 * under names the manager later puts together from key and stage. The grill has to be built before
 * the fan, which attaches animators to the food and the smoke. The rabbit, shelf and closing view
 * stay outside the game object, so they do not vanish with it.
 */
#include "RoastingScene.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Animator.h"
#include "Collider.h"
#include "CustomerRabbit.h"
#include "FanButton.h"
#include "GameCamera.h"
#include "GrillEffects.h"
#include "HintHand.h"
#include "MascotBuilder.h"
#include "OrderBubble.h"
#include "RabbitClip.h"
#include "RawIngredient.h"
#include "RoastingManager.h"
#include "RoastingNames.h"
#include "SceneParts.h"
#include "SpriteRenderer.h"
#include "WinConfetti.h"

namespace farm {

namespace {
// Drawing order, back to front.
constexpr int kShelf = 2, kDisplay = 3, kRabbit = 5, kGrill = 6, kSmoke = 7, kFood = 8, kWind = 9, kFan = 10,
              kTray = 11, kSkewer = 12, kMoving = 14, kBubble = 20, kJumper = 30, kEnding = 40;

// Where things stand, in world units; every touchable stays inside the 4:3 view (14.4 wide).
constexpr Vec3 kRabbitFeet{-5.5f, -2.3f, 0};
constexpr Vec2 kBubbleAt{-3.9f, 2.65f};
constexpr Vec2 kGrillAt{0.6f, -0.7f};
constexpr Vec2 kFoodAt{0.6f, 0.25f};  // on the grate
constexpr Vec2 kSmokeAt{0.5f, 2.2f};
constexpr Vec2 kFanAt{4.5f, 0.2f};
constexpr Vec2 kWindAt{2.95f, 0.55f};
constexpr Vec2 kTrayAt{0, -4.55f};
constexpr float kSkewerY = -3.25f, kSkewerGap = 1.9f;
constexpr Vec2 kShelfAt{4.3f, 3.55f};
// Relative to the shelf, its parent, and not to the world.
constexpr Vec2 kShelfStandAt{0, -1.83f};  // its top under the plank, its feet in the grass
constexpr float kDisplayGap = 1.35f, kDisplayScale = 0.44f, kDisplayDegrees = 10;
constexpr Vec2 kSkewerTouch{1.6f, 2.9f};
constexpr Vec2 kFanTouch{2.3f, 3.0f};

// The order fixes the place from left to right on the tray, the shelf and the platter. A new key
// needs its tray picture and the three stage pictures, and the rows spread themselves around the
// middle.
const std::vector<std::string> kKeys = {roasting::kCorn, roasting::kFish, roasting::kSausage,
                                        roasting::kMushroom};

std::shared_ptr<AnimationClip> Clip(float length, bool loop = false) {
    return std::make_shared<AnimationClip>(length, loop);
}

// World position in a row centred on x = 0. Four keys with a gap of 1.9 start at -1.9 * 3 / 2 =
// -2.85 and go on to -0.95, 0.95 and 2.85.
Vec2 SkewerAt(size_t i) {
    const float first = -kSkewerGap * static_cast<float>(kKeys.size() - 1) / 2;
    return {first + kSkewerGap * static_cast<float>(i), kSkewerY};
}

// The same centring, but relative to the shelf: x is -2.025, -0.675, 0.675 and 2.025.
Vec2 DisplayAt(size_t i) {
    const float first = -kDisplayGap * static_cast<float>(kKeys.size() - 1) / 2;
    return {first + kDisplayGap * static_cast<float>(i), 0.22f};
}

SpriteRenderer& Picture(Scene& scene, const std::string& name, const std::string& sprite, Vec2 at, int order,
                        Object* parent, bool shown = true) {
    SpriteRenderer& r = *BuildPicture(scene, name, sprite, at, order, parent).GetComponent<SpriteRenderer>();
    // Only the renderer is switched off, not the object, since the manager shows and hides these
    // pictures through the renderer's flag.
    r.enabled = shown;
    return r;
}

// The hint taps just above the object's centre: the food of a skewer, the fan's blade. The
// fan's glove taps quicker, as fanning goes: tap after tap until the dish is done.
Object& BuildTapHint(Scene& scene, const std::string& name, bool quick = false) {
    std::shared_ptr<AnimationClip> fanning;
    if (quick) {
        // One tap per half second: the hand shrinks to 0.82 at 0.15 s, is back at 0.3 s and rests
        // for the remaining 0.2 s. Without quick, the motion passed on stays null.
        fanning = std::make_shared<AnimationClip>(0.5f, true);
        for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
            fanning->Key("", axis, 0, 1)
                .Key("", axis, 0.15f, 0.82f)
                .Key("", axis, 0.3f, 1)
                .Key("", axis, 0.5f, 1);
    }
    return BuildHintHand(
        scene,
        {.name = name, .fingertip = {0.15f, 0.45f}, .mode = HintMode::Tap, .motion = std::move(fanning)});
}

Object& BuildRabbit(Scene& scene, RoastingManager& manager) {
    Object& rabbit = BuildRabbitFigure(scene, kRabbitFeet, kRabbit);
    rabbit.GetComponent<Collider>()->enabled = false;  // the rabbit only watches
    auto& animator = rabbit.AddComponent<Animator>();
    animator.AddState(roasting::kRabbitIdleState, RabbitClip(2.0f, true, "rabbit_idle").Breathe().Build());
    animator.AddState(
        roasting::kRabbitHappyState,
        RabbitClip(1.0f, false, "rabbit_happy").Hop(0, 1.0f, 0.7f).Sparkle(0.2f, 0.95f).Build());
    animator.AddState(roasting::kRabbitSadState,
                      RabbitClip(1.4f, false, "rabbit_sad").Droop(0, 1.4f).Build());
    animator.AddState(roasting::kRabbitWinState,
                      RabbitClip(1.0f, true, "rabbit_win").Hop(0, 1.0f, 0.9f).Sparkle(0.05f, 0.95f).Build());
    animator.SetDefaultState(roasting::kRabbitIdleState);
    // Happy and sad play once and lead back to idle. The win state loops and gets no way back, as
    // it is the last thing the rabbit does.
    animator.SetIdleLoop(roasting::kRabbitIdleState);
    for (const char* reaction : {roasting::kRabbitHappyState, roasting::kRabbitSadState})
        animator.AddTransition({reaction, roasting::kRabbitIdleState, true, {}});
    manager.customer = &rabbit.AddComponent<CustomerRabbit>();
    return rabbit;
}

void BuildBubble(Scene& scene, Object& game, RoastingManager& manager) {
    // Asks for one picture, so index 0 below is the task renderer that CreateTask fills.
    OrderBubble order = BuildOrderBubble(scene, {.name = roasting::kBubbleObject,
                                                 .at = kBubbleAt,
                                                 .pictures = {roasting::kTaskObject},
                                                 .sortingOrder = kBubble,
                                                 .parent = &game});
    Object& bubble = *order.bubble;
    // The bubble breathes a little, so the eye finds the order.
    auto pulse = Clip(1.8f, true);
    // Both axes use the same period and range, so the bubble grows by 4 percent without changing
    // its shape.
    pulse->Swing("", Channel::ScaleX, 1.8f, 1, 1.04f).Swing("", Channel::ScaleY, 1.8f, 1, 1.04f);
    Animator& breathing = bubble.AddComponent<Animator>();
    breathing.AddState(roasting::kBubbleIdleState, pulse);
    breathing.SetIdleLoop(roasting::kBubbleIdleState);
    manager.task = order.pictures[0]->GetComponent<SpriteRenderer>();
    manager.bubble = &bubble;
    bubble.SetActive(false);  // the first order opens it
}

// The grill's smoke drifts up gently; a fan stroke blows a bigger puff.
Animator& SmokeStates(Object& smoke) {
    auto drift = Clip(2.4f, true);
    // Ranges are absolute positions and not offsets: y swings between 2.2 and 2.45.
    drift->Swing("", Channel::PositionY, 2.4f, kSmokeAt.y, kSmokeAt.y + 0.25f)
        .Swing("", Channel::ScaleX, 1.2f, 1, 1.08f)
        .Swing("", Channel::RotationZ, 2.4f, -4, 4);
    auto puff = Clip(0.5f);
    // The puff starts at its largest and shrinks back to normal size within half a second, so the
    // smoke answers the stroke at once.
    puff->Key("", Channel::ScaleX, 0, 1.25f, Ease::Out).Key("", Channel::ScaleX, 0.5f, 1);
    puff->Key("", Channel::ScaleY, 0, 1.3f, Ease::Out).Key("", Channel::ScaleY, 0.5f, 1);
    // Starts 0.35 to the left, away from the fan on the right, and drifts back.
    puff->Key("", Channel::PositionX, 0, kSmokeAt.x - 0.35f, Ease::Out)
        .Key("", Channel::PositionX, 0.5f, kSmokeAt.x);
    // Each clip pins the channels that only the other one moves. Without this, a puff that cuts
    // into the drift would keep the tilt and height of that moment, and the drift could inherit a
    // leftover offset or stretch.
    puff->Rest("", Channel::RotationZ, 0).Rest("", Channel::PositionY, kSmokeAt.y);
    drift->Rest("", Channel::PositionX, kSmokeAt.x).Rest("", Channel::ScaleY, 1);
    auto& animator = smoke.AddComponent<Animator>();
    animator.AddState(roasting::kSmokeDriftState, drift);
    animator.SetIdleLoop(roasting::kSmokeDriftState);
    animator.AddState(roasting::kSmokePuffState, puff);
    // Leads back to the drift, so one stroke gives one puff.
    animator.AddTransition(roasting::kSmokePuffState, roasting::kSmokeDriftState, true);
    return animator;
}

// The food on the grill sizzles a little; a fan stroke makes it hop and glow.
Animator& FoodStates(Object& food) {
    auto sizzle = Clip(0.6f, true);
    // Height and colour are pinned here because the fanned clip moves them, and the fanned clip
    // pins the vertical scale in return.
    sizzle->Swing("", Channel::ScaleY, 0.6f, 1, 1.03f).Rest("", Channel::PositionY, kFoodAt.y);
    sizzle->Rest("", Channel::ColorG, 1).Rest("", Channel::ColorB, 1);
    auto fanned = Clip(0.4f);
    // A hop from 0.25 up to 0.43 and down again.
    fanned->Key("", Channel::PositionY, 0, kFoodAt.y, Ease::Out)
        .Key("", Channel::PositionY, 0.15f, kFoodAt.y + 0.18f, Ease::In)
        .Key("", Channel::PositionY, 0.4f, kFoodAt.y);
    // Green drops to 0.8 and blue to 0.65 while red is left alone, which tints the food orange
    // before it fades to its own colours.
    fanned->Key("", Channel::ColorG, 0, 0.8f).Key("", Channel::ColorG, 0.4f, 1);
    fanned->Key("", Channel::ColorB, 0, 0.65f).Key("", Channel::ColorB, 0.4f, 1);
    fanned->Rest("", Channel::ScaleY, 1);
    auto& animator = food.AddComponent<Animator>();
    animator.AddState(roasting::kFoodSizzleState, sizzle);
    animator.SetIdleLoop(roasting::kFoodSizzleState);
    animator.AddState(roasting::kFoodFannedState, fanned);
    animator.AddTransition(roasting::kFoodFannedState, roasting::kFoodSizzleState, true);
    return animator;
}

// A picked skewer flies from its place on the tray onto the grill, turning to lie down.
std::shared_ptr<AnimationClip> MoveToGrill(Vec2 from) {
    // At 0.9 s the flight ends just before FlyToGrill's one-second wait does. A longer clip would
    // be cut off when the flying picture is hidden.
    auto move = Clip(0.9f);
    // The peak lies 1.6 above the higher end. Skewers start at y = -3.25 and the food lies at
    // 0.25, so it is 1.85 for each of them.
    const Vec2 top{(from.x + kFoodAt.x) / 2, std::max(from.y, kFoodAt.y) + 1.6f};
    move->Key("", Channel::PositionX, 0, from.x, Ease::Linear).Key("", Channel::PositionX, 0.9f, kFoodAt.x);
    move->Key("", Channel::PositionY, 0, from.y, Ease::Out)
        .Key("", Channel::PositionY, 0.5f, top.y, Ease::In)
        .Key("", Channel::PositionY, 0.9f, kFoodAt.y);
    // The skewer starts turned by 90 degrees and lies level at 0.7 s, before it touches down at
    // 0.9 s.
    move->Key("", Channel::RotationZ, 0, 90).Key("", Channel::RotationZ, 0.7f, 0);
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
        move->Key("", axis, 0, 1).Key("", axis, 0.5f, 1.12f).Key("", axis, 0.9f, 1);
    return move;
}

void BuildGrill(Scene& scene, Object& game, RoastingManager& manager) {
    BuildPicture(scene, roasting::kGrillObject, "roast_grill", kGrillAt, kGrill, &game);
    // Starts with no picture and hidden; PutOnGrill gives it a sprite and FlyToGrill shows it.
    SpriteRenderer& food = Picture(scene, roasting::kGrilledObject, "", kFoodAt, kFood, &game, false);
    manager.grilled = &food;
    SpriteRenderer& smoke =
        Picture(scene, roasting::kSmokeObject, "roast_smoke", kSmokeAt, kSmoke, &game, false);
    manager.smoke = &smoke;

    // A separate renderer for the skewer in flight, drawn above the tray and the fan so that it
    // passes in front of them.
    SpriteRenderer& moving = Picture(scene, roasting::kMovingObject, "", kFoodAt, kMoving, &game, false);
    auto& move = moving.object().AddComponent<Animator>();
    // An empty clip, added first, so that there is a state without any movement beside the
    // flights.
    move.AddState(roasting::kMovingIdleState, Clip(1));
    // One flight per key, since each starts from a different place on the tray. The state name is
    // the prefix plus the key, for example "OrderanBenarroastfish", the same text FlyToGrill puts
    // together.
    for (size_t i = 0; i < kKeys.size(); ++i)
        move.AddState(roasting::kMoveToGrillPrefix + kKeys[i], MoveToGrill(SkewerAt(i)));
    manager.order = &moving;
    manager.anim = &move;
}

void BuildFan(Scene& scene, Object& game, RoastingManager& manager, Object& hint) {
    Object& fanObject = BuildPicture(scene, roasting::kFanObject, "roast_fan", kFanAt, kFan, &game);
    fanObject.AddComponent<Collider>(Collider::Box(kFanTouch));
    auto idle = Clip(2.2f, true);
    // Swings between 8 and 12 degrees. The stroke starts and ends at 10, the middle of that range,
    // so the change between them hardly shows.
    idle->Swing("", Channel::RotationZ, 2.2f, 8, 12);
    auto stroke = Clip(0.35f);
    stroke->Key("", Channel::RotationZ, 0, 10, Ease::Out)
        .Key("", Channel::RotationZ, 0.12f, 38, Ease::InOut)
        .Key("", Channel::RotationZ, 0.35f, 10);
    // The fan also moves 0.3 toward the grill at the height of the stroke, from x = 4.5 to 4.2,
    // and returns.
    stroke->Key("", Channel::PositionX, 0, kFanAt.x)
        .Key("", Channel::PositionX, 0.12f, kFanAt.x - 0.3f)
        .Key("", Channel::PositionX, 0.35f, kFanAt.x);
    // Both events fire at the very start of the stroke, so FanTap only has to play the swing, and
    // food and smoke react through the clip.
    stroke->Event(0, roasting::kPlayFoodOp, std::string(roasting::kFoodFannedState))
        .Event(0, roasting::kPuffSmokeOp);
    // The stroke moves the fan sideways and idling does not, so idle pins x; a stroke that is cut
    // short cannot leave the fan off its place.
    idle->Rest("", Channel::PositionX, kFanAt.x);
    auto& swing = fanObject.AddComponent<Animator>();
    swing.AddState(roasting::kFanIdleState, idle);
    swing.SetIdleLoop(roasting::kFanIdleState);
    swing.AddState(roasting::kFanStrokeState, stroke);
    swing.AddTransition(roasting::kFanStrokeState, roasting::kFanIdleState, true);

    // Hidden at first. FanTap shows it on a stroke, and it goes again when the dish is done or has
    // left the grill.
    SpriteRenderer& wind = Picture(scene, roasting::kWindObject, "roast_wind", kWindAt, kWind, &game, false);
    auto gust = Clip(0.5f, true);
    gust->Swing("", Channel::PositionX, 0.5f, kWindAt.x, kWindAt.x - 0.2f)
        .Swing("", Channel::ScaleX, 0.5f, 1, 1.15f);
    Animator& blowing = wind.object().AddComponent<Animator>();
    blowing.AddState(roasting::kWindState, gust);
    blowing.SetIdleLoop(roasting::kWindState);

    auto& fan = fanObject.AddComponent<FanButton>();
    fan.hint = &hint;
    fan.sprite = &wind;
    fan.swing = &swing;
    // Four keys with three stages give 12 pictures, from "roastcorn1" to "roastshroommateng".
    // GrillSprite looks them up here by exact name.
    for (const std::string& key : kKeys)
        for (const char* stage : {roasting::kRawStage, roasting::kHalfDoneStage, roasting::kDoneStage})
            fan.grillPictures.push_back({key + stage});
    manager.fanButton = &fan;

    auto& animations = fanObject.AddComponent<GrillEffects>();
    // Needs manager.grilled and manager.smoke, which BuildGrill sets; calling BuildFan earlier
    // would break here.
    animations.food = &FoodStates(manager.grilled->object());
    animations.smoke = &SmokeStates(manager.smoke->object());
}

std::shared_ptr<AnimationClip> SkewerIdle(float period) {
    auto idle = Clip(period, true);
    idle->Swing("", Channel::RotationZ, period, -2.5f, 2.5f);
    return idle;
}

// Not now: the skewer shakes its head.
std::shared_ptr<AnimationClip> SkewerRefused() {
    auto shake = Clip(0.45f);
    // Starts and ends upright, and the last swing is smaller (9, -9, then 6), so the shake dies
    // away.
    shake->Key("", Channel::RotationZ, 0, 0)
        .Key("", Channel::RotationZ, 0.08f, 9)
        .Key("", Channel::RotationZ, 0.2f, -9)
        .Key("", Channel::RotationZ, 0.32f, 6)
        .Key("", Channel::RotationZ, 0.45f, 0);
    return shake;
}

void BuildTray(Scene& scene, Object& game, RoastingManager& manager, Object& hint) {
    Object& tray = BuildPicture(scene, roasting::kTrayObject, "roast_tray", kTrayAt, kTray, &game);
    // The skewers are children of the tray, so switching off this one object at the end takes them
    // along.
    manager.rawTray = &tray;
    for (size_t i = 0; i < kKeys.size(); ++i) {
        // The key serves as both object name and picture name. The manager and the bot find the
        // ordered skewer by that object name. The tray's position is subtracted because the skewer
        // is placed relative to it: the first lands at (-2.85, 1.3).
        Object& skewer = BuildPicture(scene, kKeys[i], kKeys[i], SkewerAt(i) - kTrayAt, kSkewer, &tray);
        skewer.AddComponent<Collider>(Collider::Box(kSkewerTouch));
        auto& animator = skewer.AddComponent<Animator>();
        // Periods of 2.0, 2.3, 2.6 and 2.9 s keep the skewers from swaying in step.
        animator.AddState(roasting::kSkewerIdleState, SkewerIdle(2.0f + 0.3f * static_cast<float>(i)));
        animator.SetIdleLoop(roasting::kSkewerIdleState);
        animator.AddState(roasting::kSkewerRefusedState, SkewerRefused());
        animator.AddTransition(roasting::kSkewerRefusedState, roasting::kSkewerIdleState, true);
        auto& ingredient = skewer.AddComponent<RawIngredient>();
        // The four skewers share a single hint hand, so hints must be taken down before another
        // skewer shows its own.
        ingredient.hint = &hint;
        manager.ingredients.emplace_back(&ingredient);
    }
}

void BuildFinishedDishes(Scene& scene, RoastingManager& manager) {
    // Has no parent, so it is not tied to the game object; Round hides it on its own, two seconds
    // before the game.
    Object& shelf = BuildPicture(scene, roasting::kShelfObject, "roast_shelf", kShelfAt, kShelf);
    manager.finishedDishes = &shelf;
    // The shelf stands on its own posts in the grass behind the patio.
    BuildPicture(scene, "Stand", "roast_shelf_stand", kShelfStandAt, kShelf - 1, &shelf);
    for (size_t i = 0; i < kKeys.size(); ++i) {
        // A finished copy of each dish waits here unseen. ServeRight finds it by the key within
        // its name, such as "Hasil_roastfish", and shows it. It stays on from then, so serving the
        // same dish again changes nothing on the shelf.
        SpriteRenderer& dish =
            Picture(scene, roasting::kDisplayPrefix + kKeys[i], kKeys[i] + roasting::kDoneStage, DisplayAt(i),
                    kDisplay, &shelf, false);
        // Scale and tilt match the last keys of the jump clip, so the swap from flying dish to
        // shelf copy does not show.
        dish.object().localScale = {kDisplayScale, kDisplayScale, 1};
        dish.object().localRotation = Quat::Euler(0, 0, kDisplayDegrees);
        manager.display.emplace_back(&dish);
    }
}

// The right dish hops off the grill and flies to its place on the shelf.
void BuildJumpingDishes(Scene& scene, Object& game, RoastingManager& manager) {
    for (size_t i = 0; i < kKeys.size(); ++i) {
        const std::string done = kKeys[i] + roasting::kDoneStage;
        Object& jumper = scene.CreateObject(roasting::kJumperPrefix + kKeys[i], &game);
        // The parent stands where the food lies and does not move; the clip moves the child, so
        // its positions are offsets from the grill.
        jumper.localPosition = kFoodAt;
        BuildPicture(scene, roasting::kJumperDishObject, done, {}, kJumper, &jumper);
        // The shelf place as an offset from the food. For the first key it is (4.3 - 2.025 - 0.6,
        // 3.55 + 0.22 - 0.25) = (1.675, 3.52).
        const Vec2 to = kShelfAt + DisplayAt(i) - kFoodAt;

        auto still = Clip(1);
        // Keeps the dish switched off while the jumper waits.
        still->Key(roasting::kJumperDishObject, Channel::Active, 0, 0, Ease::Step);
        auto jump = Clip(1.0f);
        // The dish exists only during the jump. It arrives at 0.95 s and goes at 1.0 s, the moment
        // ServeRight's wait ends and the shelf copy takes over.
        jump->Key(roasting::kJumperDishObject, Channel::Active, 0, 1, Ease::Step)
            .Key(roasting::kJumperDishObject, Channel::Active, 1.0f, 0, Ease::Step);
        // Stays above the grill for the first quarter second while the dish rises by 1.2, and only
        // then heads for the shelf.
        jump->Key(roasting::kJumperDishObject, Channel::PositionX, 0, 0, Ease::Step)
            .Key(roasting::kJumperDishObject, Channel::PositionX, 0.25f, 0, Ease::InOut)
            .Key(roasting::kJumperDishObject, Channel::PositionX, 0.95f, to.x);
        // Climbs to 1.0 above the target at 0.6 s, so the dish comes down onto the shelf from
        // above.
        jump->Key(roasting::kJumperDishObject, Channel::PositionY, 0, 0, Ease::Out)
            .Key(roasting::kJumperDishObject, Channel::PositionY, 0.25f, 1.2f, Ease::InOut)
            .Key(roasting::kJumperDishObject, Channel::PositionY, 0.6f, to.y + 1.0f, Ease::In)
            .Key(roasting::kJumperDishObject, Channel::PositionY, 0.95f, to.y);
        // Ends at 370 degrees, a full turn plus the shelf's tilt of 10.
        jump->Key(roasting::kJumperDishObject, Channel::RotationZ, 0, 0)
            .Key(roasting::kJumperDishObject, Channel::RotationZ, 0.95f, 360 + kDisplayDegrees);
        for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
            jump->Key(roasting::kJumperDishObject, axis, 0, 1.2f, Ease::OutBack)
                .Key(roasting::kJumperDishObject, axis, 0.25f, 1.25f)
                .Key(roasting::kJumperDishObject, axis, 0.95f, kDisplayScale);
        auto& animator = jumper.AddComponent<Animator>();
        animator.AddState(roasting::kJumperIdleState, still);
        // The state name, such as "roastfishmatengLoncat", must equal the done picture's name plus
        // the suffix, as ServeRight builds it.
        animator.AddState(done + roasting::kJumpSuffix, jump);
        animator.AddTransition({done + roasting::kJumpSuffix, roasting::kJumperIdleState, true, {}});
        manager.jumpingDishes.emplace_back(&animator);
    }
}

// The closing view: every dish on a big platter on the picnic blanket.
void BuildEnding(Scene& scene, RoastingManager& manager) {
    // Kept outside the game object, because Round switches that one off just before it switches
    // this one on.
    Object& ending = scene.CreateObject(roasting::kEndingObject);
    ending.localPosition = {0.9f, -1.2f, 0};
    BuildPicture(scene, roasting::kBlanketObject, "roast_blanket", {0, -1.2f}, kEnding, &ending);
    Object& platter =
        BuildPicture(scene, roasting::kPlatterObject, "roast_platter", {0, 0}, kEnding + 1, &ending);
    for (size_t i = 0; i < kKeys.size(); ++i) {
        // Distance from the middle in places: -1.5, -0.5, 0.5 and 1.5 for four dishes. It drives
        // the position and the angle below, which makes a fan shape: the outer dishes sit at x =
        // -0.825 and 0.825 and a little higher, at 0.53 against 0.41.
        const float spread = static_cast<float>(i) - static_cast<float>(kKeys.size() - 1) / 2;
        Object& dish = BuildPicture(
            scene, roasting::kPlatterDishPrefix + std::to_string(i + 1), kKeys[i] + roasting::kDoneStage,
            {spread * 0.55f, 0.35f + 0.12f * std::abs(spread)}, kEnding + 2 + static_cast<int>(i), &platter);
        // The angles run from 123 degrees on the left to 57 on the right, so the skewers spread
        // outward at the top.
        dish.localRotation = Quat::Euler(0, 0, 90 - spread * 22);
        dish.localScale = {0.8f, 0.8f, 1};
    }
    BuildPicture(scene, roasting::kSparkleObject, "sparkle", {0, 2.6f}, kEnding + 8, &ending);

    auto rest = Clip(2.0f, true);
    // The platter bobs gently and the sparkle stays off until the cheer begins.
    rest->Swing(roasting::kPlatterObject, Channel::PositionY, 2.0f, 0, 0.1f)
        .Key(roasting::kSparkleObject, Channel::Active, 0, 0, Ease::Step);
    auto cheer = Clip(1.2f, true);
    // The platter leaps 0.9 and is down again at 0.7 s, then rests until the loop restarts at 1.2
    // s.
    cheer->Key(roasting::kPlatterObject, Channel::PositionY, 0, 0, Ease::Out)
        .Key(roasting::kPlatterObject, Channel::PositionY, 0.35f, 0.9f, Ease::In)
        .Key(roasting::kPlatterObject, Channel::PositionY, 0.7f, 0, Ease::OutBack)
        .Key(roasting::kPlatterObject, Channel::PositionY, 1.2f, 0);
    // The sparkle starts and ends at 0.4, so its size does not jump when the clip loops.
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
        cheer->Key(roasting::kSparkleObject, axis, 0, 0.4f, Ease::OutBack)
            .Key(roasting::kSparkleObject, axis, 0.5f, 1.3f)
            .Key(roasting::kSparkleObject, axis, 1.2f, 0.4f);
    // Switches on the sparkle that the resting clip keeps off. Round starts this state two seconds
    // after the view opens.
    cheer->Key(roasting::kSparkleObject, Channel::Active, 0, 1, Ease::Step)
        .Key(roasting::kSparkleObject, Channel::RotationZ, 0, 0)
        .Key(roasting::kSparkleObject, Channel::RotationZ, 1.2f, 90);
    auto& animator = ending.AddComponent<Animator>();
    animator.AddState(roasting::kEndingIdleState, rest);
    animator.AddState(roasting::kEndingCheerState, cheer);
    manager.final = &animator;
    manager.ending = &ending;
    // Switched off last, once the parts and states are in place; Round opens it.
    ending.SetActive(false);
}
}  // namespace

const std::vector<std::string>& RoastingIngredients() {
    return kKeys;
}

void BuildRoastingScene(Scene& scene) {
    BuildGameCamera(scene);
    BuildPicture(scene, roasting::kBackgroundObject, "roast_bg", {0, 0}, -10);

    Object& managerObject = scene.CreateObject(roasting::kManagerObject);
    auto& manager = managerObject.AddComponent<RoastingManager>();
    // Orders are stored as done pictures, so a cooked dish can be compared with the task by name
    // alone.
    for (const std::string& key : kKeys) manager.orderPictures.push_back({key + roasting::kDoneStage});
    manager.winSound = {"win"};
    manager.rightSound = {"chime"};
    manager.wrongSound = {"hmhm"};
    manager.fanSound = {"kipas_swish"};
    manager.select = {"skewer_pick"};
    manager.refuse = {"skewer_nudge"};

    // Holds what should vanish together when the closing view opens: bubble, grill, fan, tray and
    // jumping dishes.
    Object& game = scene.CreateObject(roasting::kGameObject);
    manager.game = &game;
    BuildRabbit(scene, manager);
    BuildFinishedDishes(scene, manager);
    BuildBubble(scene, game, manager);
    BuildGrill(scene, game, manager);
    // The fan gets the quick hand and the tray below gets the plain one, so the two hints are
    // separate objects.
    BuildFan(scene, game, manager, BuildTapHint(scene, roasting::kFanHintObject, true));
    BuildTray(scene, game, manager, BuildTapHint(scene, roasting::kIngredientHintObject));
    BuildJumpingDishes(scene, game, manager);
    BuildEnding(scene, manager);
    manager.confetti = &BuildWinConfetti(scene);
}

}  // namespace farm
