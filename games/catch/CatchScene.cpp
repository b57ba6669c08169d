#include "CatchScene.h"

#include <array>

#include "Animator.h"
#include "BouncedDurian.h"
#include "CatchManager.h"
#include "CatchNames.h"
#include "CatchingRabbit.h"
#include "Collider.h"
#include "FallingFruit.h"
#include "FruitDropper.h"
#include "GameCamera.h"
#include "HintHand.h"
#include "MascotBuilder.h"
#include "RabbitClip.h"
#include "Rigidbody.h"
#include "SceneParts.h"
#include "ScoreBar.h"
#include "Slider.h"
#include "SpriteRenderer.h"
#include "UiCanvas.h"
#include "UiImage.h"
#include "WinConfetti.h"

namespace farm {

namespace {
// A pair every 2.5 s: the fruit hangs for 1.5 s, wobbling so that the child sees where it
// will come down, falls for about a second, and the next pair appears as it lands: one
// thing to follow at a time.
constexpr float kPairDelay = 2.5f;
constexpr float kHangTime = 1.5f;

// The view is 10.8 units tall on every screen (19.2 wide on a 16:9 one), centred on the play
// area so that it stays in sight on narrow screens too. The orchard's ground line is 8.7
// units below its top edge.
constexpr Vec2 kViewCentre{-1, 0};
constexpr float kViewHeight = kDesignHeight;
constexpr float kGroundY = kViewHeight / 2 - 8.7f;

// The pointer presses the collider drawn on top, and the rabbit's tap area sits on an object
// without a picture of its own (order 0). Everything else that has a collider is therefore
// drawn below order 0 (the basket's catch zone counts as order -2, whatever its pictures),
// so that a press on the rabbit always reaches the rabbit.
constexpr int kOrchardOrder = -100;
constexpr int kFruitOrder = -3;
constexpr int kBasketOrder = -2;
constexpr int kRabbitOrder = 5;
constexpr int kBasketBackOrder = kRabbitOrder + 1;  // the basket is held in front of the rabbit
constexpr int kCaughtOrder = kRabbitOrder + 2;
constexpr int kBasketFrontOrder = kRabbitOrder + 3;
constexpr int kHintOrder = 60;

// The rabbit holds the basket in its paws, in front of its tummy. Its trigger covers it from
// its feet to its ear tips, and the catch zone is just above the basket's opening, inside that
// reach: whatever falls into the basket has passed the rabbit's head, so a durian bounces off
// before it could be caught. A fruit is caught as it leaves the zone downwards, once it is
// out of sight behind the basket.
constexpr float kRabbitHeight = 3.2f;
constexpr Vec2 kRabbitSize{2.2f, kRabbitHeight};
constexpr float kBasketY = 0.62f;  // the basket picture's centre above the rabbit's feet
constexpr Vec2 kZoneSize{1.8f, 0.3f};
constexpr Vec2 kZoneOffset{0, 0.63f};  // from the basket's centre: 1.1 to 1.4 above the feet
// The last three catches in the basket, peeking over the front rim.
constexpr float kCaughtX = 0.55f, kCaughtY = 0.4f, kCaughtScale = 0.62f;

const std::array<const char*, 9> kFruitPictures = {"apple",      "banana", "grape",      "mango", "durian",
                                                   "mangosteen", "orange", "strawberry", "pear"};

// The orchard picture carries the dropper and its area, which reaches past the play area by a
// fruit's size on each side and ends just below the bottom of the screen.
FruitDropper& BuildOrchard(Scene& scene) {
    Object& orchard = BuildPicture(scene, kOrchardObject, "orchard_bg", {kViewCentre.x, 0}, kOrchardOrder);
    orchard.AddComponent<Collider>(
        Collider::Box({FruitDropper::kRight - FruitDropper::kLeft + 3, kViewHeight + 0.8f}, {}, true));
    auto& dropper = orchard.AddComponent<FruitDropper>();
    dropper.delay = kPairDelay;
    for (const char* name : kFruitPictures) dropper.fruits.push_back(Sprite{name});
    return dropper;
}

// The hang: the fruit pops out of the sky, wobbles while it hangs and is straight when it drops.
std::shared_ptr<const AnimationClip> HangClip() {
    auto clip = std::make_shared<AnimationClip>(kHangTime, false);
    clip->Keys("", {Channel::ScaleX, Channel::ScaleY}, {{0, 0.2f, Ease::OutBack}, {0.35f, 1}});
    clip->Keys("", Channel::RotationZ,
               {{0.35f, 0}, {0.6f, 9}, {0.85f, -9}, {1.1f, 6}, {1.35f, -4}, {kHangTime, 0}});
    return clip;
}

Object& BuildFruitTemplate(Scene& scene) {
    Object& fruit = scene.CreateTemplate(kFruitTemplateObject);
    fruit.tag = kFruitTag;
    fruit.AddComponent<SpriteRenderer>(kFruitPictures.front(), kFruitOrder);
    auto& body = fruit.AddComponent<Rigidbody>();
    fruit.AddComponent<Collider>(Collider::Circle(0.5f, {}, true));
    auto& falling = fruit.AddComponent<FallingFruit>();
    falling.delayTime = kHangTime;
    falling.rb = &body;
    fruit.AddComponent<Animator>().AddState(kFruitHangState, HangClip());
    return fruit;
}

// The marker that swings across the idle rabbit, 4 units each way at 4 a second and never
// out of the play area: a glove pointing at the rabbit's middle, beating.
Object& BuildHintTemplate(Scene& scene) {
    auto beat = std::make_shared<AnimationClip>(0.8f, true);
    beat->Keys("Hand", {Channel::ScaleX, Channel::ScaleY}, {{0, 1}, {0.4f, 0.85f}, {0.8f, 1}});
    return BuildHintHand(scene, {.name = kHintObject,
                                 .fingertip = {0, 1.5f},
                                 .mode = HintMode::Sweep,
                                 .sortingOrder = kHintOrder,
                                 .gloveName = "Hand",
                                 .reach = 4,
                                 .speed = 4,
                                 .left = FruitDropper::kLeft,
                                 .right = FruitDropper::kRight,
                                 .motion = beat});
}

// A catch: the basket rocks and a star bursts out of it.
std::shared_ptr<const AnimationClip> CheerClip() {
    auto clip = std::make_shared<AnimationClip>(0.6f, false);
    clip->Keys("", Channel::RotationZ, {{0, 0}, {0.12f, 8}, {0.3f, -6}, {0.6f, 0, Ease::OutBack}});
    clip->Keys("Star", Channel::Active, {{0, 1, Ease::Step}, {0.6f, 0, Ease::Step}});
    clip->Keys("Star", Channel::PositionY, {{0, 0.2f, Ease::Out}, {0.6f, 1.1f}});
    clip->Keys("Star", {Channel::ScaleX, Channel::ScaleY},
               {{0, 0.3f, Ease::OutBack}, {0.25f, 1.1f}, {0.6f, 0.6f}});
    clip->Keys("Star", Channel::ColorA, {{0, 1}, {0.35f, 1}, {0.6f, 0}});
    return clip;
}

// A durian that bounced off the rabbit: a picture that flies off and fades (BouncedDurian).
Object& BuildBounceTemplate(Scene& scene) {
    Object& bounce = scene.CreateTemplate(kBounceTemplateObject);
    bounce.AddComponent<SpriteRenderer>(kDurianPicture, kFruitOrder);
    bounce.AddComponent<BouncedDurian>();
    return bounce;
}

CatchingRabbit& BuildRabbit(Scene& scene, Object& hint) {
    Object& rabbit =
        BuildMascot(scene, {kViewCentre.x, kGroundY, 0}, {.slotNames = {}, .sortingOrder = kRabbitOrder});
    auto& trigger = *rabbit.GetComponent<Collider>();
    trigger.size = kRabbitSize;
    trigger.offset = {0, kRabbitHeight / 2};
    trigger.isTrigger = true;
    auto& body = rabbit.AddComponent<Rigidbody>();
    body.gravityScale = 0;  // it runs along the ground, pulled only by the finger

    // The run ends with the step the rabbit is in when the finger stops pulling.
    auto& animator = *rabbit.GetComponent<Animator>();
    animator.AddTransition(kRabbitMoveState, kRabbitIdleState, true);
    // Its paws hold the basket, so its joy hops with the basket held, not with paws waving.
    animator.AddState(
        kRabbitHappyState,
        RabbitClip(1.0f, false, "rabbit_glad").Hop(0, 1.0f, 0.7f).Sparkle(0.25f, 0.95f).Build());
    animator.AddState(kRabbitWinState,
                      RabbitClip(1.0f, true, "rabbit_glad").Hop(0, 1.0f, 0.9f).Sparkle(0.05f, 0.95f).Build());

    auto& catcher = rabbit.AddComponent<CatchingRabbit>();
    catcher.rb = &body;
    catcher.mascot = rabbit.GetComponent<RabbitManager>();
    catcher.hintMarker = &hint;
    catcher.bounceTemplate = &BuildBounceTemplate(scene);
    catcher.hurtSound = AudioClip{"oops"};
    return catcher;
}

// The basket rides in the rabbit's paws, so it hops and sways with it: its back, the last three
// catches and its front with the paws, in that order in front of the rabbit. Its object carries
// the catch zone and the game's manager.
CatchManager& BuildBasket(Scene& scene, CatchingRabbit& rabbit) {
    Object& basket =
        BuildPicture(scene, kBasketObject, "", {0, kBasketY}, kBasketOrder, rabbit.object().Find("Figure"));
    basket.AddComponent<Collider>(Collider::Box(kZoneSize, kZoneOffset, true));
    BuildPicture(scene, "Back", "catch_basket_back", {}, kBasketBackOrder, &basket);
    Object& caught = scene.CreateObject(kCatchBoardObject, &basket);
    BuildPicture(scene, "Front", "catch_basket", {}, kBasketFrontOrder, &basket);
    BuildPicture(scene, "Star", "sparkle", {0, 0.2f}, kBasketFrontOrder + 1, &basket).SetActive(false);
    auto& cheer = basket.AddComponent<Animator>();
    cheer.AddState(kBasketRestState, std::make_shared<AnimationClip>(0, false));
    cheer.AddState(kBasketCheerState, CheerClip());

    auto& game = basket.AddComponent<CatchManager>();
    game.catchingRabbit = &rabbit;
    game.cheer = &cheer;
    game.catchSound = AudioClip{"catch"};
    game.win = AudioClip{"win"};
    for (int i = 0; i < 3; ++i) {
        Object& slot = BuildPicture(scene, "Slot" + std::to_string(i), "",
                                    {kCaughtX * static_cast<float>(i - 1), kCaughtY}, kCaughtOrder, &caught);
        slot.localScale = {kCaughtScale, kCaughtScale, 1};
        slot.localRotation = Quat::Euler(0, 0, 12.0f - 12.0f * static_cast<float>(i));
        game.catchSlots.emplace_back(slot.GetComponent<SpriteRenderer>());
    }
    return game;
}

// The score bar along the bottom of the screen, filling towards the star.
void BuildScoreBar(Scene& scene, Object& canvas, CatchManager& game) {
    game.scoreBar = &BuildGameScoreBar(
        scene, {.name = kScoreBarObject, .anchor = {0.5f, 0}, .offset = {2.2f, 0.7f}, .canvas = &canvas});
}

}  // namespace

void BuildCatchScene(Scene& scene) {
    BuildGameCamera(scene, kViewCentre);
    FruitDropper& dropper = BuildOrchard(scene);
    Object& fruits = scene.CreateObject(kFruitParentObject);
    dropper.fruitParent = &fruits;
    dropper.fruitTemplate = &BuildFruitTemplate(scene);

    CatchingRabbit& rabbit = BuildRabbit(scene, BuildHintTemplate(scene));
    CatchManager& game = BuildBasket(scene, rabbit);
    game.confetti = &BuildWinConfetti(scene, kViewCentre);

    Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<UiCanvas>().referenceHeight = kViewHeight;
    BuildScoreBar(scene, canvas, game);
}

}  // namespace farm
