/*
 * Builds the whole scene from code: first the clips and objects of each part, then
 * BuildJuiceBarScene, which joins them by filling in the manager's handles. Clips find their
 * targets by child name, and game code plays states by name, so names must agree between objects,
 * clips and logic. Some child orders carry meaning too: the glass place is a dispenser's first
 * child, and places and served glasses stand in place order. Several clip times are tuned to the
 * waits in JuiceBarManager's serving routine.
 */
#include "JuiceBarScene.h"

#include <memory>
#include <string>

#include "Animator.h"
#include "Collider.h"
#include "GameCamera.h"
#include "GlassHome.h"
#include "GlassPlace.h"
#include "HintHand.h"
#include "JuiceBarManager.h"
#include "JuiceDispenser.h"
#include "JuiceNames.h"
#include "OrderBubble.h"
#include "SceneParts.h"
#include "ServingDisplay.h"
#include "SpriteRenderer.h"
#include "WinConfetti.h"

namespace farm {

namespace {
// Sorting: coaster, dispensers, their stream and glass, the served glass, the rabbit, the
// bubble, the carried glass; the kit's confetti and hints go over everything.
constexpr int kStand = 0, kCoaster = 1, kDispenser = 5, kStream = 6, kGlass = 7, kServed = 15, kRabbit = 10,
              kBubble = 20, kCarried = 30;

constexpr float kGlassBelow = JuiceBarManager::kHintBelow;  // the glass place under each dispenser
constexpr Vec2 kRabbitAt{-5.9f, -3.3f};
constexpr Vec2 kBubbleAt{-5.7f, 1.2f};
constexpr Vec2 kServedTo{-4.75f, -3.3f};  // beside the rabbit's paw
// The served glasses line up on the counter, one a round; they stay through the win.
constexpr float kServedRowX = 0.6f, kServedRowGap = 1.2f, kServedRowY = -4.05f, kServedRowScale = 0.7f;
// The row runs from x 0.6 to 6.6, so its middle is 0.6 + 2.5 * 1.2 = 3.6.
constexpr Vec2 kServedRowMiddle{kServedRowX + 2.5f * kServedRowGap, kServedRowY};
// The stand the dispensers rest on: a plank under their wooden bases, on posts from the counter.
constexpr float kStandTopY = 0.56f;
// The stream runs from the tap's mouth into the glass.
constexpr Vec2 kStreamAt{0, -2.55f};

// One juice's names and pictures. The full picture does double duty, as the filled glass and as
// the order in the bubble, so its name is also what orders are matched by.
struct Juice {
    const char* templateName;  // "Jus" + the order's word
    const char* state;         // the juice, and its filling state
    const char* body;
    const char* half;
    const char* full;  // the order picture
    uint32_t colour;
};
// A row's index numbers both its order sprite and its dispenser template. A new juice also needs
// its pair in IsRightJuice, or its glass would be judged wrong.
constexpr Juice kJuices[] = {
    {juice::kMangoDispenser, juice::kMango, "mg8_dispenser_mang", "mg8_mang_half", juice::kMangoOrder,
     0xffb820},
    {juice::kMangosteenDispenser, juice::kMangosteen, "mg8_dispenser_ngis", "mg8_ngis_half",
     juice::kMangosteenOrder, 0x8a2f7a},
    {juice::kCarrotDispenser, juice::kCarrot, "mg8_dispenser_wor", "mg8_wor_half", juice::kCarrotOrder,
     0xff7a1a},
};

// Makes an empty clip of the given length in seconds, which plays once unless loop is set.
std::shared_ptr<AnimationClip> Clip(float length, bool loop = false) {
    return std::make_shared<AnimationClip>(length, loop);
}

// Keys both axes at the same time with the same ease, so a squash such as 1.15 by 0.8 keeps its
// shape in step.
void KeyScale(AnimationClip& clip, const std::string& path, float t, float x, float y,
              Ease ease = Ease::InOut) {
    clip.Key(path, Channel::ScaleX, t, x, ease).Key(path, Channel::ScaleY, t, y, ease);
}

// Every dispenser state puts back what the others move.
void RestDispenser(AnimationClip& clip) {
    clip.Rest("Body", Channel::ScaleX, 1)
        .Rest("Body", Channel::ScaleY, 1)
        .Rest("Body", Channel::RotationZ, 0)
        .Rest(juice::kGlassPlaceObject, Channel::ScaleX, 1)
        .Rest(juice::kGlassPlaceObject, Channel::ScaleY, 1)
        .Rest("Stream", Channel::ScaleY, 1);
}

std::shared_ptr<AnimationClip> DispenserIdle() {
    auto clip = Clip(2.6f, true);
    // Filling ends on the full picture, so the idle state sets the empty glass again for the next
    // round.
    clip->SpriteAt(juice::kGlassPlaceObject, 0, "mg8_glass");
    RestDispenser(*clip);
    return clip;
}

// The glass lands under the tap with a little squash.
std::shared_ptr<AnimationClip> GlassIn() {
    auto clip = Clip(0.35f);
    clip->SpriteAt(juice::kGlassPlaceObject, 0, "mg8_glass");
    KeyScale(*clip, juice::kGlassPlaceObject, 0, 1.15f, 0.8f, Ease::OutBack);
    KeyScale(*clip, juice::kGlassPlaceObject, 0.18f, 0.95f, 1.08f);
    KeyScale(*clip, juice::kGlassPlaceObject, 0.35f, 1, 1);
    RestDispenser(*clip);
    return clip;
}

// The jar gurgles, the stream wobbles, and the glass fills in two steps.
std::shared_ptr<AnimationClip> Filling(const Juice& juice) {
    // The clip lasts as long as the pour itself. That length must stay above 1.4 s, when the last
    // glass key falls.
    const float length = static_cast<float>(JuiceDispenser::kFillSeconds);
    auto clip = Clip(length);
    clip->SpriteAt(juice::kGlassPlaceObject, 0, "mg8_glass")
        .SpriteAt(juice::kGlassPlaceObject, 0.5f, juice.half)
        .SpriteAt(juice::kGlassPlaceObject, 1.1f, juice.full);
    // One wobble takes 0.3 s: wide and low at its start, narrow and tall 0.15 s later, with the
    // stream shortening to 0.94 at that moment.
    for (float t = 0; t < length; t += 0.3f) {
        KeyScale(*clip, "Body", t, 1.03f, 0.97f);
        KeyScale(*clip, "Body", t + 0.15f, 0.98f, 1.02f);
        clip->Key("Stream", Channel::ScaleY, t, 1.0f).Key("Stream", Channel::ScaleY, t + 0.15f, 0.94f);
    }
    // Brings the body back to its plain size as the clip ends, so the idle state takes over
    // without a jump.
    KeyScale(*clip, "Body", length, 1, 1);
    // The keys of 1 at 0.5 s and 1.1 s hold the glass still until its picture changes. Each bump
    // then starts with the new picture; without them the scale would drift between the bumps.
    KeyScale(*clip, juice::kGlassPlaceObject, 0.5f, 1, 1, Ease::OutBack);
    KeyScale(*clip, juice::kGlassPlaceObject, 0.6f, 1.08f, 1.08f, Ease::OutBack);
    KeyScale(*clip, juice::kGlassPlaceObject, 0.75f, 1, 1, Ease::OutBack);
    KeyScale(*clip, juice::kGlassPlaceObject, 1.1f, 1, 1, Ease::OutBack);
    KeyScale(*clip, juice::kGlassPlaceObject, 1.2f, 1.1f, 1.1f, Ease::OutBack);
    KeyScale(*clip, juice::kGlassPlaceObject, 1.4f, 1, 1);
    RestDispenser(*clip);
    return clip;
}

// Makes a template that SetUpDispensers later copies into a place. The body, the stream and the
// glass place are children, so that the clips can move each by its name.
Object& BuildDispenserTemplate(Scene& scene, const Juice& juice) {
    Object& dispenser = scene.CreateTemplate(juice.templateName);
    dispenser.AddComponent<Collider>(Collider::Box({2.6f, 3.4f}));

    // The glass place comes first: the hint and the pour find it as the dispenser's first child.
    Object& place = scene.CreateTemplate(juice::kGlassPlaceObject, &dispenser);
    place.localPosition = {0, -kGlassBelow, 0};
    place.tag = juice::kGlassPlaceTag;
    // The same layer goes into the glass home's draggableMask; with another layer, a drop here
    // would not find the place.
    place.layer = JuiceBarLayout::kGlassLayer;
    SpriteRenderer& glass = place.AddComponent<SpriteRenderer>("mg8_glass", kGlass);
    // Starts hidden: the enabled flag, not the object's active state, tells the manager whether a
    // glass stands here.
    glass.enabled = false;
    place.AddComponent<Collider>(Collider::Box({2.4f, 2.4f}, {0, 0.1f}));
    place.AddComponent<GlassPlace>();

    Object& body = scene.CreateTemplate("Body", &dispenser);
    body.AddComponent<SpriteRenderer>(juice.body, kDispenser);
    Object& streamObject = scene.CreateTemplate("Stream", &dispenser);
    streamObject.localPosition = kStreamAt;
    SpriteRenderer& stream = streamObject.AddComponent<SpriteRenderer>("mg8_stream", kStream);
    // One stream picture serves all three juices, tinted here with the juice's colour.
    stream.color = Color::Hex(juice.colour);
    stream.enabled = false;

    // Both one-shot states, the landing and the filling, lead back to idle. The filling state
    // bears the juice's own name, so it differs from dispenser to dispenser.
    Animator& animator = dispenser.AddComponent<Animator>();
    animator.AddState(juice::kIdleState, DispenserIdle());
    animator.SetIdleLoop(juice::kIdleState);
    animator.AddState(juice::kGlassInState, GlassIn());
    animator.AddState(juice.state, Filling(juice));
    animator.AddTransition(juice::kGlassInState, juice::kIdleState, true);
    animator.AddTransition({juice.state, juice::kIdleState, true, {}});

    JuiceDispenser& manager = dispenser.AddComponent<JuiceDispenser>();
    // The same string names the filling state and the juice, and it has to be one that
    // IsRightJuice knows.
    manager.juiceName = juice.state;
    manager.glass = &glass;
    manager.stream = &stream;
    manager.pourSound = {"mg8_pour"};
    return dispenser;
}

// A 3 s breathing loop with a blink of 0.15 s near its end, from 2.6 s to 2.75 s.
std::shared_ptr<AnimationClip> RabbitIdle() {
    auto clip = Clip(3.0f, true);
    clip->SpriteAt("Body", 0, "rabbit_idle")
        .SpriteAt("Body", 2.6f, "rabbit_blink")
        .SpriteAt("Body", 2.75f, "rabbit_idle");
    clip->Swing("Body", Channel::ScaleY, 3.0f, 1, 1.03f);
    // Sets back what the hop, the sag and the sparkle change, in case another state was left
    // midway.
    clip->Rest("Body", Channel::PositionY, 0)
        .Rest("Body", Channel::ScaleX, 1)
        .Rest("Sparkle", Channel::Active, 0);
    return clip;
}

// Ears down and a slow sag: sad, never frightening.
std::shared_ptr<AnimationClip> RabbitSad() {
    // The body sinks to 0.93 of its height within 0.4 s, stays low until 1.1 s and is upright
    // again at 1.4 s, where the state hands over to idle.
    auto clip = Clip(1.4f);
    clip->SpriteAt("Body", 0, "rabbit_sad");
    clip->Key("Body", Channel::ScaleY, 0, 1, Ease::InOut)
        .Key("Body", Channel::ScaleY, 0.4f, 0.93f, Ease::InOut)
        .Key("Body", Channel::ScaleY, 1.1f, 0.95f, Ease::InOut)
        .Key("Body", Channel::ScaleY, 1.4f, 1);
    clip->Key("Body", Channel::PositionY, 0, 0, Ease::InOut)
        .Key("Body", Channel::PositionY, 0.4f, -0.1f)
        .Key("Body", Channel::PositionY, 1.4f, 0);
    clip->Rest("Body", Channel::ScaleX, 1).Rest("Sparkle", Channel::Active, 0);
    return clip;
}

// A hop with a sparkle, twice: the juice was good.
std::shared_ptr<AnimationClip> RabbitHappy() {
    // Played 1 s into the serving, it ends at 2.8 s, just before the round changes at 3 s.
    auto clip = Clip(1.8f);
    clip->SpriteAt("Body", 0, "rabbit_happy");
    // The second hop starts at 0.8 s, after the first has settled at 0.75 s. Its own last key
    // falls at 1.55 s, inside the clip.
    for (float t : {0.0f, 0.8f}) {
        clip->Key("Body", Channel::PositionY, t, 0, Ease::Out)
            .Key("Body", Channel::PositionY, t + 0.3f, 0.7f, Ease::In)
            .Key("Body", Channel::PositionY, t + 0.6f, 0, Ease::OutBack);
        KeyScale(*clip, "Body", t, 1.1f, 0.9f, Ease::Out);
        KeyScale(*clip, "Body", t + 0.15f, 0.94f, 1.08f, Ease::InOut);
        KeyScale(*clip, "Body", t + 0.6f, 1.08f, 0.92f, Ease::OutBack);
        KeyScale(*clip, "Body", t + 0.75f, 1, 1);
    }
    // Step keys switch the sparkle on and off outright, since there is nothing to blend between
    // the two.
    clip->Key("Sparkle", Channel::Active, 0, 1, Ease::Step)
        .Key("Sparkle", Channel::Active, 1.5f, 0, Ease::Step);
    clip->Key("Sparkle", Channel::RotationZ, 0, 0, Ease::Linear).Key("Sparkle", Channel::RotationZ, 1.5f, 90);
    KeyScale(*clip, "Sparkle", 0, 0.4f, 0.4f, Ease::OutBack);
    KeyScale(*clip, "Sparkle", 0.4f, 1, 1);
    KeyScale(*clip, "Sparkle", 1.5f, 0.6f, 0.6f);
    return clip;
}

// Loops without a seam: height and scale at the end are the same as at the start, on the ground
// and squashed to 1.1 by 0.9.
std::shared_ptr<AnimationClip> RabbitWin() {
    auto clip = Clip(0.8f, true);
    clip->SpriteAt("Body", 0, "rabbit_win");
    clip->Key("Body", Channel::PositionY, 0, 0, Ease::Out)
        .Key("Body", Channel::PositionY, 0.35f, 0.8f, Ease::In)
        .Key("Body", Channel::PositionY, 0.7f, 0, Ease::Step);
    KeyScale(*clip, "Body", 0, 1.1f, 0.9f, Ease::Out);
    KeyScale(*clip, "Body", 0.15f, 0.95f, 1.06f);
    KeyScale(*clip, "Body", 0.7f, 1.1f, 0.9f, Ease::OutBack);
    KeyScale(*clip, "Body", 0.8f, 1.1f, 0.9f);
    clip->Key("Sparkle", Channel::Active, 0, 1, Ease::Step);
    return clip;
}

// The sad and happy states return to idle by themselves. The win state has no way back, so the
// rabbit keeps hopping until the scene is left.
Animator& BuildRabbit(Scene& scene) {
    Object& rabbit = scene.CreateObject(juice::kRabbitObject);
    rabbit.localPosition = kRabbitAt;
    rabbit.localScale = {0.95f, 0.95f, 1};
    BuildPicture(scene, "Body", "rabbit_idle", {0, 0}, kRabbit, &rabbit);
    // Starts switched off and is drawn one step above the body; the happy and win clips turn it
    // on.
    BuildPicture(scene, "Sparkle", "sparkle", {1.1f, 1.3f}, kRabbit + 1, &rabbit).SetActive(false);
    Animator& anim = rabbit.AddComponent<Animator>();
    anim.AddState(juice::kIdleState, RabbitIdle());
    anim.SetIdleLoop(juice::kIdleState);
    anim.AddState(juice::kRabbitSadState, RabbitSad());
    anim.AddState(juice::kRabbitHappyState, RabbitHappy());
    anim.AddState(juice::kRabbitWinState, RabbitWin());
    anim.AddTransition(juice::kRabbitSadState, juice::kIdleState, true);
    anim.AddTransition(juice::kRabbitHappyState, juice::kIdleState, true);
    return anim;
}

// Swells the order's picture by 7 percent and back every 1.6 s. The bubble around it keeps its
// size.
std::shared_ptr<AnimationClip> OrderPulse() {
    auto clip = Clip(1.6f, true);
    clip->Swing(juice::kTaskObject, Channel::ScaleX, 1.6f, 1, 1.07f)
        .Swing(juice::kTaskObject, Channel::ScaleY, 1.6f, 1, 1.07f);
    return clip;
}

// Returns the bubble and, through task, the picture object inside it. The manager needs both: one
// to show and hide, the other to change the order.
Object& BuildBubble(Scene& scene, Object*& task) {
    // Over the rabbit's head, clear of the end of the dispensers' table.
    OrderBubble order = BuildOrderBubble(scene, {.name = juice::kBubbleObject,
                                                 .at = kBubbleAt + Vec2{-0.15f, 0.2f},
                                                 .pictures = {juice::kTaskObject},
                                                 .sortingOrder = kBubble});
    task = order.pictures[0];
    // Left alone, the order stays on show and stops pulsing; the hint glove points the way.
    Animator& pulse = order.bubble->AddComponent<Animator>();
    pulse.AddState(juice::kPulseState, OrderPulse());
    pulse.SetIdleLoop(juice::kPulseState);
    return *order.bubble;
}

// Names the glass objects and the clip paths alike, so the two cannot drift apart.
std::string ServedName(int place) {
    return juice::kServedPrefix + std::to_string(place);
}

// The right glass slides from its place over to the rabbit, is held up, and drunk.
std::shared_ptr<AnimationClip> Serve(int place, Vec2 from) {
    // At 2.9 s it ends shortly before the manager's 3 s of waiting are over, when the glass in the
    // row pops up in its stead.
    auto clip = Clip(2.9f);
    const std::string path = ServedName(place);
    // Switches the other two glasses off, so one left on by an earlier serving cannot show beside
    // this one.
    for (int other = 1; other <= 3; ++other)
        if (other != place) clip->Key(ServedName(other), Channel::Active, 0, 0, Ease::Step);
    clip->Key(path, Channel::Active, 0, 1, Ease::Step).Key(path, Channel::Active, 2.85f, 0, Ease::Step);
    // Reaches the rabbit at 0.8 s, waits there until 2.55 s, then leaves for the middle of the
    // row. The clip is built once for all rounds, so it cannot aim at the round's own slot.
    clip->Key(path, Channel::PositionX, 0, from.x, Ease::InOut)
        .Key(path, Channel::PositionX, 0.8f, kServedTo.x, Ease::InOut)
        .Key(path, Channel::PositionX, 2.55f, kServedTo.x, Ease::In)
        .Key(path, Channel::PositionX, 2.85f, kServedRowMiddle.x);
    // Rises 1.4 units in an arc on the way over, so the glass hops rather than slides. It stays
    // down until 1.9 s, is lifted 0.6 for the sip and then drops to the counter.
    clip->Key(path, Channel::PositionY, 0, from.y, Ease::Out)
        .Key(path, Channel::PositionY, 0.4f, from.y + 1.4f, Ease::In)
        .Key(path, Channel::PositionY, 0.8f, kServedTo.y, Ease::OutBack)
        .Key(path, Channel::PositionY, 1.9f, kServedTo.y, Ease::InOut)
        .Key(path, Channel::PositionY, 2.2f, kServedTo.y + 0.6f, Ease::InOut)
        .Key(path, Channel::PositionY, 2.55f, kServedTo.y, Ease::In)
        .Key(path, Channel::PositionY, 2.85f, kServedRowMiddle.y);
    // A sip, and the glass goes off to the row of served glasses on the counter.
    clip->Key(path, Channel::RotationZ, 1.9f, 0, Ease::InOut)
        .Key(path, Channel::RotationZ, 2.2f, 30, Ease::InOut)
        .Key(path, Channel::RotationZ, 2.55f, 0);
    // Shrinks in steps from full size to 0.7, the scale of the row, so the change to the row's
    // glass shows no jump in size.
    KeyScale(*clip, path, 0, 1, 1);
    KeyScale(*clip, path, 0.8f, 0.9f, 0.9f, Ease::OutBack);
    KeyScale(*clip, path, 1.0f, 0.85f, 0.85f, Ease::InOut);
    KeyScale(*clip, path, 2.55f, 0.85f, 0.85f, Ease::In);
    KeyScale(*clip, path, 2.85f, kServedRowScale, kServedRowScale);
    return clip;
}

// Child k is the glass for place k + 1, and the states are named "1" to "3"; CompareJuice and
// ServeRightJuice count on both. The glasses have no picture until a right juice gives them one.
Object& BuildServingDisplay(Scene& scene) {
    Object& display = scene.CreateObject(juice::kServingDisplayObject);
    // The idle clip keeps all three glasses switched off between servings.
    auto idle = Clip(1, true);
    for (int place = 1; place <= 3; ++place) {
        BuildPicture(scene, ServedName(place), "", {}, kServed, &display).SetActive(false);
        idle->Key(ServedName(place), Channel::Active, 0, 0, Ease::Step);
    }
    Animator& anim = display.AddComponent<Animator>();
    anim.AddState(juice::kIdleState, idle);
    for (int place = 1; place <= 3; ++place) {
        // The slide starts where the filled glass stood, 4 units below the dispenser of that
        // place.
        const Vec2 glass{JuiceBarLayout::kDispenserX[place - 1], JuiceBarLayout::kDispenserY - kGlassBelow};
        anim.AddState(std::to_string(place), Serve(place, glass));
        anim.AddTransition({std::to_string(place), juice::kIdleState, true, {}});
    }
    display.AddComponent<ServingDisplay>().animator = &anim;
    return display;
}

// The empty path means the animated object itself. The resting rotation takes away the lean left
// over from being carried.
std::shared_ptr<AnimationClip> GlassIdle() {
    auto clip = Clip(2.2f, true);
    clip->Swing("", Channel::ScaleX, 2.2f, 1, 1.05f).Swing("", Channel::ScaleY, 2.2f, 1, 1.05f);
    clip->Rest("", Channel::RotationZ, 0);
    return clip;
}

// Carried, the glass is a little bigger and leans as if it swings from the finger.
std::shared_ptr<AnimationClip> GlassHeld() {
    // The scale is held at 1.12 by a single key, while the rotation swings between -5 and 5
    // degrees.
    auto clip = Clip(1.2f, true);
    clip->Key("", Channel::ScaleX, 0, 1.12f).Key("", Channel::ScaleY, 0, 1.12f);
    clip->Swing("", Channel::RotationZ, 1.2f, -5, 5);
    return clip;
}

// Back on its coaster, the glass lands with a little bounce.
std::shared_ptr<AnimationClip> GlassBack() {
    auto clip = Clip(0.35f);
    KeyScale(*clip, "", 0, 0.8f, 1.2f, Ease::OutBack);
    KeyScale(*clip, "", 0.15f, 1.12f, 0.9f);
    KeyScale(*clip, "", 0.35f, 1, 1);
    // Straightens the lean at once, so the bounce is played upright.
    clip->Key("", Channel::RotationZ, 0, 0, Ease::Step);
    return clip;
}

// The press area sits on the home, not on the glass, so it stays at the coaster while the glass is
// carried about. The glass is a child of the home and starts at its centre.
GlassHome& BuildGlassHome(Scene& scene) {
    Object& home = scene.CreateObject(juice::kGlassHomeObject);
    home.localPosition = JuiceBarLayout::kGlassHome;
    home.AddComponent<Collider>(Collider::Box({1.9f, 2.3f}));
    BuildPicture(scene, "Coaster", "mg8_coaster", {0, -0.75f}, kCoaster, &home);
    Object& glass = BuildPicture(scene, juice::kEmptyGlassObject, "mg8_glass", {0, 0}, kCarried, &home);
    Animator& anim = glass.AddComponent<Animator>();
    anim.AddState(juice::kIdleState, GlassIdle());
    anim.SetIdleLoop(juice::kIdleState);
    anim.AddState(juice::kHeldState, GlassHeld());
    anim.AddState(juice::kBackState, GlassBack());
    anim.AddTransition(juice::kBackState, juice::kIdleState, true);
    GlassHome& manager = home.AddComponent<GlassHome>();
    manager.emptyGlass = &glass;
    manager.glassAnim = &anim;
    // Sets the single bit of the glass places' layer; layer 3, say, would give 8. Colliders on
    // other layers, such as the jars, do not count as a place to drop.
    manager.draggableMask = 1u << JuiceBarLayout::kGlassLayer;
    manager.pickUp = {"pop"};
    manager.setDown = {"mg8_clink"};
    manager.goHome = {"whoosh"};
    return manager;
}

// Each served glass pops into its place in the row.
std::shared_ptr<AnimationClip> ServedPop() {
    // Clip keys replace the object's scale, so each is multiplied by the row's 0.7: the glass
    // grows from 0.21 to 0.77 and settles at 0.7.
    auto clip = Clip(0.4f);
    KeyScale(*clip, "", 0, 0.3f * kServedRowScale, 0.3f * kServedRowScale, Ease::OutBack);
    KeyScale(*clip, "", 0.25f, 1.1f * kServedRowScale, 1.1f * kServedRowScale, Ease::InOut);
    KeyScale(*clip, "", 0.4f, kServedRowScale, kServedRowScale);
    return clip;
}

// Makes one hidden glass per round, at x 0.6, 1.8 and so on up to 6.6, and hands them to the
// manager in round order, since round r shows entry r - 1.
void BuildServedRow(Scene& scene, JuiceBarManager& manager) {
    Object& row = scene.CreateObject("ServedRow");
    for (int i = 0; i < JuiceBarManager::kRounds; ++i) {
        Object& glass =
            BuildPicture(scene, "ServedGlass" + std::to_string(i + 1), "",
                         {kServedRowX + kServedRowGap * static_cast<float>(i), kServedRowY}, kServed, &row);
        glass.localScale = {kServedRowScale, kServedRowScale, 1};
        Animator& anim = glass.AddComponent<Animator>();
        // An idle state without keys gives "Pop" somewhere to return to and leaves the glass as it
        // is.
        anim.AddState(juice::kIdleState, Clip(1, true));
        anim.AddState("Pop", ServedPop());
        anim.AddTransition("Pop", juice::kIdleState, true);
        // Stays off until ShowServedGlass gives it the round's picture and switches it on.
        glass.SetActive(false);
        manager.servedGlasses.emplace_back(glass.GetComponent<SpriteRenderer>());
    }
}

void BuildStand(Scene& scene) {
    // Centred between the outer dispensers, so the stand follows when their places move. Its
    // centre lies 1.75 below the top edge, at y -1.19.
    const float left = JuiceBarLayout::kDispenserX[0], right = JuiceBarLayout::kDispenserX[2];
    BuildPicture(scene, "Stand", "mg8_stand", {(left + right) / 2, kStandTopY - 1.75f}, kStand);
}

// Makes three empty places for SetUpDispensers to fill. Child i is named with the number i + 1,
// and the count is what the invariants compare the dispensers with.
Object& BuildPlaces(Scene& scene) {
    Object& places = scene.CreateObject(juice::kPlacesObject);
    for (int i = 0; i < 3; ++i) {
        Object& place = scene.CreateObject(juice::kDispenserWord + std::to_string(i + 1), &places);
        place.localPosition = {JuiceBarLayout::kDispenserX[i], JuiceBarLayout::kDispenserY, 0};
    }
    return places;
}
}  // namespace

// The dispenser templates and places are only prepared here; which juice stands where is settled
// when the manager starts.
void BuildJuiceBarScene(Scene& scene) {
    BuildGameCamera(scene);
    BuildPicture(scene, "Background", "mg8_bg", {0, 0}, -10);
    BuildStand(scene);

    Object& managerObject = scene.CreateObject(juice::kManagerObject);
    // Puts the manager where adding kHintStart lands on the glass's home, so the drag hint begins
    // on the glass. Moving the home moves the manager along with it.
    managerObject.localPosition = Vec3(JuiceBarLayout::kGlassHome) - JuiceBarManager::kHintStart;
    JuiceBarManager& manager = managerObject.AddComponent<JuiceBarManager>();
    // One loop fills both lists, which keeps sprite i and template i on the same juice.
    for (const Juice& juice : kJuices) {
        manager.orderSprites.push_back({juice.full});
        manager.dispenserTemplates.emplace_back(&BuildDispenserTemplate(scene, juice));
    }
    manager.dispenserPlaces = &BuildPlaces(scene);
    BuildGlassHome(scene);
    manager.animRabbit = &BuildRabbit(scene);
    // BuildBubble fills this in, so it has to run before the order's picture is taken from it.
    Object* task = nullptr;
    manager.bubble = &BuildBubble(scene, task);
    manager.orderPicture = task->GetComponent<SpriteRenderer>();
    manager.servingDisplay = &BuildServingDisplay(scene);
    BuildServedRow(scene, manager);
    // The glass's way is worked out per dispenser when the hint is shown.
    manager.dragHint = &BuildHintHand(scene, {.name = juice::kDragHintObject, .mode = HintMode::Travel});
    manager.tapHint = &BuildHintHand(scene, {.name = juice::kTapHintObject, .mode = HintMode::Tap});
    manager.confetti = &BuildWinConfetti(scene);
    manager.winSound = {"win"};
    manager.rightSound = {"chime"};
    manager.wrongSound = {"hmhm"};
}

}  // namespace farm
