#include "MenuScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Animator.h"
#include "Button.h"
#include "Collider.h"
#include "Engine.h"
#include "GameManager.h"
#include "GrownUpsParts.h"
#include "MenuManager.h"
#include "RabbitMenuManager.h"
#include "SceneParts.h"
#include "SkeletonAnimation.h"
#include "SkeletonMenuManager.h"
#include "SleepingFarm.h"
#include "SpriteRenderer.h"
#include "UiCanvas.h"
#include "UiImage.h"
#include "WorldSizedGroup.h"

namespace farm {

namespace {
struct MenuGame {
    const char* scene;
    const char* picture;
};

// The menu's order: one button per first stage. Second stages are reached from their first.
constexpr MenuGame kGames[] = {
    {"MiniGame2", "icon_tuber"},     {"MiniGame3", "icon_picking"},     {"MiniGame3-2", "icon_fruit_gauge"},
    {"CatchTheFruit", "icon_catch"}, {"MiniGame5", "icon_hay"},         {"MiniGame6", "icon_mill"},
    {"MiniGame7", "icon_cows"},      {"MiniGame7-2", "icon_cow_gauge"}, {"MiniGame8", "icon_juice"},
    {"MiniGame8-2", "icon_notes"},   {"MiniGame9", "icon_whack"},       {"MiniGame10", "icon_roast"},
    {"MatchShape", "icon_shapes"},
};

// The buttons fill the band between the sky's top and the grass, centred row by row.
constexpr int kColumns = 5;
constexpr float kButtonSize = 2.0f, kButtonPitch = 2.35f, kBandTop = 4.6f, kBandBottom = -2.1f;
constexpr float kGroundY = -2.6f;  // where the trees stand, a little in front of the horizon

Vec2 GridPosition(int index, int count) {
    const int rows = (count + kColumns - 1) / kColumns;
    const int row = index / kColumns, column = index % kColumns;
    const int inRow = std::min(kColumns, count - row * kColumns);
    const float middle = (kBandTop + kBandBottom) / 2;
    return {(column - (inRow - 1) / 2.0f) * kButtonPitch, middle + ((rows - 1) / 2.0f - row) * kButtonPitch};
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

// The sleeping farm's rabbit: a big yawn with the eyes shut, then down it goes, curled up.
std::shared_ptr<AnimationClip> RabbitYawnClip() {
    auto clip = std::make_shared<AnimationClip>(static_cast<float>(SleepingFarm::kYawnSeconds), false);
    clip->SpriteAt("Body", 0, "rabbit_blink").SpriteAt("Body", 1.1f, "rabbit_asleep");
    clip->Key("Body", Channel::PositionY, 0, 0, Ease::Step);
    clip->Key("Body", Channel::ScaleY, 0, 1, Ease::InOut)
        .Key("Body", Channel::ScaleY, 0.6f, 1.14f, Ease::InOut)
        .Key("Body", Channel::ScaleY, 1.1f, 0.92f, Ease::OutBack)
        .Key("Body", Channel::ScaleY, 1.6f, 1);
    clip->Key("Body", Channel::ScaleX, 0, 1, Ease::InOut)
        .Key("Body", Channel::ScaleX, 0.6f, 0.94f, Ease::InOut)
        .Key("Body", Channel::ScaleX, 1.6f, 1);
    return clip;
}

std::shared_ptr<AnimationClip> RabbitSleepClip() {
    auto clip = std::make_shared<AnimationClip>(3.0f, true);
    clip->SpriteAt("Body", 0, "rabbit_asleep");
    clip->Key("Body", Channel::PositionY, 0, 0, Ease::Step).Key("Body", Channel::ScaleX, 0, 1, Ease::Step);
    clip->Key("Body", Channel::ScaleY, 0, 1, Ease::InOut)
        .Key("Body", Channel::ScaleY, 1.5f, 1.04f, Ease::InOut)
        .Key("Body", Channel::ScaleY, 3.0f, 1);
    clip->Key("SleepZ", Channel::PositionY, 0, 1.2f, Ease::Out).Key("SleepZ", Channel::PositionY, 3.0f, 2.2f);
    clip->Key("SleepZ", Channel::ColorA, 0, 1, Ease::In).Key("SleepZ", Channel::ColorA, 3.0f, 0);
    return clip;
}

Object& BuildMenuRabbit(Scene& scene) {
    Object& rabbit = scene.CreateObject("MenuRabbit");
    rabbit.localPosition = {-3.8f, -3.7f, 0};
    rabbit.localScale = {0.9f, 0.9f, 1};
    rabbit.AddComponent<Collider>(Collider::Box({2.2f, 3.0f}));
    Animator& anim = rabbit.AddComponent<Animator>();
    auto resting = std::make_shared<AnimationClip>(0.0f, false);
    resting->SpriteAt("Body", 0, "rabbit_idle").Key("Body", Channel::ScaleY, 0, 1, Ease::Step);
    resting->Key("Body", Channel::ScaleX, 0, 1, Ease::Step);
    using Rabbit = RabbitMenuManager;
    AddCalmingIdle(anim, Rabbit::kIdleState, RabbitIdleClip(), resting);
    anim.AddState(Rabbit::kStartledState, RabbitKagetClip());
    anim.AddTransition({Rabbit::kStartledState, Rabbit::kIdleState, true, {}});
    anim.AddState(Rabbit::kYawnState, RabbitYawnClip());
    anim.AddState(Rabbit::kSleepState, RabbitSleepClip());
    anim.AddTransition({Rabbit::kYawnState, Rabbit::kSleepState, true, {}});
    rabbit.AddComponent<RabbitMenuManager>().kaget = {"kaget"};
    BuildPicture(scene, "Body", "rabbit_idle", {0, 0}, 10, &rabbit);
    BuildPicture(scene, "SleepZ", "sleep_dream", {0.9f, 1.2f}, 11, &rabbit).SetActive(false);
    return rabbit;
}

// The tree's parts, from its foot: the trunk stands on the ground, the crown 2.6 above the
// trunk's centre.
constexpr float kTrunkY = 1.5f, kCrownY = kTrunkY + 2.6f;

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
std::shared_ptr<AnimationClip> FruitFallClip() {
    constexpr float from = kCrownY - 0.6f, ground = 0.4f;
    constexpr float landing = static_cast<float>(SkeletonMenuManager::kFallSeconds);
    auto clip = std::make_shared<AnimationClip>(2.0f, false);
    clip->Key("Fruit", Channel::Active, 0, 1, Ease::Step).Key("Fruit", Channel::Active, 2.0f, 0, Ease::Step);
    clip->Key("Fruit", Channel::PositionY, 0, from, Ease::In)
        .Key("Fruit", Channel::PositionY, landing, ground, Ease::Out)
        .Key("Fruit", Channel::PositionY, 0.6f, ground + 0.45f, Ease::In)
        .Key("Fruit", Channel::PositionY, 0.75f, ground);
    clip->Key("Fruit", Channel::ScaleY, 0, 1, Ease::Step)
        .Key("Fruit", Channel::ScaleY, landing, 0.7f, Ease::OutBack)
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
    Vec2 foot;
    float scale;
    std::vector<Sprite> fruits;
};

// The crown's art has no fruit of its own: it shows, in turn at its fruit spots, the very
// fruits the tree drops, so that a child who sees a pear hanging gets one by shaking it. They
// hang on the crown, and sway with it.
void HangFruit(Scene& scene, Object& crown, const std::vector<Sprite>& fruits) {
    if (fruits.empty()) return;
    constexpr Vec2 kSpots[] = {{-0.95f, -0.3f}, {0.1f, 0.15f},  {1.05f, -0.6f},
                               {-0.3f, -0.95f}, {0.75f, 0.65f}, {-1.2f, 0.45f}};
    constexpr float kHanging = 0.55f;  // of the fruit's own size: small among the leaves
    int i = 0;
    for (Vec2 spot : kSpots) {
        Object& fruit = BuildPicture(scene, "Hanging " + std::to_string(i + 1),
                                     fruits[i % fruits.size()].name, spot, 4, &crown);
        fruit.localScale = {kHanging, kHanging, 1};
        ++i;
    }
}

void BuildTree(Scene& scene, const TreeSpec& spec) {
    Object& tree = scene.CreateObject(spec.name);
    tree.localPosition = spec.foot;
    tree.localScale = {spec.scale, spec.scale, 1};
    tree.AddComponent<Collider>(Collider::Box({4.4f, kCrownY + 2}, {0, (kCrownY + 2) / 2}));
    tree.AddComponent<SkeletonAnimation>().AddAnimation("animation", ShakeClip());
    Animator& anim = tree.AddComponent<Animator>();
    anim.AddState("Idle", FruitHiddenClip());
    anim.AddState("BuahJatuh", FruitFallClip());
    SkeletonMenuManager& manager = tree.AddComponent<SkeletonMenuManager>();
    manager.buahs = spec.fruits;
    manager.rustle = {"rustle"};
    manager.bounce = {"boing"};
    // The falling fruit is the first child, drawn in front of the crown and what hangs in it.
    const std::string firstFruit = spec.fruits.empty() ? "" : spec.fruits[0].name;
    BuildPicture(scene, "Fruit", firstFruit, {0.9f, kCrownY - 0.6f}, 5, &tree).SetActive(false);
    BuildPicture(scene, "Trunk", "tree_trunk", {0, kTrunkY}, 2, &tree);
    // A tree with nothing to drop is a young one in blossom, so it promises no fruit.
    Object& crown = BuildPicture(scene, "Crown", spec.fruits.empty() ? "tree_crown_young" : "tree_crown",
                                 {0, kCrownY}, 3, &tree);
    HangFruit(scene, crown, spec.fruits);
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
    // The trees stand in the front corners, where even a 4:3 screen shows most of them.
    BuildTree(scene, {"MangoTree", {-6.9f, kGroundY - 0.8f}, 0.8f, {{"mango"}, {"orange"}, {"pear"}}});
    BuildTree(scene, {"AppleTree", {6.9f, kGroundY - 0.8f}, 0.8f, {{"apple"}, {"banana"}, {"strawberry"}}});
    BuildTree(scene, {"YoungTree", {2.6f, kGroundY - 1.0f}, 0.45f, {}});
    Object& rabbit = BuildMenuRabbit(scene);

    Object& canvas = BuildCanvas(scene, "MenuCanvas", 0);
    // The buttons keep their place among the trees and the rabbit on every screen.
    Object& buttons = scene.CreateObject("GameButtons", &canvas);
    buttons.AddComponent<WorldSizedGroup>();
    if (GameManager* gm = GameManager::instance.get()) BuildGameButtons(scene, buttons, gm->object());
    BuildGrownUpsParts(scene, rabbit);
}

}  // namespace farm
