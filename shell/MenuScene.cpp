#include "MenuScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Animator.h"
#include "Button.h"
#include "Collider.h"
#include "Engine.h"
#include "GameManager.h"
#include "GrownUpsCard.h"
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
    {"MiniGame2", "icon_tuber"},     {"MiniGame3", "icon_picking"},     {"MiniGame3-2", "icon_fruit_gauge"},
    {"CatchTheFruit", "icon_catch"}, {"MiniGame5", "icon_hay"},         {"MiniGame6", "icon_mill"},
    {"MiniGame7", "icon_cows"},      {"MiniGame7-2", "icon_cow_gauge"}, {"MiniGame8", "icon_juice"},
    {"MiniGame8-2", "icon_notes"},   {"MiniGame9", "icon_whack"},       {"MiniGame10", "icon_roast"},
    {"MatchShape", "icon_shapes"},
};

// The buttons fill the band between the sky's top and the grass, centred row by row.
constexpr int kColumns = 5;
constexpr float kButtonSize = 2.0f, kButtonPitch = 2.35f, kBandTop = 4.6f, kBandBottom = -2.1f;
constexpr float kGroundY = -2.6f;       // where the trees stand, a little in front of the horizon
constexpr int kGrownUpsCardOrder = 10;  // above the menu's buttons, below the app's transition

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

Object& BuildMenuRabbit(Scene& scene) {
    Object& rabbit = scene.CreateObject("MenuRabbit");
    rabbit.localPosition = {-3.8f, -3.7f, 0};
    rabbit.localScale = {0.9f, 0.9f, 1};
    rabbit.AddComponent<Collider>(Collider::Box({2.2f, 3.0f}));
    Animator& anim = rabbit.AddComponent<Animator>();
    auto resting = std::make_shared<AnimationClip>(0.0f, false);
    resting->SpriteAt("Body", 0, "rabbit_idle").Key("Body", Channel::ScaleY, 0, 1, Ease::Step);
    resting->Key("Body", Channel::ScaleX, 0, 1, Ease::Step);
    AddCalmingIdle(anim, "RabbitMM_Idle", RabbitIdleClip(), resting);
    anim.AddState("RabbitMM_Kaget", RabbitKagetClip());
    anim.AddTransition({"RabbitMM_Kaget", "RabbitMM_Idle", true, {}});
    rabbit.AddComponent<RabbitMenuManager>().kaget = {"kaget"};
    BuildPicture(scene, "Body", "rabbit_idle", {0, 0}, 10, &rabbit);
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

// A number of up to two digits: two digit pictures side by side under one holder.
Object& BuildNumber(Scene& scene, Object& parent, const std::string& name, Vec2 at, float digitHeight) {
    Object& holder = scene.CreateObject(name, &parent);
    holder.localPosition = at;
    const Vec2 size{digitHeight * 0.7f, digitHeight};
    for (int i = 0; i < 2; ++i) {
        Object& digit = scene.CreateObject(name + "Digit" + std::to_string(i), &holder);
        digit.AddComponent<UiImage>("digit_0", size).raycastTarget = false;
    }
    return holder;
}

Object& BuildSign(Scene& scene, Object& parent, const std::string& sprite, Vec2 at, float height) {
    Object& sign = scene.CreateObject(sprite, &parent);
    sign.localPosition = at;
    sign.AddComponent<UiImage>(sprite, Vec2{height * 0.7f, height}).raycastTarget = false;
    return sign;
}

std::shared_ptr<AnimationClip> CardShowClip() {
    auto clip = std::make_shared<AnimationClip>(0.3f, false);
    for (Channel c : {Channel::ScaleX, Channel::ScaleY})
        clip->Key("GrownUpsPanel", c, 0, 0.8f, Ease::OutBack).Key("GrownUpsPanel", c, 0.3f, 1);
    clip->Key("GrownUpsBackdrop", Channel::ColorA, 0, 0).Key("GrownUpsBackdrop", Channel::ColorA, 0.2f, 0.5f);
    return clip;
}

// The grown-ups' card: a dimmed screen (a tap on it closes the card) and a card with the sum
// "first + second = ?" and three answer buttons below it.
GrownUpsCard& BuildGrownUpsCard(Scene& scene, Object& rabbit) {
    constexpr float kDigit = 1.1f, kAnswerDigit = 0.9f;
    Object& canvasObject = BuildCanvas(scene, "GrownUpsCanvas", kGrownUpsCardOrder);
    GrownUpsCard& gate = canvasObject.AddComponent<GrownUpsCard>();
    gate.onRight = {&rabbit, "OpenIG", {}};

    Object& card = scene.CreateObject("GrownUpsCard", &canvasObject);
    card.AddComponent<Animator>().AddState("Show", CardShowClip());
    gate.card = &card;
    Object& backdrop = scene.CreateObject("GrownUpsBackdrop", &card);
    backdrop.AddComponent<UiImage>("", Vec2{60, 60}).color = Color::Hex(0x000000, 0.5f);
    AddButton(backdrop, Binding{&canvasObject, "Dismiss", {}});

    // The card swallows taps beside the answers, so that a slip of the finger closes nothing.
    Object& panel = scene.CreateObject("GrownUpsPanel", &card);
    panel.AddComponent<UiImage>("grownups_card", Vec2{10, 6.4f});
    Object& task = scene.CreateObject("Task", &panel);
    task.localPosition = {0, 1.35f, 0};
    gate.first = &BuildNumber(scene, task, "TaskFirst", {-2.25f, 0}, kDigit);
    BuildSign(scene, task, "sign_plus", {-0.8f, 0}, kDigit * 0.8f);
    gate.second = &BuildNumber(scene, task, "TaskSecond", {0.3f, 0}, kDigit);
    BuildSign(scene, task, "sign_equals", {1.4f, 0}, kDigit * 0.8f);
    BuildSign(scene, task, "sign_question", {2.55f, 0}, kDigit);

    for (int i = 0; i < GrownUpsCard::kAnswers; ++i) {
        const std::string name = "Answer" + std::to_string(i);
        Object& answer = scene.CreateObject(name, &panel);
        answer.localPosition = {(i - 1) * 3.0f, -1.4f, 0};
        answer.AddComponent<UiImage>("grownups_answer", Vec2{2.6f, 2.0f});
        AddButton(answer, Binding{&canvasObject, "Answer", i});
        // The digits sit a little above the button's middle, on its face above the shadow.
        gate.answers[i] = &BuildNumber(scene, answer, name + "Number", {0, 0.08f}, kAnswerDigit);
    }
    card.SetActive(false);
    return gate;
}

// The grown-ups' button: a padlock in the corner; a hold shows the grown-ups' card, whose
// right answer opens the makers' page.
void BuildParentalButton(Scene& scene, Object& canvas, Object& rabbit) {
    GrownUpsCard& card = BuildGrownUpsCard(scene, rabbit);
    // The ring hangs on the slot, so that it does not shrink with the padlock's squash.
    Object& slot = scene.CreateObject("ProfileSlot", &canvas);
    slot.AddComponent<UiAnchor>(Vec2{1, 0}, Vec2{-0.9f, 0.9f});
    Object& lock = scene.CreateObject("ProfileButton", &slot);
    lock.AddComponent<UiImage>("parent_lock", Vec2{1.2f, 1.2f});
    ParentalGate& gate = lock.AddComponent<ParentalGate>(Binding{&card.object(), "Ask", {}});
    gate.pressSound = {"pop"};
    gate.ring = HoldRing::Build(scene, slot, {.dots = 12, .radius = 0.76f, .dotSize = 0.22f});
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
    if (GameManager* gm = GameManager::instance.get()) BuildGameButtons(scene, canvas, gm->object());
    BuildParentalButton(scene, canvas, rabbit);
}

}  // namespace farm
