/*
 * Builds the whole bread baking stage in code: pictures, colliders, masks, animation clips and the
 * links between components. BuildBreadBakingScene creates the manager first, and the builders then
 * put their objects into the scene and hand the manager what it has to reach. The clips do more
 * than move pictures: their events call named operations, so the end of a pour, of the oven door's
 * swing and of a bread's flight carries the play forward. BuildOven has to run before BuildDough,
 * which needs the oven object and the point the bread flies from.
 */
#include "BreadBakingScene.h"

#include <memory>
#include <string>
#include <tuple>

#include "Animator.h"
#include "BakingIngredient.h"
#include "BreadBakingManager.h"
#include "CarryingRabbit.h"
#include "CarryingRabbitBuilder.h"
#include "Collider.h"
#include "Dough.h"
#include "GameCamera.h"
#include "HandMixer.h"
#include "HintHand.h"
#include "MillNames.h"
#include "OrderBubble.h"
#include "Oven.h"
#include "Rigidbody.h"
#include "SceneParts.h"
#include "ShapeArrow.h"
#include "SpriteRenderer.h"
#include "WinConfetti.h"

namespace farm {

namespace {
using namespace millnames;

// Drawing order, back to front (all on the "Default" layer but the shut oven's door).
constexpr int kCounter = -5, kHook = 1, kOvenBody = 2, kGlow = 3, kTray = 3, kCooled = 4, kBowl = 4,
              kMixer = 6, kIngredientOrder = 5, kDough = 8, kDoor = 9, kPanel = 9, kProgress = 12,
              kBubble = 20;

// Where things stand, in world units. Every touchable stays inside the 4:3 view (x within
// 7.2 of the centre) and clear of the home button (the top-left 2.5 units).
constexpr Vec2 kBowlAt{-2.7f, -1.5f};
// At a tilt of 110 degrees the stream's place on the pack, {-0.75, 1.18}, turns to about {-0.85,
// -1.11}. The 0.85 here cancels the sideways part, so the stream's centre comes to x 0 of the
// bowl, about 1.19 above its middle. The tilt, the stream's place and this point have to change
// together.
constexpr Vec2 kPourOnBowl{0.85f, 2.3f};  // the pouring point: the stream of a tilted pack lands mid-bowl
constexpr Vec2 kMaskOnBowl{0, -0.35f};
constexpr Vec2 kMixerAt{-6.0f, 1.3f};
constexpr Vec2 kBeatersOnMixer{0, -1.15f};
constexpr Vec2 kHookOnMixer{0, 1.0f};  // the hook's curl inside the handle's loop
constexpr float kIngredientY = -3.3f;
// One place for each row of kIngredients, read by the same index, so the two arrays must grow
// together. The step of 1.5 equals the width of a pack's collider: neighbours meet without
// overlapping, and the last one ends at 6.1 + 0.75 = 6.85, inside the 7.2 limit.
constexpr float kIngredientXs[] = {1.6f, 3.1f, 4.6f, 6.1f};
constexpr Vec2 kDoughAt{-1.8f, -4.0f};
// The arrows' circles (radius 0.68) end at -3.02 and begin at -0.63, while the dough's box spans
// -2.8 to -0.8, so a touch on the dough never lands on an arrow as well.
constexpr Vec2 kPrevAt{-3.7f, -4.0f}, kNextAt{0.05f, -4.0f};
constexpr Vec2 kOvenAt{4.0f, 0.8f};  // the body's centre is 0.5 above: the legs stand on the counter
constexpr Vec2 kBreadOnOven{0, 0.3f};
constexpr Vec2 kHingeOnOven{0, -0.65f};
constexpr float kDoorOpen = -0.35f;  // the door folded down in front of the oven
// The baking bar sits in the pink panel on the oven's front, between the two dials.
constexpr Vec2 kProgressOnOven{0, 2.04f};
constexpr float kProgressScale = 0.7f;
// The bread board lies on the oven's top; the breads cool on it side by side.
constexpr Vec2 kTrayOnOven{0, 2.7f};
// Shared by the end of the flight and the breads on the board, so the still bread replaces the
// flying one at the same size.
constexpr float kCooledScale = 0.68f;
constexpr float kCooledXs[] = {-1.4f, 0, 1.4f};
constexpr float kCooledAboveTray = 0.4f;
constexpr Vec2 kCheckOnOven{1.75f, 2.05f};
// The mask slides 1 unit a second on a rail a third of that scale, in a bar mirrored so that
// the fill grows left to right: 5 s from -1.6 to -6.6.
constexpr float kRailScale = 0.33f, kRailAt = 2.6f, kMaskStart = -1.6f;
// The ordered bread, in the middle of the order bubble (its top clear of the screen's edge).
constexpr Vec2 kOrderAt{-1.9f, 3.55f};
constexpr float kTaskScale = 0.85f;
constexpr Vec3 kRabbitFeet{-6.0f, -4.4f, 0};

struct IngredientKind {
    const char* name;
    const char* full;
    const char* empty;
    const char* sfx;
    const char* tag;
};
// Row order matters: the first row is the pack that can be taken first, and the manager's
// ingredients and task pictures are filled in this order. The tag picks out the egg, which gets a
// crack and a yolk.
constexpr IngredientKind kIngredients[] = {
    {kFlourObject, "mg6_flourbag", "mg6_flourbag_empty", "mg6_pour", ""},
    {kSugarObject, "mg6_sugar", "mg6_sugar_empty", "mg6_pour", ""},
    {kEggObject, "mg6_egg", "mg6_eggshell", "mg6_egg", kEggTag},
    {kMilkObject, "mg6_milk", "mg6_milk_empty", "mg6_milk", ""}};
// An index into this list is what Dough::shape holds. BuildDough makes the raw picture and the
// ordered bread's picture from the same word, so a new shape needs both an mg6_dough_ and an
// mg6_bread_ picture.
constexpr const char* kShapes[] = {"round", "long", "braid"};

std::shared_ptr<AnimationClip> Clip(float length, bool loop = false) {
    return std::make_shared<AnimationClip>(length, loop);
}

// Used for the things the player drags: the packs, the mixer and the dough. Being kinematic, they
// are not pushed about by physics, so drags and clips decide where they are.
void Trigger(Object& o, Collider collider) {
    o.AddComponent<Collider>(collider).isTrigger = true;
    o.AddComponent<Rigidbody>().isKinematic = true;
}

// ---- the ingredients ------------------------------------------------------------------------

// Tilted over the bowl, the pack pours a stream straight down into it.
std::shared_ptr<AnimationClip> Pouring() {
    constexpr float kTilt = 110;
    auto clip = Clip(1.6f);
    // The tilt is complete at 0.35 s, just when the stream appears, and is held until 1.2 s, when
    // it goes. The stream is turned by -110 on the pack, so it hangs straight down only during
    // this hold.
    clip->Keys("", Channel::RotationZ, {{0, 0, Ease::Out}, {0.35f, kTilt}, {1.2f, kTilt}, {1.6f, 0}});
    clip->Keys(kStreamObject, Channel::Active,
               {{0, 0, Ease::Step}, {0.35f, 1, Ease::Step}, {1.2f, 0, Ease::Step}});
    clip->Keys(kStreamObject, Channel::ScaleY,
               {{0.35f, 0.2f, Ease::Out}, {0.55f, 1}, {1.0f, 1}, {1.2f, 0.3f}});
    // The closing event sits at the clip's full length, when the pack is upright again. If the
    // length changes, this time and the last rotation key have to follow it.
    clip->Event(0.3f, kPlaySfxOp).Event(1.6f, kBackAndDisableOp);
    clip->Rest(kCrackObject, Channel::Active, 0).Rest(kYolkObject, Channel::Active, 0);
    return clip;
}

// The egg knocks on the rim, cracks, and the yolk drops into the bowl.
std::shared_ptr<AnimationClip> Cracking() {
    auto clip = Clip(1.4f);
    clip->Keys("", Channel::RotationZ, {{0, 0}, {0.15f, -18}, {0.3f, 8}, {0.45f, 0}});
    clip->Keys("", Channel::ScaleY, {{0.25f, 1}, {0.32f, 0.85f}, {0.45f, 1}});
    clip->Keys(kCrackObject, Channel::Active, {{0, 0, Ease::Step}, {0.3f, 1, Ease::Step}});
    // The yolk appears at 0.5 s, after the egg has come upright at 0.45 s. Its fall is keyed in
    // the egg's own space, so with the egg still tilted it would drop at a slant.
    clip->Keys(kYolkObject, Channel::Active,
               {{0, 0, Ease::Step}, {0.5f, 1, Ease::Step}, {1.1f, 0, Ease::Step}});
    clip->Keys(kYolkObject, Channel::PositionY, {{0.5f, -0.2f, Ease::In}, {1.05f, -1.7f}});
    clip->Event(0.3f, kPlaySfxOp).Event(1.4f, kBackAndDisableOp);
    clip->Rest(kStreamObject, Channel::Active, 0);
    return clip;
}

// The idle state, a slight stretch in height. Its rest values also clear up after a pour: no tilt,
// and no stream, crack or yolk left showing.
std::shared_ptr<AnimationClip> Standing(float period) {
    auto clip = Clip(period, true);
    clip->Swing("", Channel::ScaleY, period, 1, 1.03f);
    clip->Rest("", Channel::RotationZ, 0)
        .Rest(kStreamObject, Channel::Active, 0)
        .Rest(kCrackObject, Channel::Active, 0);
    clip->Rest(kYolkObject, Channel::Active, 0);
    return clip;
}

void BuildIngredients(Scene& scene, BreadBakingManager& manager) {
    for (size_t i = 0; i < std::size(kIngredients); ++i) {
        // The index i ties together the table row, the place on the counter, the entry in
        // manager.ingredients and the task picture.
        const IngredientKind& kind = kIngredients[i];
        Object& o =
            BuildPicture(scene, kind.name, kind.full, {kIngredientXs[i], kIngredientY}, kIngredientOrder);
        o.tag = kind.tag;
        Trigger(o, Collider::Box({1.5f, 2.0f}));
        // Only the first can be taken, from the scene's first frame on: the pointer is routed
        // before the stage starts and enables each in its turn.
        o.GetComponent<Collider>()->enabled = i == 0;
        Object& stream =
            BuildPicture(scene, kStreamObject, "mg6_stream", {-0.75f, 1.18f}, kIngredientOrder - 1, &o);
        // Cancels the pack's 110 degree tilt, so that the stream is vertical in the world while
        // pouring.
        stream.localRotation = Quat::Euler(0, 0, -110);
        stream.SetActive(false);
        // What falls into the bowl goes behind its front wall.
        stream.GetComponent<SpriteRenderer>()->maskInteraction = MaskInteraction::VisibleOutsideMask;
        // Wrapped in std::string to compare the text; two plain character pointers would be
        // compared by address.
        if (std::string(kind.tag) == kEggTag) {
            BuildPicture(scene, kCrackObject, "mg6_egg_crack", {0, 0.1f}, kIngredientOrder + 1, &o)
                .SetActive(false);
            Object& yolk = BuildPicture(scene, kYolkObject, "mg6_yolk", {0, -0.2f}, kIngredientOrder - 1, &o);
            yolk.GetComponent<SpriteRenderer>()->maskInteraction = MaskInteraction::VisibleOutsideMask;
            yolk.SetActive(false);
        }
        auto& animator = o.AddComponent<Animator>();
        // Periods of 2.0, 2.2, 2.4 and 2.6 s keep the packs from swaying in step.
        animator.AddState(kStandingState, Standing(2.0f + 0.2f * static_cast<float>(i)));
        animator.SetIdleLoop(kStandingState);
        animator.AddState(kPourState, Pouring());
        animator.AddState(kCrackEggState, Cracking());
        // Both pouring states are set up on every pack, the egg included, and each leads back to
        // standing without a parameter. The crack and yolk that the clips name exist on the egg
        // alone.
        for (const char* pour : {kPourState, kCrackEggState})
            animator.AddTransition({pour, kStandingState, true, {}});
        auto& ingredient = o.AddComponent<BakingIngredient>();
        ingredient.sfx = {kind.sfx};
        ingredient.sprite = {{kind.full}, {kind.empty}};
        manager.ingredients.emplace_back(&ingredient);
        // The list of task pictures is built across three functions, so their call order fixes the
        // indices: 0 to 3 are the ingredients, 4 is the mixing, and 5 to 7 are the breads by
        // shape.
        manager.taskSprites.push_back({kind.full});
    }
}

// ---- the bowl and the mixer -----------------------------------------------------------------

void BuildBowl(Scene& scene, BreadBakingManager& manager) {
    Object& bowl = BuildPicture(scene, kBowlObject, "mg6_bowl0", kBowlAt, kBowl);
    bowl.tag = kBowlTag;
    Object& pour = scene.CreateObject(kPourPointObject, &bowl);
    pour.localPosition = kPourOnBowl;
    // Raised by 0.8, the box reaches from 0.9 below the bowl's centre to 2.5 above it, so it takes
    // in the pouring point at 2.3 as well as the bowl itself.
    bowl.AddComponent<Collider>(Collider::Box({3.8f, 3.4f}, {0, 0.8f}, true));
    Object& mask = scene.CreateObject(kBowlMaskObject, &bowl);
    mask.localPosition = kMaskOnBowl;
    mask.AddComponent<SpriteMask>("mg6_bowl_mask");
    manager.bowl = bowl.GetComponent<SpriteRenderer>();
    // Seven pictures, mg6_bowl0 to mg6_bowl6; the bowl starts with the first.
    for (int i = 0; i <= 6; ++i) manager.bowlSprites.push_back({"mg6_bowl" + std::to_string(i)});
    Object& point = scene.CreateObject(kHintPointObject);
    // The same offset from the bowl is used in BuildMixHint, so both hints point at one spot,
    // {-2.6, -0.3}.
    point.localPosition = kBowlAt + Vec2{0.1f, 1.2f};
    manager.hintPoint = &point;
}

// The mixing hint: the glove takes the mixer from its hook into the bowl, then goes on mixing
// there, to and fro, for as long as the dough takes (a glove that only travelled to the bowl
// showed a drop, and a finger that let go there mixed nothing), then starts again.
Object& BuildMixHint(Scene& scene) {
    constexpr float kTravel = 1.5f, kSway = 0.7f, kLeg = 0.5f;
    // The path is measured from the mixer: {-2.6, -0.3} less {-6.0, 1.3} gives a way of {3.4,
    // -1.6}. The base offset is added to every key so that the fingertip, not the middle of the
    // glove, follows it.
    const Vec2 base = kFingertipToCentre, into = kBowlAt + Vec2{0.1f, 1.2f} - kMixerAt;
    // The division is cut to whole legs of half a second. Had kMixSeconds been 4, there would be 8
    // legs and mixedAt would be 1.5 + 4 = 5.5.
    const int legs = static_cast<int>(HandMixer::kMixSeconds / kLeg);
    const float mixedAt = kTravel + static_cast<float>(legs) * kLeg;
    auto clip = Clip(mixedAt + kHintRestSeconds, true);
    clip->Key("Glove", Channel::PositionX, 0, base.x, Ease::Linear)
        .Key("Glove", Channel::PositionY, 0, base.y, Ease::Linear)
        .Key("Glove", Channel::PositionX, kTravel, base.x + into.x, Ease::Linear)
        .Key("Glove", Channel::PositionY, kTravel, base.y + into.y, Ease::Linear);
    for (int i = 1; i <= legs; ++i) {
        // Odd legs end 0.7 to the right, even ones 0.7 to the left, and the last returns to the
        // middle, where the glove then rests. The height needs no keys here, as it is equal at
        // both ends of the mixing.
        const float side = i == legs ? 0 : (i % 2 ? kSway : -kSway);
        clip->Key("Glove", Channel::PositionX, kTravel + static_cast<float>(i) * kLeg, base.x + into.x + side,
                  Ease::Linear);
    }
    // Repeats the last position at the clip's end, so the glove holds still for the rest time
    // before the loop starts over.
    clip->Key("Glove", Channel::PositionX, mixedAt + kHintRestSeconds, base.x + into.x, Ease::Step)
        .Key("Glove", Channel::PositionY, mixedAt + kHintRestSeconds, base.y + into.y, Ease::Step);
    return BuildHintHand(scene, {.name = kMixHintObject, .mode = HintMode::Point, .motion = clip});
}

void BuildMixer(Scene& scene, BreadBakingManager& manager) {
    Object& mixer = BuildPicture(scene, kMixerObject, "mg6_mixer", kMixerAt, kMixer);
    // Being a child, the beaters travel with the mixer. The hook below is an object of its own, so
    // it stays on the wall when the mixer is taken.
    BuildPicture(scene, kBeatersObject, "mg6_beaters", kBeatersOnMixer, kMixer - 1, &mixer);
    // It hangs on its hook on the wall when it is not in the bowl.
    BuildPicture(scene, kMixerHookObject, "mg6_mixer_hook", kMixerAt + kHookOnMixer, kHook);
    // Shifted down by 0.55, the box covers the beaters too: it spans from 2.05 below the mixer's
    // centre to 0.95 above it.
    Trigger(mixer, Collider::Box({1.6f, 3.0f}, {0, -0.55f}));
    mixer.GetComponent<Collider>()->enabled = false;  // until the four pours are done
    // Names the two channels that whirring moves, so that stopping halfway through a swing leaves
    // neither squeezed beaters nor a tilted handle.
    auto still = Clip(1, true);
    still->Rest(kBeatersObject, Channel::ScaleX, 1).Rest("", Channel::RotationZ, 0);
    auto whirring = Clip(0.16f, true);
    whirring->Swing(kBeatersObject, Channel::ScaleX, 0.16f, 1, 0.55f)
        .Swing("", Channel::RotationZ, 0.32f, -2, 2);
    auto& animator = mixer.AddComponent<Animator>();
    animator.AddState(kMixerStill, still);
    animator.AddState(kMixerWhirring, whirring);
    animator.SetBool(kMixingParam, false);
    // One parameter drives both directions, and neither transition waits for a clip to end, so the
    // picture follows the mixing at once.
    animator.AddTransition({kMixerStill, kMixerWhirring, false, {{kMixingParam, true}}});
    animator.AddTransition({kMixerWhirring, kMixerStill, false, {{kMixingParam, false}}});
    auto& m = mixer.AddComponent<HandMixer>();
    m.sfx = {"mg6_mix"};
    manager.mixer = &m;
    manager.taskSprites.push_back({"mg6_task_mix"});
}

// ---- the dough and its panel ----------------------------------------------------------------

// Out of the oven: up in a happy arc, big and turning, then down onto its place on the board.
std::shared_ptr<AnimationClip> Served(Vec2 from, Vec2 to) {
    // For the first bread the flight goes from {4.0, 1.1} in the oven to {2.6, 3.9} on the board,
    // so the top is {3.3, 4.5}. The keys hold world positions, which works because the dough has
    // no parent.
    const Vec2 top{(from.x + to.x) / 2, to.y + 0.6f};  // big at its top, and still in view
    auto clip = Clip(1.6f);
    clip->Keys("", Channel::PositionX,
               {{0, from.x, Ease::InOut}, {0.6f, top.x}, {0.9f, top.x, Ease::InOut}, {1.5f, to.x}});
    // The bread hangs at the top from 0.6 to 0.9 s while it turns, sinks 0.06 below its place at
    // 1.4 s and settles at 1.5 s.
    clip->Keys("", Channel::PositionY,
               {{0, from.y, Ease::Out},
                {0.6f, top.y},
                {0.9f, top.y, Ease::In},
                {1.4f, to.y - 0.06f, Ease::Out},
                {1.5f, to.y}});
    clip->Keys("", {Channel::ScaleX, Channel::ScaleY},
               {{0, 1, Ease::OutBack}, {0.6f, 1.25f}, {0.9f, 1.25f}, {1.5f, kCooledScale}});
    clip->Keys("", Channel::RotationZ, {{0.3f, 0}, {0.6f, 12}, {0.9f, -12}, {1.2f, 0}});
    // Runs Dough::ChangeRound 0.1 s after the landing, which puts the still bread in the flying
    // one's place.
    clip->Event(1.6f, kChangeRoundOp);
    return clip;
}

// The board on the oven's top and the places of the breads on it, hidden until served.
std::vector<Vec2> BuildBreadTray(Scene& scene, Object& oven, Dough& dough) {
    Object& tray = BuildPicture(scene, kBreadTrayObject, "mg6_bread_tray", kTrayOnOven, kTray, &oven);
    std::vector<Vec2> places;
    for (size_t i = 0; i < std::size(kCooledXs); ++i) {
        const Vec2 at{kCooledXs[i], kCooledAboveTray};
        // The round bread is only a first picture: Dough::ChangeRound gives each place the bread
        // that was really baked before showing it.
        Object& bread = BuildPicture(scene, kCooledBreadObject + std::to_string(i + 1), "mg6_bread_round", at,
                                     kCooled, &tray);
        bread.localScale = {kCooledScale, kCooledScale, 1};
        bread.GetComponent<SpriteRenderer>()->enabled = false;
        dough.cooledBreads.emplace_back(bread.GetComponent<SpriteRenderer>());
        // Adding plain offsets gives the world position only as long as the oven and the board are
        // neither scaled nor turned.
        places.push_back(kOvenAt + kTrayOnOven + at);
    }
    // At the win the breads hop on their board in turn, with a stretch and a squash.
    constexpr float kCheer = 1.2f, kStagger = 0.15f;
    auto cheer = Clip(kCheer, true);
    for (size_t i = 0; i < std::size(kCooledXs); ++i) {
        const std::string bread = kCooledBreadObject + std::to_string(i + 1);
        // The hops start at 0, 0.15 and 0.3 s and take 0.6 s each, so the last ends at 0.9 s and
        // all lie still until the loop at 1.2 s. With this stagger a sixth bread would run past
        // the clip's end.
        const float t = kStagger * static_cast<float>(i), s = kCooledScale;
        // The heights and sizes are absolute values, not changes, so they start and end at the
        // breads' resting place and scale. Otherwise they would jump when the cheer begins or
        // loops.
        cheer->Keys(bread, Channel::PositionY,
                    {{0, kCooledAboveTray, Ease::Step},
                     {t, kCooledAboveTray, Ease::Out},
                     {t + 0.22f, kCooledAboveTray + 0.45f, Ease::In},
                     {t + 0.44f, kCooledAboveTray, Ease::Step},
                     {kCheer, kCooledAboveTray}});
        cheer->Keys(bread, Channel::ScaleX,
                    {{0, s, Ease::Step},
                     {t, s, Ease::Out},
                     {t + 0.1f, s * 0.92f, Ease::InOut},
                     {t + 0.44f, s * 1.12f, Ease::OutBack},
                     {t + 0.6f, s, Ease::Step},
                     {kCheer, s}});
        cheer->Keys(bread, Channel::ScaleY,
                    {{0, s, Ease::Step},
                     {t, s, Ease::Out},
                     {t + 0.1f, s * 1.1f, Ease::InOut},
                     {t + 0.44f, s * 0.86f, Ease::OutBack},
                     {t + 0.6f, s, Ease::Step},
                     {kCheer, s}});
    }
    auto& animator = tray.AddComponent<Animator>();
    animator.AddState(kBreadsCheer, cheer);
    animator.enabled = false;  // until the win
    dough.breadTray = &animator;
    return places;
}

// The dough starts invisible, untouchable and with its panel hidden; Dough::Init turns all three
// on. breadWorld is the starting point of every flight.
void BuildDough(Scene& scene, BreadBakingManager& manager, Object& ovenObject, Vec2 breadWorld) {
    Object& doughObject = BuildPicture(scene, kDoughObject, "mg6_dough_round", kDoughAt, kDough);
    doughObject.GetComponent<SpriteRenderer>()->enabled = false;
    Trigger(doughObject, Collider::Box({2.0f, 1.4f}));
    doughObject.GetComponent<Collider>()->enabled = false;
    auto rest = Clip(1, true);
    // A flight ends at scale 0.68, so the state that follows it sets full size and no tilt again.
    rest->Rest("", Channel::ScaleX, 1).Rest("", Channel::ScaleY, 1).Rest("", Channel::RotationZ, 0);
    auto& animator = doughObject.AddComponent<Animator>();
    auto& dough = doughObject.AddComponent<Dough>();
    for (Vec2 place : BuildBreadTray(scene, ovenObject, dough))
        dough.flights.push_back(Served(breadWorld, place));
    animator.AddState(kDoughStill, rest);
    // The first flight fills the state for now; Dough::ServeBread puts in the one for its own
    // round under the same name. front() needs at least one place on the board.
    animator.AddState(kServedState, dough.flights.front());
    animator.AddTransition(kServedState, kDoughStill, true);
    animator.enabled = false;
    for (const char* shape : kShapes) {
        // Both lists are filled in the same pass, so the n-th raw dough and the n-th bread here
        // show the same shape.
        dough.sprite.push_back({std::string("mg6_dough_") + shape});
        manager.taskSprites.push_back({std::string("mg6_bread_") + shape});
    }
    manager.dough = &dough;

    Object& panel = scene.CreateObject(kShapePanelObject);
    for (const auto& [name, at, op] :
         {std::tuple{kPrevObject, kPrevAt, kPrevOp}, std::tuple{kNextObject, kNextAt, kNextOp}}) {
        Object& arrow = BuildPicture(scene, name, "mg6_arrow", at, kPanel, &panel);
        if (std::string(name) == kPrevObject) arrow.localScale = {-1, 1, 1};
        arrow.AddComponent<Collider>(Collider::Circle(0.68f));
        auto& button = arrow.AddComponent<ShapeArrow>();
        // The arrow only names an operation on the dough; Dough::Operations maps it to Next or
        // Prev.
        button.onClick = {&doughObject, op, {}};
        button.click = {"click"};
    }
    auto nudge = Clip(1.2f, true);
    // Each arrow swings 0.12 outwards, away from the dough. The clip holds the arrows' full x
    // positions, so it must use the same constants as their placing.
    nudge->Swing(kNextObject, Channel::PositionX, 1.2f, kNextAt.x, kNextAt.x + 0.12f)
        .Swing(kPrevObject, Channel::PositionX, 1.2f, kPrevAt.x, kPrevAt.x - 0.12f);
    panel.AddComponent<Animator>().AddState(kPanelNudge, nudge);
    panel.SetActive(false);
    dough.shapePanel = &panel;
}

// ---- the oven -------------------------------------------------------------------------------

void RestOven(AnimationClip& clip, float door, bool glowing) {
    // Every oven state goes through here, so each one says where the door is and whether the glow
    // is on, and nothing is left over from the state before.
    clip.Rest(kHingeObject, Channel::ScaleY, door).Rest(kGlowObject, Channel::Active, glowing ? 1.0f : 0.0f);
}

// The states form a ring: open, closing, baking, opening and open again. The parameter is
// consulted only in the open and baking states, so a change while the door is moving takes effect
// once that move is over.
void AddOvenStates(Animator& animator) {
    auto open = Clip(1, true);
    RestOven(*open, kDoorOpen, false);
    auto closing = Clip(0.6f);
    closing->Keys(kHingeObject, Channel::ScaleY, {{0, kDoorOpen, Ease::OutBack}, {0.5f, 1}});
    // The door is shut at 0.5 s and the timer starts at 0.6 s, so the baking time does not include
    // the door's swing.
    closing->Event(0.6f, kStartTimerOp);
    RestOven(*closing, 1, false);
    auto baking = Clip(1.2f, true);
    baking->Swing(kGlowObject, Channel::ColorA, 1.2f, 0.6f, 1);
    RestOven(*baking, 1, true);
    auto opening = Clip(0.6f);
    opening->Keys(kHingeObject, Channel::ScaleY,
                  {{0, 1, Ease::In}, {0.45f, kDoorOpen, Ease::OutBack}, {0.6f, kDoorOpen}});
    // The bread is served only when the door is fully down, so it does not fly out through a shut
    // one.
    opening->Event(0.6f, kServeBreadOp);
    RestOven(*opening, kDoorOpen, false);
    animator.AddState(kOvenOpen, open);
    animator.AddState(kOvenClosing, closing);
    animator.AddState(kOvenBaking, baking);
    animator.AddState(kOvenOpening, opening);
    animator.SetBool(kBakingParam, false);
    animator.AddTransition({kOvenOpen, kOvenClosing, false, {{kBakingParam, true}}});
    animator.AddTransition(kOvenClosing, kOvenBaking, true);
    animator.AddTransition({kOvenBaking, kOvenOpening, false, {{kBakingParam, false}}});
    animator.AddTransition(kOvenOpening, kOvenOpen, true);
}

// Returns the world position of the bread inside the oven, {4.0, 0.8} + {0, 0.3} = {4.0, 1.1},
// from which the flights start.
Vec2 BuildOven(Scene& scene, BreadBakingManager& manager) {
    Object& ovenObject = BuildPicture(scene, kOvenObject, "mg6_oven", kOvenAt, kOvenBody);
    ovenObject.tag = kOvenTag;
    ovenObject.AddComponent<Collider>(Collider::Box({4.0f, 3.6f}, {0, 0.5f}, true));
    BuildPicture(scene, kGlowObject, "mg6_oven_glow", kBreadOnOven, kGlow, &ovenObject).SetActive(false);
    Object& breadPoint = scene.CreateObject(kBreadPointObject, &ovenObject);
    breadPoint.localPosition = kBreadOnOven;
    Object& hinge = scene.CreateObject(kHingeObject, &ovenObject);
    hinge.localPosition = kHingeOnOven;
    // Matches the open state's rest value, so the door looks the same before the animator first
    // runs.
    hinge.localScale = {1, kDoorOpen, 1};
    Object& door = BuildPicture(scene, kDoorObject, "mg6_oven_door", {0, 1.0f}, kDoor, &hinge);

    Object& progress = scene.CreateObject(kProgressObject, &ovenObject);
    progress.localPosition = kProgressOnOven;
    progress.localScale = {-kProgressScale, kProgressScale, 1};
    BuildPicture(scene, kTrackObject, "mg6_progress_track", {}, kProgress, &progress);
    Object& fill = BuildPicture(scene, kFillObject, "mg6_progress_fill", {}, kProgress + 1, &progress);
    fill.GetComponent<SpriteRenderer>()->maskInteraction = MaskInteraction::VisibleInsideMask;
    Object& rail = scene.CreateObject(kRailObject, &progress);
    // On the bar the mask starts at 2.6 - 0.33 * 1.6 = 2.07 and after 5 s is at 2.6 - 0.33 * 6.6 =
    // 0.42. The bar's scale of -0.7 turns that into -1.45 to -0.30 on the oven, a move to the
    // right.
    rail.localPosition = {kRailAt, 0, 0};
    rail.localScale = {kRailScale, 1, 1};
    Object& mask = scene.CreateObject(kBubbleMaskObject, &rail);
    mask.localPosition = {kMaskStart, 0, 0};
    mask.AddComponent<SpriteMask>("mg6_progress_mask").scope = &progress;

    Object& check =
        BuildPicture(scene, kCheckObject, "progress_star_full", kCheckOnOven, kProgress + 2, &ovenObject);
    check.GetComponent<SpriteRenderer>()->enabled = false;

    AddOvenStates(ovenObject.AddComponent<Animator>());
    auto& oven = ovenObject.AddComponent<Oven>();
    oven.breadPoint = &breadPoint;
    oven.bubbleMask = &mask;
    oven.ring = {"mg6_ding"};
    oven.door = {"mg6_door"};
    oven.checkMark = check.GetComponent<SpriteRenderer>();
    oven.doorPicture = door.GetComponent<SpriteRenderer>();
    manager.oven = &oven;
    return kOvenAt + kBreadOnOven;
}

// ---- the rest -------------------------------------------------------------------------------

void OnHintLayer(Object& hint) {
    // Moves only the renderers that exist at the call, so it has to come after the hint is
    // completely built.
    for (SpriteRenderer* r : hint.GetComponentsInChildren<SpriteRenderer>(true)) r->sortingLayer = kLayerHint;
}

void BuildBubble(Scene& scene, BreadBakingManager& manager) {
    const OrderBubble order = BuildOrderBubble(
        scene, {.name = kBubbleObject, .at = kOrderAt, .pictures = {kTaskObject}, .sortingOrder = kBubble});
    Object& bubble = *order.bubble;
    auto pulse = Clip(1.8f, true);
    pulse->Swing("", Channel::ScaleX, 1.8f, 1, 1.04f).Swing("", Channel::ScaleY, 1.8f, 1, 1.04f);
    Animator& breathing = bubble.AddComponent<Animator>();
    breathing.AddState(kBubbleIdle, pulse);
    breathing.SetIdleLoop(kBubbleIdle);
    // Only one picture was asked for, so index 0 is the task picture, which the manager changes
    // through its renderer.
    Object& task = *order.pictures[0];
    task.localScale = {kTaskScale, kTaskScale, 1};
    manager.task = task.GetComponent<SpriteRenderer>();
    manager.bubble = &bubble;
}
}  // namespace

void BuildBreadBakingScene(Scene& scene) {
    BuildGameCamera(scene);
    BuildPicture(scene, millnames::kBackgroundObject, "mg6_kitchen_bg", {0, 0}, -10);
    BuildPicture(scene, millnames::kTableObject, "mg6_counter", {0, -4.6f}, kCounter);

    Object& managerObject = scene.CreateObject(millnames::kBreadManagerObject);
    auto& manager = managerObject.AddComponent<BreadBakingManager>();
    manager.win = {"win"};
    Object& drag = BuildHintHand(scene, {.name = millnames::kDragHintObject, .mode = HintMode::Travel});
    Object& tap = BuildHintHand(
        scene, {.name = millnames::kTapHintObject, .fingertip = {0.2f, 0.3f}, .mode = HintMode::Tap});
    OnHintLayer(drag);
    OnHintLayer(tap);
    manager.dragHint = &drag;
    manager.tapHint = &tap;
    manager.mixHint = &BuildMixHint(scene);
    OnHintLayer(*manager.mixHint);

    BuildIngredients(scene, manager);
    BuildBowl(scene, manager);
    BuildMixer(scene, manager);
    // The returned point and manager.oven are both used by the next call.
    const Vec2 breadPoint = BuildOven(scene, manager);
    BuildDough(scene, manager, manager.oven->object(), breadPoint);
    BuildBubble(scene, manager);
    Object& rabbit = BuildCarryingRabbit(scene, kRabbitFeet, 5);
    manager.rabbit = rabbit.GetComponent<CarryingRabbit>();
    manager.confetti = &BuildWinConfetti(scene);
}

}  // namespace farm
