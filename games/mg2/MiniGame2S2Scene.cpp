/*
 * Builds the washing stage in code: objects, pictures, colliders, animation clips and the links
 * between the managers. The clips drive much of the play, since their events call manager
 * operations by name: the filled tub opens the cart, the rabbit lets go of a fruit, and a clean
 * fruit asks to be taken back. Times in a clip therefore set the order of the game as well as its
 * look. Positions come from a few shared constants, so the flight of the fruit and the water
 * stream follow when the cart, the tap or the rabbit is moved.
 */
#include "MiniGame2S2Scene.h"

#include <memory>
#include <string>

#include "Animator.h"
#include "Collider.h"
#include "ConfettiBuilder.h"
#include "MG2S2AirManager.h"
#include "MG2S2BuahManager.h"
#include "MG2S2CartManager.h"
#include "MG2S2KeranManager.h"
#include "MG2S2Manager.h"
#include "MG2S2RabbitBuilder.h"
#include "MG2S2RabbitManager.h"
#include "RabbitClip.h"
#include "Rigidbody.h"
#include "SceneKit.h"

namespace farm {

namespace {
// The stage, in world units: the rabbit on the left, the cart in the middle, the tap over it.
constexpr Vec3 kRabbitFeet{-6.2f, -3.0f};
constexpr Vec2 kPutDown{-3.7f, -3.1f};  // where the rabbit sets a dirty fruit down
constexpr Vec3 kCartAt{1.6f, -2.2f};
constexpr Vec3 kDropOnCart{0, 0.75f};  // the drop point, relative to the cart
constexpr Vec3 kTapAt{3.4f, 1.4f};
constexpr float kOffStage = -6;  // how far left the rabbit walks to fetch the next fruit

// Turns a world position into one measured from the rabbit's feet, the form in which the clips
// move the hold. The put-down spot (-3.7, -3.1) becomes (2.5, -0.1). It fits only while the rabbit
// stands at kRabbitFeet with no travel offset.
constexpr Vec2 HoldRelative(Vec2 world) {
    return {world.x - kRabbitFeet.x, world.y - kRabbitFeet.y};
}

// A fruit's looks and the places of its three mud spots, measured from its centre. The cart lets a
// fruit go after three cleaned spots, so the two counts must agree.
struct FruitKind {
    const char* name;
    const char* sprite;
    Vec3 dirt[3];
};
// The order here is the order of washing, because the stage's list is filled from top to bottom.
constexpr FruitKind kFruits[] = {
    {"fruit_apple", "fruit_apple", {{-0.35f, 0.2f}, {0.3f, -0.25f}, {0.25f, 0.35f}}},
    {"fruit_mango", "fruit_mango", {{-0.4f, -0.1f}, {0.35f, 0.15f}, {0, -0.4f}}},
    {"fruit_mangosteen", "fruit_mangosteen", {{0.3f, 0.25f}, {-0.3f, -0.3f}, {-0.25f, 0.3f}}},
};

// ---- the rabbit ---------------------------------------------------------------------------

std::shared_ptr<const AnimationClip> ComingIn() {
    const Vec2 putDown = HoldRelative(kPutDown);
    // The walk ends at 1.8 s and the hold reaches the ground at 2.4 s. Only then, at 2.45 s, is
    // the fruit let go; an earlier event would leave it hanging in the air. The empty hold is back
    // in place by 2.9 s.
    return RabbitClip(2.9f, false, "rabbit_carry")
        .Travel(0, 1.8f, kOffStage, 0)
        .Bob(0, 1.8f, 4, 0.15f)
        .HoldAt(1.8f, RabbitClip::kHold)
        .HoldAt(2.4f, putDown)
        .Crouch(1.8f, 0.8f, 0.12f)
        .Event(2.45f, "unbindBuah")
        .HoldAt(2.9f, RabbitClip::kHold)
        .PoseAt(2.45f, "rabbit_idle")
        .Build();
}

// Cheers with the clean fruit, takes it off stage, comes back with the next one and puts it
// down. The swap happens off stage, and the fruit is put down well after it: the hold must be
// found empty after the last fruit, once the destroyed one is really gone.
std::shared_ptr<const AnimationClip> HandingBack() {
    const Vec2 putDown = HoldRelative(kPutDown);
    RabbitClip clip(3.5f, false, "rabbit_happy");
    clip.Hop(0, 0.9f, 0.6f).Sparkle(0.2f, 0.9f);
    clip.PoseAt(0.9f, "rabbit_carry");
    // The figure is mirrored while it walks off to the left, and turned back at 1.8 s for the
    // return.
    clip.clip().Key("Figure", Channel::ScaleX, 1.0f, -1).Key("Figure", Channel::ScaleX, 1.75f, -1);
    // The walk off ends at 1.7 s, so the swap at 1.75 s happens out of sight.
    clip.Travel(1.0f, 0.7f, 0, kOffStage).Event(1.75f, "ChangeRound");
    clip.clip().Key("Figure", Channel::ScaleX, 1.8f, 1);
    clip.Travel(1.8f, 0.8f, kOffStage, 0).Bob(1.8f, 0.8f, 2, 0.15f);
    clip.HoldAt(2.6f, RabbitClip::kHold).HoldAt(3.0f, putDown).Crouch(2.6f, 0.8f, 0.12f);
    // Comes 1.3 s after the swap, once the hold has been lowered to the put-down spot at 3.0 s.
    clip.Event(3.05f, "unbindBuah").PoseAt(3.05f, "rabbit_idle").HoldAt(3.5f, RabbitClip::kHold);
    return clip.Build();
}

Object& BuildRabbit(Scene& scene) {
    Object& rabbit = BuildMG2S2Rabbit(scene, kRabbitFeet, 1);
    auto& animator = *rabbit.GetComponent<Animator>();
    animator.AddState("RabbitMG2S2_In", ComingIn());
    animator.AddState("Rabbit_HappyDropfruit1", HandingBack());
    // Both clips play once and then pass to the idle state without a condition, so the rabbit does
    // not stay frozen in the last frame.
    for (const char* settles : {"RabbitMG2S2_In", "Rabbit_HappyDropfruit1"})
        animator.AddTransition({settles, "Rabbit_Idle", true, {}});
    return rabbit;
}

// ---- the fruit ----------------------------------------------------------------------------

// From the cart to the rabbit's paws in a happy arc. At its very end the fruit is handed
// over: GoBack puts it under the hold, and the last key places it there exactly.
std::shared_ptr<const AnimationClip> BackToBasket() {
    constexpr float kFlight = 0.9f, kLength = 1.0f;
    // The flight starts from a fixed place, the drop point on the cart at (1.6, -1.45), and not
    // from wherever the fruit happens to be.
    const Vec2 from{kCartAt.x + kDropOnCart.x, kCartAt.y + kDropOnCart.y};
    const Vec2 to{kRabbitFeet.x + RabbitClip::kHold.x, kRabbitFeet.y + RabbitClip::kHold.y};
    auto clip = std::make_shared<AnimationClip>(kLength, false);
    // Up to kFlight these are world positions, as the fruit has no parent. The Step ease then
    // holds the fruit at the paws until the last key, whose 0 is meant relative to the hold. A
    // smooth ease would slide it towards the world's origin during the last tenth of a second.
    clip->Key("", Channel::PositionX, 0, from.x, Ease::InOut)
        .Key("", Channel::PositionX, kFlight, to.x, Ease::Step)
        .Key("", Channel::PositionX, kLength, 0);
    // The arc rises 2.2 units above the start, to y = 0.75 at 0.405 s, then falls to the paws.
    clip->Key("", Channel::PositionY, 0, from.y, Ease::Out)
        .Key("", Channel::PositionY, kFlight * 0.45f, from.y + 2.2f, Ease::In)
        .Key("", Channel::PositionY, kFlight, to.y, Ease::Step)
        .Key("", Channel::PositionY, kLength, 0);
    clip->Key("", Channel::ScaleY, 0, 1)
        .Key("", Channel::ScaleY, 0.1f, 0.8f)
        .Key("", Channel::ScaleY, 0.25f, 1.15f)
        .Key("", Channel::ScaleY, kFlight, 1);
    clip->Key("", Channel::ScaleX, 0, 1)
        .Key("", Channel::ScaleX, 0.1f, 1.2f)
        .Key("", Channel::ScaleX, 0.25f, 0.9f)
        .Key("", Channel::ScaleX, kFlight, 1);
    clip->Key("", Channel::RotationZ, 0.1f, 0, Ease::InOut).Key("", Channel::RotationZ, kFlight, 360);
    clip->Event(kLength, "GoBack");
    return clip;
}

Object& BuildFruitTemplate(Scene& scene, const FruitKind& kind) {
    Object& fruit = scene.CreateTemplate(kind.name);
    auto& picture = fruit.AddComponent<SpriteRenderer>(kind.sprite, 3);
    // Hides whatever part of the fruit lies behind the mask on the cart's front, so it seems to
    // sit inside the tub. The fruit turns this off while it is dragged.
    picture.maskInteraction = MaskInteraction::VisibleOutsideMask;
    auto& washing = fruit.AddComponent<MG2S2BuahManager>();
    for (int i = 0; i < 3; ++i) {
        Object& dirt = scene.CreateTemplate("Dirt" + std::to_string(i + 1), &fruit);
        dirt.localPosition = kind.dirt[i];
        // Mud draws at 4, one above the fruit's 3, or it would vanish behind the fruit.
        auto& spot = dirt.AddComponent<SpriteRenderer>("mud" + std::to_string(i + 1), 4);
        spot.maskInteraction = MaskInteraction::VisibleOutsideMask;
        // Spots are wiped off in the order they are added here.
        washing.dirts.emplace_back(&spot);
    }
    fruit.AddComponent<Collider>(Collider::Circle(0.8f, {}, true));
    fruit.AddComponent<Rigidbody>().isKinematic = true;
    auto& animator = fruit.AddComponent<Animator>();
    animator.AddState("Resting", std::make_shared<AnimationClip>(0, false));
    animator.AddState("BackToBasket", BackToBasket());
    animator.enabled = false;  // a fruit moves by itself only once it is clean
    return fruit;
}

// ---- the cart, the water and the tap ------------------------------------------------------

std::shared_ptr<const AnimationClip> CartStill() {
    auto clip = std::make_shared<AnimationClip>(1, true);
    // Holds the three channels the shake moves at their neutral values, so no tilt or squash is
    // left on the resting cart.
    clip->Key("Body", Channel::RotationZ, 0, 0)
        .Key("Body", Channel::PositionX, 0, 0)
        .Key("Body", Channel::ScaleY, 0, 1);
    return clip;
}

// One wobble of the cart under the scrubbing hand, with its scrubbing sound.
std::shared_ptr<const AnimationClip> CartShake() {
    auto clip = std::make_shared<AnimationClip>(0.4f, true);
    // Each channel ends on the value it began with, so the loop joins without a jump.
    clip->Key("Body", Channel::RotationZ, 0, 0)
        .Key("Body", Channel::RotationZ, 0.1f, 2.5f)
        .Key("Body", Channel::RotationZ, 0.3f, -2.5f)
        .Key("Body", Channel::RotationZ, 0.4f, 0);
    clip->Key("Body", Channel::PositionX, 0, 0)
        .Key("Body", Channel::PositionX, 0.1f, 0.06f)
        .Key("Body", Channel::PositionX, 0.3f, -0.06f)
        .Key("Body", Channel::PositionX, 0.4f, 0);
    clip->Key("Body", Channel::ScaleY, 0, 1)
        .Key("Body", Channel::ScaleY, 0.2f, 0.97f)
        .Key("Body", Channel::ScaleY, 0.4f, 1);
    clip->Event(0, "PlaySFX");
    return clip;
}

// The cart settles once the hand stops, and the scrubbing sound with it.
std::shared_ptr<const AnimationClip> CartSettle() {
    auto clip = std::make_shared<AnimationClip>(0.25f, false);
    clip->Key("Body", Channel::RotationZ, 0, 0)
        .Key("Body", Channel::RotationZ, 0.1f, 1.2f, Ease::OutBack)
        .Key("Body", Channel::RotationZ, 0.25f, 0);
    clip->Key("Body", Channel::PositionX, 0, 0).Key("Body", Channel::ScaleY, 0, 1);
    // The sound stops only when the settling runs to its end. If rubbing starts again within the
    // 0.25 s, the cart goes back to shaking first and the sound is not cut.
    clip->Event(0.25f, "StopSFX");
    return clip;
}

void AddCartStates(Animator& animator) {
    animator.AddState("Diam", CartStill());
    animator.AddState("Goyang", CartShake());
    animator.AddState("GoyangEnd", CartSettle());
    animator.SetBool("isGoyang", false);
    // Shaking starts at once from rest or from settling. Leaving it waits for the end of the
    // wobble, so the cart is upright when the settling begins, and from there it comes to rest
    // without a condition.
    animator.AddTransition({"Diam", "Goyang", false, {{"isGoyang", true}}});
    animator.AddTransition({"GoyangEnd", "Goyang", false, {{"isGoyang", true}}});
    animator.AddTransition({"Goyang", "GoyangEnd", true, {{"isGoyang", false}}});
    animator.AddTransition({"GoyangEnd", "Diam", true, {}});
}

constexpr float kWaterHeight = 1.5f;

std::shared_ptr<const AnimationClip> WaterEmpty() {
    auto clip = std::make_shared<AnimationClip>(0, false);
    // A scale of 0.02 leaves a film of 0.03 units at the bottom of the tub.
    clip->Key("Level", Channel::ScaleY, 0, 0.02f).Key("Stream", Channel::Active, 0, 0, Ease::Step);
    return clip;
}

// The stream runs from the tap and the level rises; once full, the cart may be used.
std::shared_ptr<const AnimationClip> WaterFilling() {
    auto clip = std::make_shared<AnimationClip>(2.0f, false);
    clip->Key("Stream", Channel::Active, 0, 1, Ease::Step)
        .Key("Stream", Channel::Active, 1.8f, 0, Ease::Step);
    clip->Key("Stream", Channel::ScaleY, 0, 0.1f, Ease::Out)
        .Key("Stream", Channel::ScaleY, 0.25f, 1)
        .Key("Stream", Channel::ScaleY, 1.6f, 1)
        .Key("Stream", Channel::ScaleY, 1.8f, 0.1f);
    // The level rises to 1.05 at 1.7 s, slightly over full, and sinks to 1 by 2.0 s, while the
    // stream thins out and is switched off at 1.8 s.
    clip->Key("Level", Channel::ScaleY, 0, 0.02f)
        .Key("Level", Channel::ScaleY, 0.3f, 0.05f, Ease::Linear)
        .Key("Level", Channel::ScaleY, 1.7f, 1.05f, Ease::OutBack)
        .Key("Level", Channel::ScaleY, 2.0f, 1);
    // The cart opens on the clip's last moment, so no fruit can be dropped into a half-filled tub.
    // The same operation stops the sound started at 0.05 s.
    clip->Event(0.05f, "PlaySFX").Event(2.0f, "EnableCart");
    return clip;
}

std::shared_ptr<const AnimationClip> WaterRipple() {
    auto clip = std::make_shared<AnimationClip>(2.0f, true);
    // Begins at scale 1, where the filling ends, so the change of state does not show.
    clip->Key("Level", Channel::ScaleY, 0, 1)
        .Key("Level", Channel::ScaleY, 1.0f, 1.03f)
        .Key("Level", Channel::ScaleY, 2.0f, 1);
    clip->Key("Stream", Channel::Active, 0, 0, Ease::Step);
    return clip;
}

Object& BuildWater(Scene& scene, Object& cartBody) {
    // The water hangs under the cart's body and so rocks with it.
    Object& water = scene.CreateObject("Air", &cartBody);
    water.localPosition = {0, -0.75f};  // the bottom of the tub
    Object& level = scene.CreateObject("Level", &water);
    // The picture sits half its height above the level's origin, so scaling the level lifts the
    // surface while the bottom stays put.
    BuildPicture(scene, "Water", &level, {0, kWaterHeight / 2}, "water", 2, {4.2f, kWaterHeight});
    // Takes the tap's mouth from world space into the water's: x = 3.4 - 0.35 - 1.6 = 1.45 and y =
    // 1.4 - 0.6 + 2.2 + 0.75 = 3.75. This relies on the cart and its body being neither turned nor
    // scaled when built.
    const Vec3 spout{kTapAt.x - 0.35f - kCartAt.x, kTapAt.y - 0.6f - kCartAt.y - water.localPosition.y};
    Object& stream = scene.CreateObject("Stream", &water);
    stream.localPosition = spout;
    // The stream is as long as the spout is high and hangs down from it, so it reaches the tub's
    // bottom and, when scaled, grows from the tap.
    BuildPicture(scene, "Fall", &stream, {0, -spout.y / 2}, "water_stream", 6, {0.35f, spout.y});
    stream.SetActive(false);

    water.AddComponent<MG2S2AirManager>().waterSFX = AudioClip{"water_run"};
    auto& animator = water.AddComponent<Animator>();
    animator.AddState("Empty", WaterEmpty());
    animator.AddState("FillWater", WaterFilling());
    animator.AddState("Full", WaterRipple());
    animator.AddTransition({"FillWater", "Full", true, {}});
    return water;
}

std::shared_ptr<const AnimationClip> HintSwipe() {
    auto clip = std::make_shared<AnimationClip>(1.2f, true);
    // The hand sweeps 0.9 units to either side of its hint point, showing the rubbing that the
    // cart counts.
    clip->Key("", Channel::PositionX, 0, -0.9f)
        .Key("", Channel::PositionX, 0.6f, 0.9f)
        .Key("", Channel::PositionX, 1.2f, -0.9f);
    clip->Key("", Channel::RotationZ, 0, 8)
        .Key("", Channel::RotationZ, 0.6f, -8)
        .Key("", Channel::RotationZ, 1.2f, 8);
    return clip;
}

std::shared_ptr<const AnimationClip> HintTap() {
    auto clip = std::make_shared<AnimationClip>(0.9f, true);
    // Both axes shrink to 0.82 and recover by 0.6 s; the equal keys at 0.6 and 0.9 s make a pause
    // between two taps.
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
        clip->Key("", axis, 0, 1)
            .Key("", axis, 0.3f, 0.82f, Ease::OutBack)
            .Key("", axis, 0.6f, 1)
            .Key("", axis, 0.9f, 1);
    return clip;
}

Object& BuildHint(Scene& scene, const std::string& name, std::shared_ptr<const AnimationClip> motion) {
    Object& hint = scene.CreateTemplate(name);
    // Order 50 keeps the hand above a dragged fruit at 10 and its mud at 11.
    hint.AddComponent<SpriteRenderer>("hint_hand", 50);
    hint.AddComponent<Animator>().AddState("Point", std::move(motion));
    return hint;
}

MG2S2CartManager& BuildCart(Scene& scene, Object& swipeHint, Object*& cartBody) {
    Object& cart = scene.CreateObject("Cart");
    // The cart finds rubbing by this tag on nearby colliders; without it no stroke would count.
    cart.tag = "Cart";
    cart.localPosition = kCartAt;
    scene.CreateObject("DropPoint", &cart).localPosition = kDropOnCart;  // must stay the first child
    Object& body = scene.CreateObject("Body", &cart);
    BuildPicture(scene, "Back", &body, {0, 0.2f}, "cart_back", 1, {4.8f, 2.4f});
    Object& front = BuildPicture(scene, "Front", &body, {0, -0.25f}, "cart_front", 2, {5.0f, 1.9f});
    // The mask has the size of the front panel. It is needed because the fruit draws at 3, over
    // the panel's 2, and would otherwise cover it.
    front.AddComponent<SpriteMask>("cart_front").size = {5.0f, 1.9f};
    BuildPicture(scene, "WheelLeft", &body, {-1.7f, -1.25f}, "wheel", 3, {1.0f, 1.0f});
    BuildPicture(scene, "WheelRight", &body, {1.7f, -1.25f}, "wheel", 3, {1.0f, 1.0f});
    // Placed under the body, so the fruit held here shakes along with the cart.
    Object& fruitPoint = scene.CreateObject("FruitPoint", &body);
    Object& hintPoint = scene.CreateObject("HintPoint", &cart);
    hintPoint.localPosition = {0.3f, 0.4f};

    auto& collider = cart.AddComponent<Collider>(Collider::Box({4.8f, 2.6f}, {0, 0.1f}));
    collider.enabled = false;  // opened by the water once it is full
    AddCartStates(cart.AddComponent<Animator>());
    auto& manager = cart.AddComponent<MG2S2CartManager>();
    manager.FruitPoint = &fruitPoint;
    manager.HintPoint = &hintPoint;
    manager._hintSwipe = &swipeHint;
    manager.gosok = AudioClip{"scrub"};
    cartBody = &body;
    return manager;
}

void BuildTap(Scene& scene, Animator& water, Object& tapHint) {
    Object& tap = BuildPicture(scene, "Keran", nullptr, kTapAt, "tap", 6, {1.6f, 1.6f});
    // Slightly larger than the 1.6 unit picture, so a press just beside the tap still counts.
    tap.AddComponent<Collider>(Collider::Box({1.8f, 1.8f}));
    Object& hintPoint = scene.CreateObject("HintPoint", &tap);
    hintPoint.localPosition = {0.4f, -0.5f};
    auto& keran = tap.AddComponent<MG2S2KeranManager>();
    // Pressing the tap plays the fill state on this animator, so the water must be built before
    // the tap.
    keran._waterAnim = &water;
    keran._clickHint = &tapHint;
    keran.hintPoint = &hintPoint;
}
}  // namespace

void BuildMiniGame2S2(Scene& scene) {
    BuildCamera(scene);
    BuildPicture(scene, "Background", nullptr, {0, 0}, "mg2s2_bg", -10, {20, 14});
    // The rabbit comes first: it takes its animator when the scene starts, before the stage
    // manager sends it walking in.
    Object& rabbit = BuildRabbit(scene);

    Object& swipeHint = BuildHint(scene, "HintSwipe", HintSwipe());
    Object& tapHint = BuildHint(scene, "HintTap", HintTap());
    Object* cartBody = nullptr;
    BuildCart(scene, swipeHint, cartBody);
    // The water needs the body that BuildCart hands out through its last parameter, so the cart
    // has to be built first.
    Object& water = BuildWater(scene, *cartBody);
    BuildTap(scene, *water.GetComponent<Animator>(), tapHint);

    auto& stage = scene.CreateObject("MG2S2Manager").AddComponent<MG2S2Manager>();
    for (const FruitKind& kind : kFruits) stage._buahs.emplace_back(&BuildFruitTemplate(scene, kind));
    stage.buahPoint = rabbit.Find("Figure/Hold");
    stage.confetti = &BuildConfetti(scene, 60);
    stage.win = AudioClip{"win"};
}

}  // namespace farm
