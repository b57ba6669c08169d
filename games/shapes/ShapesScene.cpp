#include "ShapesScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "Animator.h"
#include "BasketThrower.h"
#include "CartLandingSpot.h"
#include "Collider.h"
#include "GameCamera.h"
#include "HintHand.h"
#include "MascotBuilder.h"
#include "Rigidbody.h"
#include "SceneParts.h"
#include "ShapePiece.h"
#include "ShapeSlot.h"
#include "ShapesManager.h"
#include "ShapesNames.h"
#include "SpriteRenderer.h"
#include "ThrowableFruit.h"
#include "WinConfetti.h"

namespace farm {

namespace {
// Sorting: the cart behind the rabbit, the board and its outlines, the pieces, the basket's
// fruit over the rabbit they fly past, the basket in front of its fruit, a held piece over all
// of them, then the stars of a fit, the confetti and the hint.
constexpr int kBackground = -10, kBoard = -5, kCart = 1, kCartFruit = 2, kCartFront = 3, kRabbit = 5;
constexpr int kOutline = 8, kShadow = 9, kPiece = 10, kBasketFruit = 12, kBasket = 13, kBurst = 40;
constexpr int kHint = 60;

// Positions are multiples of 1/4 unit, exact in floating point, so a drop measured against an
// outline is measured exactly.
constexpr Vec2 kSlots[] = {{-5.5f, 1.5f}, {-3.25f, 1.5f}, {-1.0f, 1.5f}};
constexpr Vec2 kPieces[] = {{-5.5f, -2.25f}, {-3.25f, -2.75f}, {-1.0f, -2.0f}};
constexpr Vec2 kBoardAt{-3.25f, 0.9f};  // the board picture's centre; its panel is 0.6 higher
constexpr Vec3 kRabbitFeet{3.4f, -4.3f, 0};
constexpr Vec2 kBasketAt{1.25f, -3.75f};
// The fruit spots sit out of sight inside the basket until their piece is placed, and rise.
constexpr Vec2 kBasketSpots[] = {{-0.8f, -0.35f}, {0, -0.35f}, {0.8f, -0.35f}};
constexpr Vec2 kCartAt{5.5f, -1.4f};
// Three rows, one per round: the cart fills from the bottom up, the last fruit on top.
constexpr Vec2 kCartSpots[] = {{-0.8f, 0.5f}, {0, 0.5f},      {0.8f, 0.5f},  {-0.9f, 0.95f}, {0, 0.95f},
                               {0.9f, 0.95f}, {-0.45f, 1.4f}, {0.45f, 1.4f}, {0, 1.8f}};
constexpr float kCartFruitScale = 0.85f;

struct ShapeArt {
    const char* name;   // the template's name and its pictures' stem
    const char* fruit;  // what a placed piece puts in the basket
};
// Six shapes that differ in outline as well as colour; three of them each round.
constexpr ShapeArt kShapes[] = {{"circle", "orange"}, {"square", "apple"},     {"triangle", "pear"},
                                {"star", "grape"},    {"heart", "strawberry"}, {"moon", "banana"}};

std::shared_ptr<AnimationClip> Clip(float length, bool loop = false) {
    return std::make_shared<AnimationClip>(length, loop);
}

Object& BuildPoints(Scene& scene, const std::string& name, const Vec2* points, int count) {
    Object& holder = scene.CreateObject(name);
    for (int i = 0; i < count; ++i)
        scene.CreateObject(name + std::to_string(i + 1), &holder).localPosition = points[i];
    return holder;
}

ShapeSlot& BuildSlotTemplate(Scene& scene, const ShapeArt& art) {
    const std::string stem = std::string("ms_") + art.name;
    Object& slot = scene.CreateTemplate(std::string(shapes::kSlotPrefix) + art.name);
    auto& outline = slot.AddComponent<SpriteRenderer>(stem + "_slot", kOutline);
    // The first child: the piece's own picture as a soft shadow inside the outline.
    Object& shadow = scene.CreateTemplate(shapes::kShadowObject, &slot);
    shadow.AddComponent<SpriteRenderer>(stem, kShadow).color = Color::Hex(0x3b2a20, 0.3f);
    auto& component = slot.AddComponent<ShapeSlot>();
    component.outlineImage = {stem + "_slot"};
    component.pieceImage = {stem};
    component.fruitImage = {art.fruit};
    component.picture = &outline;
    return component;
}

// The glove that travels from the piece to its outline, fingertip first; each piece gives its
// copy the way to its own outline.
Object& BuildHintTemplate(Scene& scene) {
    return BuildHintHand(scene,
                         {.name = shapes::kHintObject, .mode = HintMode::Travel, .sortingOrder = kHint});
}

// Five stars that fly out of a filled outline, twinkle and fade.
Object& BuildBurstTemplate(Scene& scene) {
    Object& burst = scene.CreateTemplate(shapes::kBurstObject);
    auto clip = Clip(0.7f);
    for (int i = 0; i < 5; ++i) {
        const std::string name = shapes::kStarPrefix + std::to_string(i + 1);
        Object& star = scene.CreateTemplate(name, &burst);
        star.AddComponent<SpriteRenderer>("sparkle", kBurst);
        const float angle = 0.3f + 1.2566371f * static_cast<float>(i);  // a fifth of a turn apart
        clip->Key(name, Channel::PositionX, 0, 0, Ease::Out)
            .Key(name, Channel::PositionX, 0.7f, 1.4f * std::cos(angle));
        clip->Key(name, Channel::PositionY, 0, 0, Ease::Out)
            .Key(name, Channel::PositionY, 0.7f, 1.4f * std::sin(angle));
        for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
            clip->Key(name, axis, 0, 0.3f, Ease::OutBack)
                .Key(name, axis, 0.25f, 0.7f)
                .Key(name, axis, 0.7f, 0.2f);
        clip->Key(name, Channel::RotationZ, 0, 0, Ease::Linear).Key(name, Channel::RotationZ, 0.7f, 90);
        clip->Key(name, Channel::ColorA, 0, 1)
            .Key(name, Channel::ColorA, 0.4f, 1)
            .Key(name, Channel::ColorA, 0.7f, 0);
        clip->Key(name, Channel::Active, 0, 1, Ease::Step).Key(name, Channel::Active, 0.7f, 0, Ease::Step);
    }
    burst.AddComponent<Animator>().AddState(shapes::kBurstState, clip);
    return burst;
}

ShapePiece& BuildPieceTemplate(Scene& scene, Object& hint) {
    Object& piece = scene.CreateTemplate(shapes::kPieceObject);
    auto& picture = piece.AddComponent<SpriteRenderer>("ms_circle", kPiece);
    // A trigger: the basket's fruit fly through whatever lies in their way.
    piece.AddComponent<Collider>(Collider::Box({2.0f, 2.0f}, {}, true));
    auto& component = piece.AddComponent<ShapePiece>();
    component.picture = &picture;
    component.hint = &hint;
    component.placedBurst = &BuildBurstTemplate(scene);
    component.select = {"ms_pick"};
    component.wrong = {"hmhm"};
    component.right = {"ms_fit"};
    return component;
}

// A fruit showing up in the basket springs up out of it and settles.
std::shared_ptr<const AnimationClip> FruitPopClip() {
    auto pop = Clip(0.35f);
    pop->Key("", Channel::ScaleX, 0, 0.6f, Ease::OutBack).Key("", Channel::ScaleX, 0.35f, 1);
    pop->Key("", Channel::ScaleY, 0, 1.3f, Ease::OutBack).Key("", Channel::ScaleY, 0.35f, 1);
    return pop;
}

// The basket beside the rabbit: its picture on the holder, whose children are the fruit spots.
// The spots start active and before the manager, so each takes its home inside the basket
// before the first round hides it.
Object& BuildBasket(Scene& scene) {
    Object& basket = BuildPicture(scene, shapes::kBasketObject, "ms_basket", kBasketAt, kBasket);
    for (int i = 0; i < 3; ++i) {
        Object& spot = BuildPicture(scene, shapes::kBasketSpotPrefix + std::to_string(i + 1), "",
                                    kBasketSpots[i], kBasketFruit, &basket);
        auto& pop = spot.AddComponent<Animator>();
        pop.AddState(shapes::kFruitRestState, Clip(0));
        pop.AddState(shapes::kFruitPopState, FruitPopClip());
        spot.AddComponent<ThrowableFruit>();
        spot.AddComponent<Rigidbody>().isKinematic = true;
        auto& collider = spot.AddComponent<Collider>(Collider::Capsule({0.3f, 0.36f}, {}, true));
        collider.enabled = false;
    }
    return basket;
}

std::shared_ptr<const AnimationClip> BumpClip() {
    auto bump = Clip(0.3f);
    bump->Key("", Channel::ScaleY, 0, 0.92f, Ease::OutBack).Key("", Channel::ScaleY, 0.3f, 1);
    bump->Key("", Channel::ScaleX, 0, 1.05f, Ease::OutBack).Key("", Channel::ScaleX, 0.3f, 1);
    return bump;
}

Object& BuildCart(Scene& scene) {
    Object& cart = BuildPicture(scene, shapes::kCartObject, "ms_cart", kCartAt, kCart);
    auto& animator = cart.AddComponent<Animator>();
    animator.AddState(shapes::kCartIdleState, Clip(0));
    animator.AddState(shapes::kCartBumpState, BumpClip());
    animator.AddTransition(shapes::kCartBumpState, shapes::kCartIdleState, true);
    for (int i = 0; i < 9; ++i) {
        Object& spot = BuildPicture(scene, shapes::kCartSpotPrefix + std::to_string(i + 1), "", kCartSpots[i],
                                    kCartFruit, &cart);
        spot.localScale = {kCartFruitScale, kCartFruitScale, 1};
        spot.AddComponent<Collider>(Collider::Circle(0.12f, {}, true));
        auto& catcher = spot.AddComponent<CartLandingSpot>();
        catcher.cartAnimator = &animator;
        catcher.land = {"ms_land"};
    }
    // After the spots, which the game finds by index: the front wall the cart's fruit sit behind.
    BuildPicture(scene, shapes::kCartFrontObject, "ms_cart_front", {0, 0}, kCartFront, &cart);
    return cart;
}

RabbitManager& BuildRabbit(Scene& scene, Object& basket, Object& cart) {
    MascotOptions options;
    options.sortingOrder = kRabbit;
    options.throwOperation = shapes::kThrowOp;
    Object& rabbit = BuildMascot(scene, kRabbitFeet, options);
    auto& thrower = rabbit.AddComponent<BasketThrower>();
    thrower.basket = &basket;
    thrower.cart = &cart;
    thrower.toss = {"ms_toss"};
    return *rabbit.GetComponent<RabbitManager>();
}
}  // namespace

void BuildShapesScene(Scene& scene) {
    BuildGameCamera(scene);
    BuildPicture(scene, shapes::kBackgroundObject, "ms_bg", {0, 0}, kBackground);
    BuildPicture(scene, shapes::kBoardObject, "ms_board", kBoardAt, kBoard);
    Object& basket = BuildBasket(scene);
    Object& cart = BuildCart(scene);
    RabbitManager& rabbit = BuildRabbit(scene, basket, cart);

    Object& managerObject = scene.CreateObject(shapes::kManagerObject);
    auto& manager = managerObject.AddComponent<ShapesManager>();
    for (const ShapeArt& art : kShapes) manager.slotTemplates.emplace_back(&BuildSlotTemplate(scene, art));
    manager.pieceTemplate = &BuildPieceTemplate(scene, BuildHintTemplate(scene));
    manager.slotPoints = &BuildPoints(scene, shapes::kSlotPointObject, kSlots, 3);
    manager.piecePoints = &BuildPoints(scene, shapes::kPiecePointObject, kPieces, 3);
    manager.basket = &basket;
    manager.cart = &cart;
    manager.rabbit = &rabbit;
    manager.win = {"win"};
    manager.confetti = &BuildWinConfetti(scene);

    scene.CreateObject(shapes::kGuiObject);
}

}  // namespace farm
