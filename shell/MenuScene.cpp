#include "MenuScene.h"

#include <algorithm>
#include <memory>

#include "Animator.h"
#include "Collider.h"
#include "Engine.h"
#include "GameManager.h"
#include "MenuManager.h"
#include "ParentalGate.h"
#include "RabbitMenuManager.h"
#include "SceneParts.h"
#include "SkeletonAnimation.h"
#include "SkeletonMenuManager.h"
#include "SpriteRenderer.h"
#include "UiCanvas.h"
#include "UiImage.h"

namespace farm {

namespace {
struct MenuGame {
    const char* scene;
    const char* picture;
};

// The menu's order: one button per first stage. Second stages are reached from their first.
constexpr MenuGame kGames[] = {
    {"MiniGame2", "button_tubers"},        {"MiniGame3", "button_picking"},
    {"MiniGame3-2", "button_fruit_gauge"}, {"CatchTheFruit", "button_catch"},
    {"MiniGame5", "button_hay"},           {"MiniGame6", "button_mill"},
    {"MiniGame7", "button_cows"},          {"MiniGame7-2", "button_cow_gauge"},
    {"MiniGame8", "button_juice"},         {"MiniGame8-2", "button_notes"},
    {"MiniGame9", "button_whack"},         {"MiniGame10", "button_roast"},
    {"MatchShape", "button_shapes"},
};

constexpr int kColumns = 5;
constexpr float kButtonSize = 1.75f, kButtonGap = 0.3f, kGridTop = 4.3f;

// The grid is centred row by row, so a short last row sits in the middle.
Vec2 GridPosition(int index, int count) {
    const int row = index / kColumns, column = index % kColumns;
    const int inRow = std::min(kColumns, count - row * kColumns);
    const float pitch = kButtonSize + kButtonGap;
    return {(column - (inRow - 1) / 2.0f) * pitch, kGridTop - kButtonSize / 2 - row * pitch};
}

void BuildGameButtons(Scene& scene, Object& canvas, Object& gameManager) {
    const std::vector<std::string> games = MenuGames(engine().sceneList());
    for (size_t i = 0; i < games.size(); ++i) {
        const auto* game = std::find_if(std::begin(kGames), std::end(kGames),
                                        [&](const MenuGame& g) { return games[i] == g.scene; });
        BuildButton(scene, canvas,
                    {"Play " + games[i],
                     game->picture,
                     {kButtonSize, kButtonSize},
                     GridPosition(static_cast<int>(i), static_cast<int>(games.size())),
                     {&gameManager, "SelectLevel", games[i]},
                     BreathingClip(2.0f + 0.13f * (i % 4), 0.05f)});
    }
}

std::shared_ptr<AnimationClip> RabbitIdleClip() {
    auto clip = std::make_shared<AnimationClip>(2.4f, true);
    clip->SpriteAt("Body", 0, "rabbit_idle")
        .SpriteAt("Body", 2.0f, "rabbit_blink")
        .SpriteAt("Body", 2.15f, "rabbit_idle");
    clip->Key("Body", Channel::ScaleY, 0, 1, Ease::InOut)
        .Key("Body", Channel::ScaleY, 1.2f, 1.03f, Ease::InOut)
        .Key("Body", Channel::ScaleY, 2.4f, 1);
    clip->Key("Body", Channel::PositionY, 0, 0, Ease::Step).Key("Body", Channel::ScaleX, 0, 1, Ease::Step);
    return clip;
}

// A jump with fright: ears up, a hop straight up, a squash on landing and a settle.
std::shared_ptr<AnimationClip> RabbitKagetClip() {
    auto clip = std::make_shared<AnimationClip>(0.9f, false);
    clip->SpriteAt("Body", 0, "rabbit_startled").SpriteAt("Body", 0.75f, "rabbit_idle");
    clip->Key("Body", Channel::PositionY, 0, 0, Ease::Out)
        .Key("Body", Channel::PositionY, 0.22f, 1.0f, Ease::In)
        .Key("Body", Channel::PositionY, 0.45f, 0, Ease::Step);
    clip->Key("Body", Channel::ScaleY, 0, 0.8f, Ease::Out)
        .Key("Body", Channel::ScaleY, 0.12f, 1.12f, Ease::InOut)
        .Key("Body", Channel::ScaleY, 0.45f, 0.8f, Ease::OutBack)
        .Key("Body", Channel::ScaleY, 0.75f, 1);
    clip->Key("Body", Channel::ScaleX, 0, 1.15f, Ease::Out)
        .Key("Body", Channel::ScaleX, 0.12f, 0.92f, Ease::InOut)
        .Key("Body", Channel::ScaleX, 0.45f, 1.15f, Ease::OutBack)
        .Key("Body", Channel::ScaleX, 0.75f, 1);
    return clip;
}

Object& BuildMenuRabbit(Scene& scene) {
    Object& rabbit = scene.CreateObject("MenuRabbit");
    rabbit.localPosition = {-3.6f, -3.35f, 0};
    rabbit.localScale = {0.9f, 0.9f, 1};
    rabbit.AddComponent<Collider>(Collider::Box({2.2f, 3.0f}));
    Animator& anim = rabbit.AddComponent<Animator>();
    anim.AddState("RabbitMM_Idle", RabbitIdleClip());
    anim.AddState("RabbitMM_Kaget", RabbitKagetClip());
    anim.AddTransition({"RabbitMM_Kaget", "RabbitMM_Idle", true, {}});
    rabbit.AddComponent<RabbitMenuManager>().kaget = {"kaget"};
    BuildPicture(scene, "Body", "rabbit_idle", {0, 0}, 10, &rabbit);
    return rabbit;
}

std::shared_ptr<AnimationClip> ShakeClip() {
    auto clip = std::make_shared<AnimationClip>(0.8f, false);
    const float angles[] = {0, 7, -6, 4, -2, 0};
    for (int i = 0; i < 6; ++i) clip->Key("Crown", Channel::RotationZ, i * 0.16f, angles[i], Ease::InOut);
    clip->Key("Crown", Channel::ScaleX, 0, 1, Ease::Out)
        .Key("Crown", Channel::ScaleX, 0.1f, 1.06f, Ease::InOut)
        .Key("Crown", Channel::ScaleX, 0.8f, 1);
    clip->Key("Crown", Channel::ScaleY, 0, 1, Ease::Out)
        .Key("Crown", Channel::ScaleY, 0.1f, 0.94f, Ease::InOut)
        .Key("Crown", Channel::ScaleY, 0.8f, 1);
    return clip;
}

// The fruit drops from the crown, bounces on the grass, lies there a moment and fades away.
std::shared_ptr<AnimationClip> FruitFallClip(float crownY, float groundY) {
    auto clip = std::make_shared<AnimationClip>(2.0f, false);
    clip->Key("Fruit", Channel::Active, 0, 1, Ease::Step).Key("Fruit", Channel::Active, 2.0f, 0, Ease::Step);
    clip->Key("Fruit", Channel::PositionY, 0, crownY, Ease::In)
        .Key("Fruit", Channel::PositionY, 0.45f, groundY, Ease::Out)
        .Key("Fruit", Channel::PositionY, 0.6f, groundY + 0.45f, Ease::In)
        .Key("Fruit", Channel::PositionY, 0.75f, groundY);
    clip->Key("Fruit", Channel::ScaleY, 0, 1, Ease::Step)
        .Key("Fruit", Channel::ScaleY, 0.45f, 0.7f, Ease::OutBack)
        .Key("Fruit", Channel::ScaleY, 0.6f, 1);
    clip->Key("Fruit", Channel::ColorA, 0, 1, Ease::Step)
        .Key("Fruit", Channel::ColorA, 1.5f, 1, Ease::In)
        .Key("Fruit", Channel::ColorA, 1.95f, 0);
    return clip;
}

std::shared_ptr<AnimationClip> FruitHiddenClip() {
    auto clip = std::make_shared<AnimationClip>(0, false);
    clip->Key("Fruit", Channel::Active, 0, 0, Ease::Step);
    return clip;
}

struct TreeSpec {
    const char* name;
    Vec2 position;
    const char* crown;
    float crownY;
    std::vector<Sprite> fruits;
};

void BuildTree(Scene& scene, const TreeSpec& spec) {
    constexpr float kGroundY = -2.6f;  // relative to the tree's foot
    Object& tree = scene.CreateObject(spec.name);
    tree.localPosition = spec.position;
    tree.AddComponent<Collider>(
        Collider::Box({2.8f, spec.crownY + 1.6f}, {0, (spec.crownY + 1.6f) / 2 - 0.8f}));
    tree.AddComponent<SkeletonAnimation>().AddAnimation("animation", ShakeClip());
    Animator& anim = tree.AddComponent<Animator>();
    anim.AddState("Idle", FruitHiddenClip());
    anim.AddState("BuahJatuh", FruitFallClip(spec.crownY, kGroundY + 0.9f));
    tree.AddComponent<SkeletonMenuManager>().buahs = spec.fruits;
    // The falling fruit is the first child, in front of the crown.
    Object& fruit = BuildPicture(scene, "Fruit", spec.fruits.empty() ? "" : spec.fruits[0].name,
                                 {0.7f, spec.crownY}, 4, &tree);
    fruit.SetActive(false);
    BuildPicture(scene, "Trunk", "tree_trunk", {0, 0.6f}, 2, &tree);
    BuildPicture(scene, "Crown", spec.crown, {0, spec.crownY}, 3, &tree);
}

void BuildParentalButton(Scene& scene, Object& canvas, Object& rabbit) {
    Object& gate = scene.CreateObject("ProfileButton", &canvas);
    gate.AddComponent<UiAnchor>(Vec2{1, 0}, Vec2{-1.0f, 1.0f});
    gate.AddComponent<UiImage>("profile_button", Vec2{1.3f, 1.3f});
    ParentalGate& lock = gate.AddComponent<ParentalGate>(Binding{&rabbit, "OpenIG", {}});
    Object& ring = scene.CreateObject("Ring", &gate);
    UiImage& ringImage = ring.AddComponent<UiImage>("gate_ring", Vec2{1.6f, 1.6f});
    ringImage.raycastTarget = false;
    ring.localScale = {0, 0, 1};
    lock.ring = &ring;
}
}  // namespace

std::vector<std::string> MenuGames(const SceneList& scenes) {
    std::vector<std::string> games;
    for (const MenuGame& g : kGames)
        if (scenes.IndexOf(g.scene) >= 0) games.push_back(g.scene);
    return games;
}

void BuildMenu(Scene& scene) {
    BuildMainCamera(scene);
    BuildPicture(scene, "Background", "menu_bg", {0, 0}, -10);
    scene.CreateObject("MenuManager").AddComponent<MenuManager>();
    BuildTree(scene, {"MangoTree", {-7.2f, -2.2f}, "tree_crown", 3.0f, {{"mango"}, {"orange"}, {"pear"}}});
    BuildTree(scene,
              {"AppleTree", {7.2f, -2.2f}, "tree_crown", 3.0f, {{"apple"}, {"banana"}, {"strawberry"}}});
    BuildTree(scene, {"YoungTree", {3.8f, -3.3f}, "bush", 0.9f, {}});
    Object& rabbit = BuildMenuRabbit(scene);

    Object& canvas = scene.CreateObject("MenuCanvas");
    canvas.AddComponent<UiCanvas>();
    Object* gameManager = nullptr;
    if (GameManager* gm = GameManager::instance.get()) gameManager = &gm->object();
    if (gameManager) BuildGameButtons(scene, canvas, *gameManager);
    BuildParentalButton(scene, canvas, rabbit);
}

}  // namespace farm
