#include "PickingScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Animator.h"
#include "Collider.h"
#include "GameCamera.h"
#include "HintHand.h"
#include "MascotBuilder.h"
#include "OrderBubble.h"
#include "PickableFruit.h"
#include "PickingManager.h"
#include "PickingNames.h"
#include "SceneParts.h"
#include "SpriteRenderer.h"
#include "WinConfetti.h"

namespace farm {

namespace {
// The patch, in world units. A 4:3 screen shows x from -7.2 to 7.2: the mascot and its bubble
// on the left, the two plants on the right, the basket at the bottom between them.
constexpr Vec3 kMascotFeet{-5.7f, -4.3f};
constexpr Vec2 kBubbleAt{-4.5f, 2.1f};  // clear of the home button in the top left corner
constexpr Vec2 kBasketAt{-1.7f, -3.9f};
constexpr float kPlantsX[] = {0.0f, 4.6f};
constexpr float kPlantY = 0.55f;
// Each plant's six spots, from its stake: two columns, the right one a little lower.
constexpr Vec2 kSpotsOnPlant[] = {{-1.1f, 2.9f}, {1.1f, 2.4f},   {-1.1f, 1.3f},
                                  {1.1f, 0.8f},  {-1.1f, -0.3f}, {1.1f, -0.8f}};
const char* const kKinds[] = {"mg3_tomato", "mg3_eggplant", "mg3_paprika"};
const char* const* const kSlotNames = picking::kBasketSlots;

// Sorting: plants behind their fruit, the bubble and basket over the patch (the hint and the
// confetti come over everything, at the kit's orders).
constexpr int kPlantOrder = 2, kFruitOrder = 8, kBasketOrder = 12, kBubbleOrder = 20;
constexpr float kFruitRadius = 0.7f;
constexpr const char* kBasketOpeningObject = "Opening";  // 1.4 units across: easy to take with a small finger

// Every state of a fruit puts back what the other moves.
void RestFruit(AnimationClip& clip) {
    clip.Rest("", Channel::RotationZ, 0).Rest("", Channel::ScaleX, 1).Rest("", Channel::ScaleY, 1);
}

// Hanging, the fruit sways a little on its stalk.
std::shared_ptr<const AnimationClip> FruitIdle(float period) {
    auto clip = std::make_shared<AnimationClip>(period, true);
    clip->Swing("", Channel::RotationZ, period, -4, 4);
    RestFruit(*clip);
    return clip;
}

// Held, it tugs against its stalk: a quick wobble and a stretch towards the finger.
std::shared_ptr<const AnimationClip> FruitWobble() {
    auto clip = std::make_shared<AnimationClip>(0.28f, true);
    clip->Swing("", Channel::RotationZ, 0.28f, -13, 13);
    clip->Swing("", Channel::ScaleY, 0.28f, 1.04f, 1.12f);
    clip->Swing("", Channel::ScaleX, 0.28f, 1, 0.93f);
    RestFruit(*clip);
    return clip;
}

Object& BuildFruitTemplate(Scene& scene, const std::string& kind, Object& hint, Object& goal, int index) {
    Object& fruit = scene.CreateTemplate(picking::kFruitTemplatePrefix +
                                         kind.substr(4));  // "Buah_tomato" for "mg3_tomato"
    fruit.AddComponent<SpriteRenderer>(kind, kFruitOrder);
    fruit.AddComponent<Collider>(Collider::Circle(kFruitRadius));
    auto& animator = fruit.AddComponent<Animator>();
    animator.AddState(picking::kFruitIdleState, FruitIdle(2.0f + 0.25f * static_cast<float>(index)));
    animator.SetIdleLoop(picking::kFruitIdleState);
    animator.AddState(picking::kFruitWobbleState, FruitWobble());
    auto& controller = fruit.AddComponent<PickableFruit>();
    controller.animator = &animator;
    controller.hint = &hint;
    controller.hintGoal = &goal;
    controller.grab = AudioClip{"mg3_grab"};
    controller.pick = AudioClip{"mg3_snap"};
    return fruit;
}

// The hint: the glove's fingertip takes the ordered fruit by its stalk and drags a faint
// picture of it into the basket at 2 units a second (the fruit sets the way as it shows the
// glove); it rests a moment and starts again.
constexpr float kCarriedAlpha = 0.75f;

Object& BuildHintMarker(Scene& scene) {
    Object& hint =
        BuildHintHand(scene, {.name = picking::kHintObject, .fingertip = {0, 0}, .mode = HintMode::Travel});
    Object& carried = scene.CreateTemplate(picking::kHintFruitObject, &hint);
    auto& picture = carried.AddComponent<SpriteRenderer>("", kHintOrder - 1);
    picture.color.a = kCarriedAlpha;
    return hint;
}

void BuildBubble(Scene& scene, PickingManager& manager, int slots) {
    std::vector<std::string> names;
    for (int i = 0; i < slots; ++i) names.push_back(picking::kOrderPrefix + std::to_string(i + 1));
    // A little left, so that the bubble for three stays clear of the first plant's top fruit.
    OrderBubble order = BuildOrderBubble(scene, {.name = picking::kBubbleObject,
                                                 .at = kBubbleAt + Vec2{-0.3f, 0.2f},
                                                 .pictures = names,
                                                 .sortingOrder = kBubbleOrder});
    manager.bubble = order.bubble;
    for (size_t i = 0; i < order.pictures.size(); ++i) {
        // Open orders breathe a little, each at its own pace, so that the eye finds them.
        Animator& pulse = order.pictures[i]->AddComponent<Animator>();
        pulse.AddState(picking::kOrderPulseState, BreathingClip(1.5f + 0.2f * static_cast<float>(i), 0.08f));
        pulse.SetIdleLoop(picking::kOrderPulseState);
        manager.orderPoints.emplace_back(order.pictures[i]);
    }
}

Object& BuildBasket(Scene& scene, PickingManager& manager, int slots) {
    Object& basket = BuildPicture(scene, picking::kBasketObject, "mg3_basket", kBasketAt, kBasketOrder);
    for (int i = 0; i < slots; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(slots - 1) / 2) * 1.35f;
        Object& slot = BuildPicture(scene, kSlotNames[i], "", {x, 0.85f}, kBasketOrder - 1, &basket);
        slot.localScale = {0.85f, 0.85f, 1};
        slot.localRotation = Quat::Euler(0, 0, 10.0f - 10.0f * static_cast<float>(i));
        manager.basketPoints.emplace_back(&slot);
    }
    // Where the hint's glove drags a fruit: into the middle of the basket, among the others.
    Object& opening = scene.CreateObject(kBasketOpeningObject, &basket);
    opening.localPosition = {0, 0.55f};
    return opening;
}

void BuildPlants(Scene& scene, PickingManager& manager) {
    int spot = 0;
    for (float plantX : kPlantsX) {
        BuildPicture(scene, picking::kPlantPrefix + std::to_string(spot / 6 + 1), "mg3_plant",
                     {plantX, kPlantY}, kPlantOrder);
        for (Vec2 onPlant : kSpotsOnPlant) {
            Object& point = scene.CreateObject(picking::kFruitSpotPrefix + std::to_string(++spot));
            point.localPosition = Vec2{plantX, 0} + onPlant;
            manager.fruitSpots.emplace_back(&point);
        }
    }
}
}  // namespace

void BuildPickingScene(Scene& scene) {
    BuildPickingSceneWith(scene, {});
}

void BuildPickingSceneWith(Scene& scene, const PickingSceneOptions& options) {
    const int slots = std::clamp(options.slots, 2, 3);
    BuildGameCamera(scene);
    BuildPicture(scene, "Background", "mg3_garden_bg", {0, 0}, -10);

    Object& mascot = BuildMascot(scene, kMascotFeet, {.slotNames = {kSlotNames, kSlotNames + slots}});
    Object& hint = BuildHintMarker(scene);

    Object& managerObject = scene.CreateObject(picking::kManagerObject);
    auto& manager = managerObject.AddComponent<PickingManager>();
    manager.mascot = mascot.GetComponent<RabbitManager>();
    BuildBubble(scene, manager, slots);
    Object& opening = BuildBasket(scene, manager, slots);
    BuildPlants(scene, manager);
    int index = 0;
    for (const char* kind : kKinds)
        manager.fruitKinds.emplace_back(&BuildFruitTemplate(scene, kind, hint, opening, index++));
    manager.confetti = &BuildWinConfetti(scene);
    manager.win = AudioClip{"win"};
    manager.rightSound = AudioClip{"chime"};
    manager.wrongSound = AudioClip{"hmhm"};
}

}  // namespace farm
