#include "CatchTheFruitScene.h"

#include <array>

#include "Animator.h"
#include "BuahGoyang.h"
#include "Button.h"
#include "Camera.h"
#include "CameraHandler.h"
#include "CatchTheFruit.h"
#include "Collider.h"
#include "GameManager.h"
#include "MascotBuilder.h"
#include "PlayerMovement.h"
#include "Rigidbody.h"
#include "Slider.h"
#include "Spawner.h"
#include "SpriteRenderer.h"
#include "UiCanvas.h"
#include "UiImage.h"

namespace farm {

namespace {
// A pair every 2.5 s: the fruit hangs for 1.5 s, wobbling so that the child sees where it
// will come down, falls for about a second, and the next pair appears as it lands: one
// thing to follow at a time.
constexpr float kPairDelay = 2.5f;
constexpr float kHangTime = 1.5f;

// The play area is centred in the view, so that on every screen shape it stays in sight.
constexpr Vec3 kViewCentre{-1, 0, -10};
constexpr float kGroundY = -3.35f;

// The pointer presses the collider drawn on top, and the rabbit's tap area sits on an object
// without a picture of its own (order 0). Everything else that has a collider is therefore
// drawn below order 0, so that a press on the rabbit always reaches the rabbit.
constexpr int kOrchardOrder = -100;
constexpr int kFruitOrder = -3;
constexpr int kBasketOrder = -2;
constexpr int kRabbitOrder = 5;
constexpr int kBoardOrder = 10;
constexpr int kConfettiOrder = 50;
constexpr int kHintOrder = 60;

// The rabbit's trigger reaches from its feet to the basket's rim; the catch zone is the inside
// of the basket, so a fruit that reaches the basket always touches the rabbit: a durian hurts
// before it could be caught.
constexpr float kRabbitHeight = 4.4f;
constexpr Vec2 kRabbitSize{2.2f, kRabbitHeight};
constexpr float kBasketY = 3.9f;  // the basket picture's centre above the rabbit's feet
constexpr Vec2 kZoneSize{1.8f, 0.9f};
constexpr Vec2 kZoneOffset{0, kRabbitHeight - kBasketY - kZoneSize.y / 2};

const std::array<const char*, 9> kFruitPictures = {"apple",      "banana", "grape",      "mango", "durian",
                                                   "mangosteen", "orange", "strawberry", "pear"};

Object& Picture(Scene& scene, const std::string& name, Object* parent, Vec3 at, const std::string& sprite,
                int order) {
    Object& o = scene.CreateObject(name, parent);
    o.localPosition = at;
    o.AddComponent<SpriteRenderer>(sprite, order);
    return o;
}

void BuildCamera(Scene& scene) {
    Object& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.localPosition = kViewCentre;
    auto& cam = camera.AddComponent<Camera>();
    auto& framing = camera.AddComponent<CameraHandler>();
    framing.camera = &cam;
    framing.UnitsSize = 10;
    framing.constraint = Constraint::Portrait;
}

// The orchard picture carries the spawner and its area, which reaches past the play area by a
// fruit's size on each side and ends just below the bottom of the screen.
Spawner& BuildOrchard(Scene& scene) {
    Object& orchard = Picture(scene, "Orchard", nullptr, {kViewCentre.x, 0, 0}, "orchard_bg", kOrchardOrder);
    orchard.AddComponent<Collider>(Collider::Box({Spawner::kRight - Spawner::kLeft + 3, 11.4f}, {}, true));
    auto& spawner = orchard.AddComponent<Spawner>();
    spawner.delay = kPairDelay;
    for (const char* name : kFruitPictures) spawner.fruits.push_back(Sprite{name});
    return spawner;
}

// The hang: the fruit pops out of the sky, wobbles while it hangs and is straight when it drops.
std::shared_ptr<const AnimationClip> HangClip() {
    auto clip = std::make_shared<AnimationClip>(kHangTime, false);
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
        clip->Key("", axis, 0, 0.2f, Ease::OutBack).Key("", axis, 0.35f, 1);
    clip->Key("", Channel::RotationZ, 0.35f, 0)
        .Key("", Channel::RotationZ, 0.6f, 9)
        .Key("", Channel::RotationZ, 0.85f, -9)
        .Key("", Channel::RotationZ, 1.1f, 6)
        .Key("", Channel::RotationZ, 1.35f, -4)
        .Key("", Channel::RotationZ, kHangTime, 0);
    return clip;
}

Object& BuildFruitTemplate(Scene& scene) {
    Object& fruit = scene.CreateTemplate("Buah");
    fruit.tag = "Fruit";
    fruit.AddComponent<SpriteRenderer>(kFruitPictures.front(), kFruitOrder);
    auto& body = fruit.AddComponent<Rigidbody>();
    fruit.AddComponent<Collider>(Collider::Circle(0.5f, {}, true));
    auto& goyang = fruit.AddComponent<BuahGoyang>();
    goyang.delayTime = kHangTime;
    goyang.rb = &body;
    fruit.AddComponent<Animator>().AddState("Goyang", HangClip());
    return fruit;
}

// The marker that swings across the idle rabbit: a glove at the rabbit's middle, beating.
Object& BuildHintTemplate(Scene& scene) {
    Object& hint = scene.CreateTemplate("Hint");
    Picture(scene, "Hand", &hint, {0, 1.8f}, "hint_hand", kHintOrder);
    auto beat = std::make_shared<AnimationClip>(0.8f, true);
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
        beat->Key("Hand", axis, 0, 1).Key("Hand", axis, 0.4f, 0.85f).Key("Hand", axis, 0.8f, 1);
    hint.AddComponent<Animator>().AddState("Beat", beat);
    return hint;
}

// A catch: the basket rocks and a star bursts out of it.
std::shared_ptr<const AnimationClip> CheerClip() {
    auto clip = std::make_shared<AnimationClip>(0.6f, false);
    clip->Key("", Channel::RotationZ, 0, 0)
        .Key("", Channel::RotationZ, 0.12f, 8)
        .Key("", Channel::RotationZ, 0.3f, -6)
        .Key("", Channel::RotationZ, 0.6f, 0, Ease::OutBack);
    clip->Key("Star", Channel::Active, 0, 1, Ease::Step).Key("Star", Channel::Active, 0.6f, 0, Ease::Step);
    clip->Key("Star", Channel::PositionY, 0, 0.2f, Ease::Out).Key("Star", Channel::PositionY, 0.6f, 1.1f);
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
        clip->Key("Star", axis, 0, 0.3f, Ease::OutBack)
            .Key("Star", axis, 0.25f, 1.1f)
            .Key("Star", axis, 0.6f, 0.6f);
    clip->Key("Star", Channel::ColorA, 0, 1)
        .Key("Star", Channel::ColorA, 0.35f, 1)
        .Key("Star", Channel::ColorA, 0.6f, 0);
    return clip;
}

PlayerMovement& BuildRabbit(Scene& scene, Object& hint) {
    Object& rabbit =
        BuildMascot(scene, {kViewCentre.x, kGroundY, 0}, {.slotNames = {}, .sortingOrder = kRabbitOrder});
    auto& trigger = *rabbit.GetComponent<Collider>();
    trigger.size = kRabbitSize;
    trigger.offset = {0, kRabbitHeight / 2};
    trigger.isTrigger = true;
    auto& body = rabbit.AddComponent<Rigidbody>();
    body.gravityScale = 0;  // it runs along the ground, pulled only by the finger

    // The run ends with the step the rabbit is in when the finger stops pulling.
    rabbit.GetComponent<Animator>()->AddTransition({"Rabbit_Move", "Rabbit_Idle", true, {}});

    auto& movement = rabbit.AddComponent<PlayerMovement>();
    movement.rb = &body;
    movement.rabbitanim = rabbit.GetComponent<RabbitManager>();
    movement._hint = &hint;
    movement.damage = AudioClip{"ouch"};
    return movement;
}

// The basket rides on the rabbit's figure, so it hops and sways with it; its inside is the
// catch zone, and the game's manager lives on it.
CatchTheFruit& BuildBasket(Scene& scene, PlayerMovement& rabbit) {
    Object& basket =
        Picture(scene, "Basket", rabbit.object().Find("Figure"), {0, kBasketY}, "catch_basket", kBasketOrder);
    basket.AddComponent<Collider>(Collider::Box(kZoneSize, kZoneOffset, true));
    Picture(scene, "Star", &basket, {0, 0.2f}, "sparkle", kRabbitOrder + 3).SetActive(false);
    auto& cheer = basket.AddComponent<Animator>();
    cheer.AddState("Rest", std::make_shared<AnimationClip>(0, false));
    cheer.AddState(CatchTheFruit::kCheerState, CheerClip());

    auto& game = basket.AddComponent<CatchTheFruit>();
    game._PM = &rabbit;
    game.cheer = &cheer;
    game.benar = AudioClip{"catch"};
    game.win = AudioClip{"win"};
    return game;
}

// The board of the last three catches, on the grass below the rabbit's path.
void BuildCatchBoard(Scene& scene, CatchTheFruit& game) {
    Object& board = Picture(scene, "CatchBoard", nullptr, {-5.3f, -4.3f, 0}, "catch_frame", kBoardOrder);
    board.localScale = {0.8f, 0.8f, 1};
    for (int i = 0; i < 3; ++i) {
        Object& slot =
            Picture(scene, "Slot" + std::to_string(i), &board, {-1.3f + 1.3f * i, 0, 0}, "", kBoardOrder + 1);
        slot.localScale = {0.8f, 0.8f, 1};
        game.fruitSRs.emplace_back(slot.GetComponent<SpriteRenderer>());
    }
}

// Paper confetti drifting down over the whole view, each piece on its own path.
void BuildConfetti(Scene& scene, CatchTheFruit& game) {
    Object& confetti = scene.CreateObject("Confetti");
    confetti.localPosition = {kViewCentre.x, 0, 0};
    const std::array<uint32_t, 5> colours = {0xff6b6b, 0xffd93d, 0x6bcb77, 0x4d96ff, 0xc77dff};
    auto fall = std::make_shared<AnimationClip>(3.0f, true);
    constexpr int kPieces = 28;
    for (int i = 0; i < kPieces; ++i) {
        const std::string path = "Piece" + std::to_string(i);
        const float x = -8.5f + 17.0f * (static_cast<float>((i * 11) % kPieces) + 0.5f) / kPieces;
        const float lag = 3.0f * static_cast<float>((i * 7) % kPieces) / kPieces;
        auto* piece = Picture(scene, path, &confetti, {x, 6, 0}, "confetti", kConfettiOrder)
                          .GetComponent<SpriteRenderer>();
        piece->color = Color::Hex(colours[i % colours.size()]);
        // Every piece falls for the whole loop, starting at its own moment (wrapping round).
        fall->Key(path, Channel::PositionY, 0, 6 - 12 * (3.0f - lag) / 3.0f, Ease::Linear)
            .Key(path, Channel::PositionY, lag, -6, Ease::Step)
            .Key(path, Channel::PositionY, lag + 0.001f, 6, Ease::Linear)
            .Key(path, Channel::PositionY, 3.0f, 6 - 12 * (3.0f - lag) / 3.0f);
        fall->Key(path, Channel::PositionX, 0, x, Ease::InOut)
            .Key(path, Channel::PositionX, 1.5f, x + (i % 2 ? 0.6f : -0.6f))
            .Key(path, Channel::PositionX, 3.0f, x);
        fall->Key(path, Channel::RotationZ, 0, 37.0f * i, Ease::Linear)
            .Key(path, Channel::RotationZ, 3.0f, 37.0f * i + 720);
    }
    confetti.AddComponent<Animator>().AddState("Fall", fall);
    confetti.SetActive(false);
    game.confetti = &confetti;
}

UiImage& Image(Scene& scene, const std::string& name, Object& parent, Vec3 at, Vec2 size, Color color,
               const std::string& sprite = "") {
    Object& o = scene.CreateObject(name, &parent);
    o.localPosition = at;
    auto& image = o.AddComponent<UiImage>(sprite, size);
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// The score bar along the bottom of the screen, filling towards a basket of fruit.
void BuildScoreBar(Scene& scene, Object& canvas, CatchTheFruit& game) {
    Object& bar = scene.CreateObject("PointSlider", &canvas);
    bar.AddComponent<UiAnchor>(Vec2{0.5f, 0}, Vec2{2.2f, 0.65f});
    constexpr float kWidth = 6.4f, kHeight = 0.5f;
    Image(scene, "Frame", bar, {}, {kWidth + 0.2f, kHeight + 0.2f}, Color::Hex(0x3b2a20));
    Image(scene, "Track", bar, {}, {kWidth, kHeight}, Color::Hex(0xfff3d6));
    UiImage& fill = Image(scene, "Fill", bar, {-kWidth / 2, 0, 0}, {kWidth, kHeight}, Color::Hex(0x8fd16a));
    fill.pivot = {0, 0.5f};
    Image(scene, "Goal", bar, {kWidth / 2 + 0.3f, 0.25f, 0}, {1.3f, 0.75f}, Color{}, "catch_basket");
    auto& slider = bar.AddComponent<Slider>();
    slider.fill = &fill.object();
    slider.SetValue(0);
    game._PointSlider = &slider;
}

// Home, like the back key. Without an app manager there is no menu to go back to.
void BuildMenuButton(Scene& scene, Object& canvas) {
    GameManager* app = GameManager::instance.get();
    if (!app) return;
    Object& home = scene.CreateObject("MenuButton", &canvas);
    home.AddComponent<UiAnchor>(Vec2{0, 1}, Vec2{0.9f, -0.9f});
    home.AddComponent<UiImage>("button_home", Vec2{1.3f, 1.3f});
    home.AddComponent<Button>(Binding{&app->object(), "ReturnToMenu", {}});
}
}  // namespace

void BuildCatchTheFruit(Scene& scene) {
    BuildCamera(scene);
    Spawner& spawner = BuildOrchard(scene);
    Object& fruits = scene.CreateObject("Fruits");
    spawner.parentBuah = &fruits;
    spawner.fruitTemplate = &BuildFruitTemplate(scene);

    PlayerMovement& rabbit = BuildRabbit(scene, BuildHintTemplate(scene));
    CatchTheFruit& game = BuildBasket(scene, rabbit);
    BuildCatchBoard(scene, game);
    BuildConfetti(scene, game);

    Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<UiCanvas>();
    BuildScoreBar(scene, canvas, game);
    BuildMenuButton(scene, canvas);
}

}  // namespace farm
