#include "TuberFieldScene.h"

#include <memory>
#include <string>

#include "Animator.h"
#include "Collider.h"
#include "GameCamera.h"
#include "HarvestNames.h"
#include "HintHand.h"
#include "MascotBuilder.h"
#include "OrderBubble.h"
#include "PlantedTuber.h"
#include "PlantedWorm.h"
#include "SceneParts.h"
#include "SpriteRenderer.h"
#include "TuberFieldManager.h"
#include "WinConfetti.h"

namespace farm {

namespace {
// The field, in world units: the mascot on the left, four planting spots on the soil, the
// basket at the bottom in the middle.
constexpr Vec3 kMascotFeet{-6.9f, -2.3f};
constexpr float kSpotY = -1.75f;
constexpr float kSpotsX[] = {-3.9f, -1.3f, 1.3f, 3.9f};
constexpr Vec3 kBasketAt{0.2f, -4.15f};
constexpr Vec3 kBubbleAt{-5.0f, 2.6f};
const char* const kTuberKinds[] = {"carrot", "potato", "sweetpotato", "radish"};
constexpr int kPlantOrder = 10;  // the soil heap draws over the plant, the puff over both

// A plant stands 0.5 units above its soil heap's centre, so that only its leaves show.
constexpr Vec3 kPictureAt{0, 0.5f};

// Every state of a plant puts back what the others move.
void RestPlant(AnimationClip& clip, const char* picture) {
    clip.Rest(picture, Channel::PositionX, kPictureAt.x)
        .Rest(picture, Channel::PositionY, kPictureAt.y)
        .Rest(picture, Channel::RotationZ, 0)
        .Rest(picture, Channel::ScaleX, 1)
        .Rest(picture, Channel::ScaleY, 1)
        .Rest("Soil", Channel::ScaleX, 1)
        .Rest("Soil", Channel::ScaleY, 1)
        .Rest("Puff", Channel::Active, 0);
}

std::shared_ptr<const AnimationClip> Sway(const char* picture, float degrees, float period) {
    auto clip = std::make_shared<AnimationClip>(period, true);
    clip->Swing(picture, Channel::RotationZ, period, -degrees, degrees);
    RestPlant(*clip, picture);
    return clip;
}

// Held, the tuber tugs upwards against the soil.
std::shared_ptr<const AnimationClip> TuberWobble() {
    auto clip = std::make_shared<AnimationClip>(0.3f, true);
    clip->Swing("Tuber", Channel::RotationZ, 0.3f, -7, 7);
    clip->Swing("Tuber", Channel::PositionY, 0.3f, kPictureAt.y + 0.1f, kPictureAt.y + 0.22f);
    clip->Key("Soil", Channel::ScaleX, 0, 1.04f).Key("Soil", Channel::ScaleY, 0, 0.95f);
    RestPlant(*clip, "Tuber");
    return clip;
}

// Pops out of the ground with a stretch and a puff, shows itself turning, and lies down on
// its heap.
std::shared_ptr<const AnimationClip> TuberHarvest() {
    auto clip = std::make_shared<AnimationClip>(1.5f, false);
    clip->Keys("Tuber", Channel::PositionY,
               {{0, kPictureAt.y, Ease::OutBack},
                {0.4f, 2.6f},
                {1.1f, 2.8f, Ease::In},
                {1.4f, 1.1f, Ease::OutBack},
                {1.5f, 1.1f}});
    clip->Keys("Tuber", Channel::ScaleY, {{0, 1}, {0.15f, 1.25f}, {0.45f, 0.9f, Ease::OutBack}, {0.7f, 1}});
    clip->Keys("Tuber", Channel::ScaleX, {{0, 1}, {0.15f, 0.82f}, {0.45f, 1.1f, Ease::OutBack}, {0.7f, 1}});
    clip->Keys("Tuber", Channel::RotationZ, {{0.4f, 0}, {0.75f, 12}, {1.1f, -12}, {1.4f, -80}});
    clip->Keys("Soil", Channel::ScaleX, {{0, 1}, {0.1f, 1.15f, Ease::OutBack}, {0.4f, 1}});
    clip->Keys("Soil", Channel::ScaleY, {{0, 1}, {0.1f, 0.8f, Ease::OutBack}, {0.4f, 1}});
    clip->Keys("Puff", Channel::Active, {{0, 1, Ease::Step}, {0.6f, 0, Ease::Step}});
    clip->Keys("Puff", {Channel::ScaleX, Channel::ScaleY},
               {{0, 0.3f, Ease::OutBack}, {0.3f, 1.3f}, {0.6f, 0.4f}});
    RestPlant(*clip, "Tuber");
    return clip;
}

// Wriggles out, shakes its head at the child and dives back in.
std::shared_ptr<const AnimationClip> WormPulled() {
    auto clip = std::make_shared<AnimationClip>(1.4f, false);
    clip->Keys(
        "Worm", Channel::PositionY,
        {{0, kPictureAt.y, Ease::OutBack}, {0.35f, 1.9f}, {1.0f, 1.9f, Ease::In}, {1.3f, kPictureAt.y}});
    clip->Keys("Worm", Channel::ScaleY, {{0, 1}, {0.2f, 1.3f}, {0.5f, 1, Ease::OutBack}});
    clip->Keys("Worm", Channel::RotationZ, {{0.35f, 0}, {0.5f, 15}, {0.65f, -15}, {0.8f, 12}, {0.95f, 0}});
    clip->Keys("Soil", Channel::ScaleY, {{0, 1}, {0.1f, 0.85f, Ease::OutBack}, {0.35f, 1}});
    RestPlant(*clip, "Worm");
    return clip;
}

// A plant: its component's root on the spot, and the three children the actors read by
// index: the soil heap in front, the puff of a pull, and the plant's picture.
Object& BuildPlantTemplate(Scene& scene, const std::string& name, const std::string& pictureName,
                           const std::string& picture) {
    Object& plant = scene.CreateTemplate(name);
    auto part = [&](const std::string& partName, Vec3 at, const std::string& sprite, int order) -> Object& {
        Object& p = scene.CreateTemplate(partName, &plant);
        p.localPosition = at;
        p.AddComponent<SpriteRenderer>(sprite, order);
        return p;
    };
    part("Soil", {}, "soil_spot", kPlantOrder + 1);
    part("Puff", {0, 0.9f}, "sparkle", kPlantOrder + 2).SetActive(false);
    part(pictureName, kPictureAt, picture, kPlantOrder);
    plant.AddComponent<Collider>(Collider::Box({2.0f, 2.6f}, {0, 0.7f}));
    return plant;
}

// Upright and still, where a sway starts and ends: the field holds still while a finger works
// (TuberFieldManager), so that only what the finger moves is drawn again.
std::shared_ptr<AnimationClip> StillClip(const std::string& part) {
    auto clip = std::make_shared<AnimationClip>(0.0f, false);
    clip->Key(part, Channel::RotationZ, 0, 0, Ease::Step);
    return clip;
}

Object& BuildTuberTemplate(Scene& scene, const std::string& kind, Object& hint) {
    Object& tuber = BuildPlantTemplate(scene, kTuberTemplatePrefix + kind, "Tuber", kind);
    auto& animator = tuber.AddComponent<Animator>();
    AddCalmingIdle(animator, kTuberIdleState, Sway("Tuber", 3, 2.4f), StillClip("Tuber"));
    animator.AddState(kTuberWobbleState, TuberWobble());
    animator.AddState(kTuberPulledState, TuberHarvest());
    auto& controller = tuber.AddComponent<PlantedTuber>();
    controller.hintMarker = &hint;
    controller.pullSound = AudioClip{"pull"};
    controller.orderPicture = Sprite{kind};  // the order picture is the plant's own picture
    return tuber;
}

Object& BuildWormTemplate(Scene& scene) {
    Object& worm = BuildPlantTemplate(scene, kWormObject, "Worm", "worm");
    auto& animator = worm.AddComponent<Animator>();
    AddCalmingIdle(animator, kWormIdleState, Sway("Worm", 8, 1.6f), StillClip("Worm"));
    animator.AddState(kWormPulledState, WormPulled());
    animator.AddTransition(kWormPulledState, kWormIdleState, true);
    auto& controller = worm.AddComponent<PlantedWorm>();
    controller.animator = &animator;
    controller.wrongSound = AudioClip{"hmhm"};
    return worm;
}

// The marker rises from the tuber, its fingertip from the leaves (1.3 units above the spot),
// 2.55 units up at 2 units a second: "pull it up".
Object& BuildHintMarker(Scene& scene) {
    constexpr float kRise = 2.55f, kSpeed = 2;
    return BuildHintHand(scene, {.name = kHintMarkerObject,
                                 .fingertip = {0, 1.3f},
                                 .mode = HintMode::Travel,
                                 .travel = {0, kRise},
                                 .travelSeconds = kRise / kSpeed});
}

// The order picture breathes a little, so the eye finds it.
std::shared_ptr<const AnimationClip> OrderPulse() {
    auto clip = std::make_shared<AnimationClip>(1.6f, true);
    clip->Keys("", {Channel::ScaleX, Channel::ScaleY}, {{0, 0.75f}, {0.8f, 0.82f}, {1.6f, 0.75f}});
    return clip;
}

Object& BuildBubble(Scene& scene, Object*& orderPoint) {
    OrderBubble order = BuildOrderBubble(scene, {.name = kBubbleObject,
                                                 .at = kBubbleAt.xy() + Vec2{0, 0.2f},
                                                 .pictures = {kOrderPointObject},
                                                 .sortingOrder = 20});
    Animator& pulse = order.pictures[0]->AddComponent<Animator>();
    pulse.AddState(kOrderPulseState, OrderPulse());
    pulse.SetIdleLoop(kOrderPulseState);
    orderPoint = order.pictures[0];
    return *order.bubble;
}

// The basket's slots: a harvested tuber lies on top of the basket, a little tilted.
Object& BuildBasket(Scene& scene, std::vector<Handle<Object>>& slots) {
    Object& basket = BuildPicture(scene, "Basket", "basket", kBasketAt.xy(), 12);
    for (int i = 0; i < 3; ++i) {
        Object& slot = BuildPicture(scene, kBasketSlots[i], "", {-1.6f + 1.6f * static_cast<float>(i), 0.5f},
                                    13, &basket);
        slot.localScale = {0.6f, 0.6f, 1};
        slot.localRotation = Quat::Euler(0, 0, 12.0f - 12.0f * static_cast<float>(i));
        slots.emplace_back(&slot);
    }
    return basket;
}
}  // namespace

void BuildTuberFieldScene(Scene& scene) {
    BuildGameCamera(scene);
    BuildPicture(scene, "Background", "field_bg", {0, 0}, -10);

    Object& mascot =
        BuildMascot(scene, kMascotFeet, {.slotNames = {kBasketSlots[0], kBasketSlots[1], kBasketSlots[2]}});
    Object& hint = BuildHintMarker(scene);

    Object& managerObject = scene.CreateObject(kTuberFieldManagerObject);
    auto& manager = managerObject.AddComponent<TuberFieldManager>();
    manager.mascot = mascot.GetComponent<RabbitManager>();
    Object* orderPoint = nullptr;
    manager.bubble = &BuildBubble(scene, orderPoint);
    manager.orderPoint = orderPoint;
    BuildBasket(scene, manager.basketSlots);
    for (int i = 0; i < 4; ++i) {
        Object& spot = scene.CreateObject(kPlantingSpotPrefix + std::to_string(i + 1));
        spot.localPosition = {kSpotsX[i], kSpotY};
        manager.plantingSpots.emplace_back(&spot);
    }
    for (const char* kind : kTuberKinds)
        manager.tuberKinds.emplace_back(&BuildTuberTemplate(scene, kind, hint));
    manager.worm = &BuildWormTemplate(scene);
    manager.rightSound = AudioClip{"chime"};
    manager.wrongSound = AudioClip{"hmhm"};
    manager.confetti = &BuildWinConfetti(scene);
    manager.win = AudioClip{"win"};
}

}  // namespace farm
