/*
 * Assembles the hay-cart run in code: pictures, colliders, animation clips and the manager that is
 * handed handles to them. The track object carries the cart and what it can meet, so their
 * positions count from the middle lane's line, while the order icons and confetti hang on the
 * camera that follows the cart. The cart's Animator moves the runner and the bales, and the
 * runner's skeleton moves only the body picture inside it, so a jump and a running step never
 * write to the same object. Clips find their targets by object name, so names and parents must
 * match the clip paths.
 */
#include "HayCartScene.h"

#include <memory>
#include <string>

#include "Animator.h"
#include "CartRabbit.h"
#include "Collider.h"
#include "GameCamera.h"
#include "HayCartCamera.h"
#include "HayCartManager.h"
#include "HayNames.h"
#include "HintHand.h"
#include "ProgressMarkers.h"
#include "Rigidbody.h"
#include "SceneParts.h"
#include "SkeletonAnimation.h"
#include "SpriteRenderer.h"
#include "TrackCow.h"
#include "TrackItemGroup.h"
#include "WinConfetti.h"

namespace farm {

namespace {
constexpr int kBackground = -10, kBarn = -5, kTask = 21;
constexpr float kTrackY = -2.2f;  // lane 0's line; lanes are 1.5 apart
constexpr float kGround = -0.8f;  // the ground under the wheels and feet, below a lane's line
constexpr float kStartX = -4, kEnderX = 44;
constexpr float kBarnScale = 0.8f;
// The picture scales about its centre, so half the scaled height is added to keep the foot in
// place: 2.4 * 0.8 = 1.92 puts the centre at 1.62 and the foot at -0.3.
constexpr Vec2 kBarnAt{46.5f, -0.3f + 2.4f * kBarnScale};  // its 4.8 units of height on the verge
constexpr float kTileWidth = 25.6f;
constexpr float kFigureScale = 0.7f;
constexpr float kSlotScale = 0.45f;

struct Item {
    const char* tag;
    int lane;
};
struct Group {
    float x;
    Item items[3];
};
// Every group shows one of its three items per run; bales and stones alternate down the track.
// Each alternative is a single item, not a set of them: a bale taken is switched off and only
// its group's next draw switches it on again, so bales inside a set would never come back.
constexpr Group kGroups[] = {
    {6, {{hay::kBaleTag, -1}, {hay::kBaleTag, 0}, {hay::kBaleTag, 1}}},
    {11, {{hay::kStoneTag, 1}, {hay::kStoneTag, 0}, {hay::kStoneTag, -1}}},
    {16, {{hay::kBaleTag, 1}, {hay::kBaleTag, -1}, {hay::kBaleTag, 0}}},
    {21, {{hay::kStoneTag, 0}, {hay::kStoneTag, 1}, {hay::kStoneTag, -1}}},
    {31, {{hay::kBaleTag, 0}, {hay::kBaleTag, 1}, {hay::kBaleTag, -1}}},
    {36, {{hay::kStoneTag, 1}, {hay::kStoneTag, -1}, {hay::kStoneTag, 0}}},
    {40, {{hay::kBaleTag, -1}, {hay::kBaleTag, 0}, {hay::kBaleTag, 1}}},
};
constexpr float kCowX = 26;

// Where the three bale slots sit on the cart, in filling order; "3" tops the other two.
constexpr Vec2 kSlots[] = {{-0.45f, 0.45f}, {0.35f, 0.45f}, {-0.05f, 0.95f}};
constexpr Vec2 kFigureAt{1.35f, kGround};

std::shared_ptr<AnimationClip> Clip(float length, bool loop) {
    return std::make_shared<AnimationClip>(length, loop);
}

Object& BuildItem(Scene& scene, Object& group, const Item& item, int index) {
    const bool bale = std::string(item.tag) == hay::kBaleTag;
    Object& o = scene.CreateObject(
        std::string(bale ? hay::kBaleObject : hay::kStoneObject) + std::to_string(index + 1), &group);
    o.tag = item.tag;
    o.localPosition = {0, CartRabbit::kLaneHeight * item.lane + (bale ? -0.2f : -0.35f), 0};
    // A lower lane is nearer the viewer and must cover the one above: lanes -1, 0 and 1 get orders
    // 5, 4 and 3.
    o.AddComponent<SpriteRenderer>(bale ? "mg5_bale" : "mg5_stone", 4 - item.lane);
    o.AddComponent<Collider>(Collider::Box(bale ? Vec2{1.0f, 0.6f} : Vec2{0.9f, 0.5f}, {}, true));
    return o;
}

void BuildTrack(Scene& scene, Object& track, HayCartManager& manager) {
    for (size_t g = 0; g < std::size(kGroups); ++g) {
        Object& group = scene.CreateObject(hay::kGroupObject + std::to_string(g + 1), &track);
        group.localPosition = {kGroups[g].x, 0, 0};
        for (int i = 0; i < 3; ++i) BuildItem(scene, group, kGroups[g].items[i], i);
        manager.obstacles.emplace_back(&group.AddComponent<TrackItemGroup>());
    }
    // The cow stands 1 unit above its lane's line (its picture's centre), so its spot is lower.
    Object& spot = scene.CreateObject(hay::kCowSpotObject, &track);
    spot.localPosition = {kCowX, 0.3f - 1, 0};
    Object& cow = scene.CreateObject(hay::kCowObject, &spot);
    cow.tag = hay::kCowTag;
    cow.AddComponent<SpriteRenderer>("mg5_cow", 4);
    // The box lies 0.5 to 1.1 below the picture's centre, so only the lower part of the cow can be
    // touched.
    cow.AddComponent<Collider>(Collider::Box({1.8f, 0.6f}, {0, -0.8f}, true));
    auto sway = Clip(1.6f, true);
    sway->Swing("", Channel::ScaleY, 1.6f, 1, 1.03f);
    Animator& chewing = cow.AddComponent<Animator>();
    chewing.AddState(hay::kChewState, sway);
    chewing.SetIdleLoop(hay::kChewState);
    manager.cow = &cow.AddComponent<TrackCow>();

    Object& ender = scene.CreateObject(hay::kEnderObject, &track);
    ender.tag = hay::kEnderTag;
    ender.localPosition = {kEnderX, 0, 0};
    // Spans all three lanes, from -2.3 to 2.3 about the middle line, so the end is reached from
    // any of them. Its near edge is at 43.7 and the runner's box reaches 1.85 ahead of the cart,
    // so they meet when the cart is at x = 41.85.
    ender.AddComponent<Collider>(Collider::Box({0.6f, 4.6f}, {}, true));
}

// A two-step loop: the body bobs once per picture, 0.2 s each, and the last key equals the first
// so the loop has no jump. The runner's scale of 0.7 applies to the heights, so the 0.25 bob shows
// as 0.175.
std::shared_ptr<const AnimationClip> RunClip() {
    auto run = Clip(0.4f, true);
    run->SpriteAt(hay::kBodyObject, 0, "rabbit_walk1").SpriteAt(hay::kBodyObject, 0.2f, "rabbit_walk2");
    run->Key(hay::kBodyObject, Channel::PositionY, 0, 1.6f, Ease::Out)
        .Key(hay::kBodyObject, Channel::PositionY, 0.1f, 1.85f, Ease::In)
        .Key(hay::kBodyObject, Channel::PositionY, 0.2f, 1.6f, Ease::Out)
        .Key(hay::kBodyObject, Channel::PositionY, 0.3f, 1.85f, Ease::In)
        .Key(hay::kBodyObject, Channel::PositionY, 0.4f, 1.6f);
    // Undoes what the hurt clip may leave behind: cut off at 0.2 s, it would leave the body tilted
    // and reddish.
    run->Key(hay::kBodyObject, Channel::RotationZ, 0, 0, Ease::Step)
        .Key(hay::kBodyObject, Channel::ColorG, 0, 1, Ease::Step);
    run->Key(hay::kBodyObject, Channel::ColorB, 0, 1, Ease::Step);
    return run;
}

// A single stagger that dies out by 0.7 s and stands still for the rest of its second. The runner
// is mirrored by its negative x scale, so each tilt turns the opposite way on screen.
std::shared_ptr<const AnimationClip> HitClip() {
    auto hurt = Clip(1.0f, false);
    hurt->SpriteAt(hay::kBodyObject, 0, "rabbit_hurt");
    // The run may be interrupted mid-bob, up to 0.25 high; this puts the body back at its lowest
    // point.
    hurt->Key(hay::kBodyObject, Channel::PositionY, 0, 1.6f, Ease::Step);
    hurt->Key(hay::kBodyObject, Channel::RotationZ, 0, 0, Ease::Out)
        .Key(hay::kBodyObject, Channel::RotationZ, 0.1f, -14, Ease::InOut)
        .Key(hay::kBodyObject, Channel::RotationZ, 0.25f, 10, Ease::InOut)
        .Key(hay::kBodyObject, Channel::RotationZ, 0.45f, -5, Ease::InOut)
        .Key(hay::kBodyObject, Channel::RotationZ, 0.7f, 0);
    for (Channel c : {Channel::ColorG, Channel::ColorB})
        hurt->Key(hay::kBodyObject, c, 0, 0.6f, Ease::InOut).Key(hay::kBodyObject, c, 0.5f, 1);
    return hurt;
}

// The cart's reactions: a bale pops onto a slot, the top bale tumbles off, the cheer of the win.
void AddLoadStates(Animator& anim, const std::vector<std::string>& slots) {
    // Gives a state resting values for what another state may have moved. A load cut off early
    // leaves its slot small, and a drop cut off leaves the loose bale showing; the next state puts
    // both right.
    auto rest = [&](AnimationClip& clip) {
        for (const std::string& slot : slots)
            for (Channel c : {Channel::ScaleX, Channel::ScaleY})
                clip.Rest(std::string(hay::kLoadObject) + "/" + slot, c, kSlotScale);
        clip.Rest(hay::kFallingObject, Channel::Active, 0);
        clip.Rest(hay::kRunnerObject, Channel::PositionY, kFigureAt.y);
        clip.Rest(hay::kSparkleObject, Channel::Active, 0);
    };
    auto run = Clip(1, true);
    rest(*run);
    anim.AddState(hay::kRunState, run);
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string path = std::string(hay::kLoadObject) + "/" + slots[i];
        auto add = Clip(0.4f, false);
        // The event carries the slot's index from 0 while state and object names count from 1, so
        // the state ending in 2 sends 1.
        add->Event(0, hay::kAddBaleOp, static_cast<int>(i));
        for (Channel c : {Channel::ScaleX, Channel::ScaleY})
            add->Key(path, c, 0, 0.15f, Ease::OutBack).Key(path, c, 0.3f, kSlotScale);
        rest(*add);
        anim.AddState(hay::kLoadBaleState + slots[i], add);

        // The slot empties at once; a loose bale tumbles off the back in its place.
        auto fall = Clip(0.7f, false);
        fall->Event(0, hay::kRemoveBaleOp, static_cast<int>(i));
        fall->Key(hay::kFallingObject, Channel::Active, 0, 1, Ease::Step)
            .Key(hay::kFallingObject, Channel::Active, 0.7f, 0, Ease::Step);
        // Positions are relative to the cart: from the first slot the bale goes from x = -0.45 to
        // -2.05, so it drops behind.
        fall->Key(hay::kFallingObject, Channel::PositionX, 0, kSlots[i].x, Ease::Linear)
            .Key(hay::kFallingObject, Channel::PositionX, 0.7f, kSlots[i].x - 1.6f);
        // Up half a unit, then down to the ground at 0.55 s: from the third slot that is 0.95,
        // 1.45, then -0.5. The sideways move lasts until 0.7 s, so the bale skids a little after
        // landing.
        fall->Key(hay::kFallingObject, Channel::PositionY, 0, kSlots[i].y, Ease::Out)
            .Key(hay::kFallingObject, Channel::PositionY, 0.2f, kSlots[i].y + 0.5f, Ease::In)
            .Key(hay::kFallingObject, Channel::PositionY, 0.55f, kGround + 0.3f);
        fall->Key(hay::kFallingObject, Channel::RotationZ, 0, 0, Ease::Linear)
            .Key(hay::kFallingObject, Channel::RotationZ, 0.55f, 120);
        // The key at 0 is needed because the previous fall ended at alpha 0; without it the next
        // loose bale would start invisible.
        fall->Key(hay::kFallingObject, Channel::ColorA, 0, 1, Ease::Step)
            .Key(hay::kFallingObject, Channel::ColorA, 0.5f, 1, Ease::In)
            .Key(hay::kFallingObject, Channel::ColorA, 0.7f, 0);
        rest(*fall);
        anim.AddState(hay::kDropBaleState + slots[i], fall);
        anim.AddTransition({hay::kLoadBaleState + slots[i], hay::kRunState, true, {}});
        anim.AddTransition({hay::kDropBaleState + slots[i], hay::kRunState, true, {}});
    }
    // One jump per loop, from -0.8 to 0.1 and back by 0.7 s, then a short stand. The sparkle
    // starts and ends at half size, so it pulses without a break. No transition added here leaves
    // this state.
    auto win = Clip(0.8f, true);
    win->Key(hay::kRunnerObject, Channel::PositionY, 0, kFigureAt.y, Ease::Out)
        .Key(hay::kRunnerObject, Channel::PositionY, 0.35f, kFigureAt.y + 0.9f, Ease::In)
        .Key(hay::kRunnerObject, Channel::PositionY, 0.7f, kFigureAt.y, Ease::OutBack);
    win->Key(hay::kSparkleObject, Channel::Active, 0, 1, Ease::Step);
    for (Channel c : {Channel::ScaleX, Channel::ScaleY})
        win->Key(hay::kSparkleObject, c, 0, 0.5f, Ease::OutBack)
            .Key(hay::kSparkleObject, c, 0.4f, 1.0f)
            .Key(hay::kSparkleObject, c, 0.8f, 0.5f);
    anim.AddState(hay::kCartWinState, win);
    anim.SetDefaultState(hay::kRunState);
}

// The cart is the parent that travels; figure, bales and sparkle ride on it. They are all built
// before the Animator is added, under the names its clips use.
CartRabbit& BuildRunner(Scene& scene, Object& track) {
    Object& rabbit = scene.CreateObject(hay::kRabbitObject, &track);
    rabbit.localPosition = {kStartX, 0, 0};
    rabbit.AddComponent<SpriteRenderer>("mg5_cart", 4);

    Object& runner = scene.CreateObject(hay::kRunnerObject, &rabbit);
    runner.localPosition = kFigureAt;
    runner.localScale = {-kFigureScale, kFigureScale, 1};  // the walking pictures face left
    BuildPicture(scene, hay::kBodyObject, "rabbit_walk1", {0, 1.6f}, 4, &runner);
    auto& skeleton = runner.AddComponent<SkeletonAnimation>();
    skeleton.AddAnimation(hay::kRunAnimation, RunClip());
    skeleton.AddAnimation(hay::kHitAnimation, HitClip());
    skeleton.SetAnimation(0, hay::kRunAnimation, true);

    Object& load = scene.CreateObject(hay::kLoadObject, &rabbit);
    auto& cart = rabbit.AddComponent<CartRabbit>();
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        names.push_back(std::to_string(i + 1));
        Object& slot = BuildPicture(scene, names.back(), "mg5_bale", kSlots[i], 5, &load);
        slot.localScale = {kSlotScale, kSlotScale, 1};
        auto* r = slot.GetComponent<SpriteRenderer>();
        // An empty slot hides by its renderer and its object stays active, whereas the loose bale
        // and the sparkle are switched off whole, since their clips key Active.
        r->enabled = false;
        cart.bales.emplace_back(r);
    }
    BuildPicture(scene, hay::kFallingObject, "mg5_bale", kSlots[0], 7, &rabbit).localScale = {kSlotScale,
                                                                                              kSlotScale, 1};
    rabbit.Find(hay::kFallingObject)->SetActive(false);
    BuildPicture(scene, hay::kSparkleObject, "sparkle", {kFigureAt.x, 3.0f}, 8, &rabbit).SetActive(false);

    AddLoadStates(rabbit.AddComponent<Animator>(), names);
    // The box sits at the figure's feet, from 0.85 to 1.85 ahead of the cart's own position, so
    // things are met by the rabbit and not by the cart behind it.
    rabbit.AddComponent<Collider>(Collider::Box({1.0f, 0.6f}, {kFigureAt.x, kGround + 0.3f}, true));
    auto& body = rabbit.AddComponent<Rigidbody>();
    // Height on the track means the lane, so gravity would pull the rabbit out of its lane.
    body.gravityScale = 0;
    cart.skeleton = &skeleton;
    cart.rb = &body;
    cart.moo = {hay::kMooSound};
    cart.hit = {hay::kBumpSound};
    cart.pickup = {hay::kLoadSound};
    cart.swipe = {hay::kSwooshSound};
    cart.RefreshOrder();
    return cart;
}

// The gloves that swipe a lane's height up or down beside the running rabbit, ahead of it:
// a rest where it sets off, along the lane's height in 1.5 s, a rest, and back, as every
// travelling hint moves. The hint rides on the camera, which follows the rabbit, so it moves in
// its own clip.
Object& BuildSwipeHint(Scene& scene, int dir) {
    const float lane = CartRabbit::kLaneHeight;
    // Both hints cover the same stretch: up starts at 0.4, and down starts one lane higher and
    // comes back to 0.4.
    const Vec2 tip{3.2f, dir > 0 ? 0.4f : 0.4f + lane};
    const float from = tip.y + kFingertipToCentre.y, to = from + dir * lane;
    constexpr float arrived = kHintRestSeconds + kHintTravelSeconds;
    auto swipe = Clip(arrived + kHintRestSeconds, true);
    // The end is held by a step key until the loop starts over, so the glove leaps back; gliding
    // back would look like the opposite swipe.
    swipe->Key("Glove", Channel::PositionY, 0, from, Ease::Step)
        .Key("Glove", Channel::PositionY, kHintRestSeconds, from, Ease::InOut)
        .Key("Glove", Channel::PositionY, arrived, to, Ease::Step)
        .Key("Glove", Channel::PositionY, arrived + kHintRestSeconds, to, Ease::Step);
    return BuildHintHand(scene, {.name = dir > 0 ? hay::kSwipeHintUpObject : hay::kSwipeHintDownObject,
                                 .fingertip = tip,
                                 .mode = HintMode::Point,
                                 .motion = swipe});
}

void BuildTasks(Scene& scene, Object& camera, HayCartManager& manager) {
    ProgressMarkers& progress = BuildProgressMarkers(scene, {.count = HayCartManager::kOrder,
                                                             .at = {0, 4.55f},
                                                             .spacing = 1.0f,
                                                             .scale = 0.9f,
                                                             .sortingOrder = kTask,
                                                             .parent = &camera,
                                                             .markerPrefix = hay::kTaskObject,
                                                             .starName = hay::kTaskSlotObject});
    // Moved 10 along z from the camera, like the confetti, so that the row lies in front of the
    // view and not at the camera itself.
    progress.object().localPosition.z = 10;
    for (const Handle<Object>& marker : progress.markers)
        manager.tasks.emplace_back(marker->GetComponent<SpriteRenderer>());
    manager.progress = &progress;
}
}  // namespace

// The camera comes first because the icons and confetti become its children, and the manager comes
// before the track because BuildTrack fills in its obstacles and cow.
void BuildHayCartScene(Scene& scene) {
    Object& camera = BuildGameCamera(scene);
    for (int i = 0; i < 3; ++i)
        BuildPicture(scene, hay::kMeadowObject + std::to_string(i + 1), "mg5_track_bg", {i * kTileWidth, 0},
                     kBackground);
    // The barn stands on the verge above the road, where the run ends, its foot on the road's edge.
    Object& barn = BuildPicture(scene, hay::kBarnObject, "mg5_barn", kBarnAt, kBarn);
    barn.localScale = {kBarnScale, kBarnScale, 1};

    Object& managerObject = scene.CreateObject(hay::kCartManagerObject);
    HayCartManager& manager = managerObject.AddComponent<HayCartManager>();
    Object& track = scene.CreateObject(hay::kTrackObject);
    track.localPosition = {0, kTrackY, 0};
    CartRabbit& rabbit = BuildRunner(scene, track);
    manager.rabbit = &rabbit;
    BuildTrack(scene, track, manager);
    manager.win = {hay::kWinSound};
    manager.delivered = {hay::kDeliveredSound};
    BuildTasks(scene, camera, manager);

    Object& confetti = BuildWinConfetti(scene);
    confetti.SetParent(&camera, false);
    confetti.localPosition = {0, 0, 10};
    manager.confetti = &confetti;
    manager.hintUp = &BuildSwipeHint(scene, 1);
    manager.hintDown = &BuildSwipeHint(scene, -1);
    manager.hintParent = &camera;

    auto& follow = camera.AddComponent<HayCartCamera>();
    follow.target = &rabbit.object();
}

}  // namespace farm
