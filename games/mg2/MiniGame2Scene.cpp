/*
 * Assembles the tuber-pulling scene in code: the pictures, the planting spots and the manager go
 * in as objects, while the plants and the hint marker are made as templates and handed on as
 * handles. BuildMiniGame2 is the entry and does the wiring; the helpers above it build the pieces.
 * Animation clips address a plant's parts by name and the controller reads them by child index, so
 * a part's name and its place among the children both matter. The mascot and the hint marker are
 * built before the manager and the tubers that receive them.
 */
#include "MiniGame2Scene.h"

#include <memory>
#include <string>

#include "Animator.h"
#include "CacingManager.h"
#include "Collider.h"
#include "MG2Manager.h"
#include "MascotBuilder.h"
#include "SceneKit.h"
#include "UmbiController.h"

namespace farm {

namespace {
constexpr float kSpotY = -1.9f;
// The spots lie 2.4 units apart, left to right. The loop in BuildMiniGame2 counts to four by hand,
// so an added spot needs that bound raised too.
constexpr float kSpotsX[] = {-3.3f, -0.9f, 1.5f, 3.9f};
const char* const kTuberKinds[] = {"carrot", "potato", "sweetpotato", "radish"};
// The basket's slot objects and the mascot's slot names both come from this array, so the two
// cannot drift apart.
const char* const kBasketSlots[] = {"fruit1", "fruit2", "fruit3"};
constexpr int kPlantOrder = 10;  // plants draw over the field; the mound over the tuber

// What a plant's three children rest at: the leaves, the mound, the picture peeking out.
constexpr Vec3 kLeavesAt{0, 1.05f}, kMoundAt{0, -0.15f}, kPictureAt{0, 0.2f};

// Gives a resting value to every channel that some plant clip keys, so a part moved by one clip is
// also covered by the next: the wobble squashes the mound to 1.04 by 0.96, and the idle clip
// states 1 for both. A clip that keys a further channel, such as the mound's position, needs a
// line here. The picture's name is passed in because that child is called Tuber on one kind of
// plant and Worm on the other.
void RestPlant(AnimationClip& clip, const char* picture) {
    clip.Rest("Leaves", Channel::Active, 1)
        .Rest("Leaves", Channel::PositionY, kLeavesAt.y)
        .Rest("Leaves", Channel::RotationZ, 0)
        .Rest(picture, Channel::PositionX, 0)
        .Rest(picture, Channel::PositionY, kPictureAt.y)
        .Rest(picture, Channel::RotationZ, 0)
        .Rest(picture, Channel::ScaleX, 1)
        .Rest(picture, Channel::ScaleY, 1)
        .Rest("Mound", Channel::ScaleX, 1)
        .Rest("Mound", Channel::ScaleY, 1);
}

std::shared_ptr<const AnimationClip> TuberIdle() {
    auto clip = std::make_shared<AnimationClip>(2.4f, true);
    // The last key repeats the first, so the loop closes without a jump.
    clip->Key("Leaves", Channel::RotationZ, 0, -4)
        .Key("Leaves", Channel::RotationZ, 1.2f, 4)
        .Key("Leaves", Channel::RotationZ, 2.4f, -4);
    RestPlant(*clip, "Tuber");
    return clip;
}

std::shared_ptr<const AnimationClip> TuberWobble() {
    auto clip = std::make_shared<AnimationClip>(0.3f, true);
    for (auto [part, angle] : {std::pair{"Leaves", 10.0f}, std::pair{"Tuber", 6.0f}})
        clip->Key(part, Channel::RotationZ, 0, -angle)
            .Key(part, Channel::RotationZ, 0.15f, angle)
            .Key(part, Channel::RotationZ, 0.3f, -angle);
    // The tuber bobs between 0.3 and 0.4, which is 0.1 to 0.2 above its rest at 0.2. The leaves
    // get the same lift next, so the two stay 0.85 apart and look joined.
    clip->Key("Tuber", Channel::PositionY, 0, kPictureAt.y + 0.1f)
        .Key("Tuber", Channel::PositionY, 0.15f, kPictureAt.y + 0.2f)
        .Key("Tuber", Channel::PositionY, 0.3f, kPictureAt.y + 0.1f);
    clip->Key("Leaves", Channel::PositionY, 0, kLeavesAt.y + 0.1f)
        .Key("Leaves", Channel::PositionY, 0.15f, kLeavesAt.y + 0.2f)
        .Key("Leaves", Channel::PositionY, 0.3f, kLeavesAt.y + 0.1f);
    clip->Key("Mound", Channel::ScaleX, 0, 1.04f).Key("Mound", Channel::ScaleY, 0, 0.96f);
    RestPlant(*clip, "Tuber");
    return clip;
}

// Pops out of the ground with a stretch, shows itself turning, and lies down beside the hole.
std::shared_ptr<const AnimationClip> TuberHarvest() {
    // The length equals kHarvestTime in UmbiController.cpp, the wait before the picture is handed
    // to the manager. Change both together, or the handover comes before or after the end of the
    // clip.
    auto clip = std::make_shared<AnimationClip>(1.5f, false);
    clip->Key("Tuber", Channel::PositionY, 0, kPictureAt.y, Ease::OutBack)
        .Key("Tuber", Channel::PositionY, 0.4f, 2.1f)
        .Key("Tuber", Channel::PositionY, 1.1f, 2.3f, Ease::In)
        .Key("Tuber", Channel::PositionY, 1.4f, 0.3f, Ease::OutBack)
        .Key("Tuber", Channel::PositionY, 1.5f, 0.35f);
    // The sideways move shares its times with the drop, 1.1 to 1.4 s, so the tuber falls in an arc
    // and lands 0.9 to the right of the hole.
    clip->Key("Tuber", Channel::PositionX, 1.1f, 0).Key("Tuber", Channel::PositionX, 1.4f, 0.9f);
    clip->Key("Tuber", Channel::ScaleY, 0, 1)
        .Key("Tuber", Channel::ScaleY, 0.15f, 1.3f)
        .Key("Tuber", Channel::ScaleY, 0.45f, 0.88f, Ease::OutBack)
        .Key("Tuber", Channel::ScaleY, 0.7f, 1);
    // Width works against height at the same key times, which keeps the bulk about even: 0.8 by
    // 1.3 at 0.15 s, then 1.12 by 0.88 at 0.45 s.
    clip->Key("Tuber", Channel::ScaleX, 0, 1)
        .Key("Tuber", Channel::ScaleX, 0.15f, 0.8f)
        .Key("Tuber", Channel::ScaleX, 0.45f, 1.12f, Ease::OutBack)
        .Key("Tuber", Channel::ScaleX, 0.7f, 1);
    // The turn to -80 degrees ends at 1.4 s, together with the fall, so the tuber touches down
    // already on its side.
    clip->Key("Tuber", Channel::RotationZ, 0.4f, 0)
        .Key("Tuber", Channel::RotationZ, 0.75f, 12)
        .Key("Tuber", Channel::RotationZ, 1.1f, -12)
        .Key("Tuber", Channel::RotationZ, 1.4f, -80);
    // The target works out at 2.1 + 1.05 - 0.2 = 2.95, which keeps the leaves 0.85 above the
    // tuber, as at rest.
    clip->Key("Leaves", Channel::PositionY, 0, kLeavesAt.y, Ease::OutBack)
        .Key("Leaves", Channel::PositionY, 0.4f, 2.1f + kLeavesAt.y - kPictureAt.y);
    // The mound bulges to 1.2 wide and 0.75 high at 0.1 s, as the tuber breaks through, and has
    // settled by 0.4 s, when the tuber is up.
    clip->Key("Mound", Channel::ScaleX, 0, 1)
        .Key("Mound", Channel::ScaleX, 0.1f, 1.2f, Ease::OutBack)
        .Key("Mound", Channel::ScaleX, 0.4f, 1);
    clip->Key("Mound", Channel::ScaleY, 0, 1)
        .Key("Mound", Channel::ScaleY, 0.1f, 0.75f, Ease::OutBack)
        .Key("Mound", Channel::ScaleY, 0.4f, 1);
    // The leaves come out with the tuber, on top of it, and fall with it.
    clip->Key("Leaves", Channel::Active, 0, 1, Ease::Step)
        .Key("Leaves", Channel::Active, 1.1f, 0, Ease::Step);
    RestPlant(*clip, "Tuber");
    return clip;
}

std::shared_ptr<const AnimationClip> WormPeek() {
    auto clip = std::make_shared<AnimationClip>(1.6f, true);
    clip->Key("Worm", Channel::RotationZ, 0, -8)
        .Key("Worm", Channel::RotationZ, 0.8f, 8)
        .Key("Worm", Channel::RotationZ, 1.6f, -8);
    clip->Key("Worm", Channel::PositionY, 0, kPictureAt.y)
        .Key("Worm", Channel::PositionY, 0.8f, kPictureAt.y + 0.12f)
        .Key("Worm", Channel::PositionY, 1.6f, kPictureAt.y);
    RestPlant(*clip, "Worm");
    return clip;
}

// Wriggles out, shakes its head at the child and dives back in.
std::shared_ptr<const AnimationClip> WormPulled() {
    auto clip = std::make_shared<AnimationClip>(1.4f, false);
    // The worm is back at its resting height by 1.3 s, inside the 1.4 s clip, so WormPeek can take
    // over from the same height.
    clip->Key("Worm", Channel::PositionY, 0, kPictureAt.y, Ease::OutBack)
        .Key("Worm", Channel::PositionY, 0.35f, 1.6f)
        .Key("Worm", Channel::PositionY, 1.0f, 1.6f, Ease::In)
        .Key("Worm", Channel::PositionY, 1.3f, kPictureAt.y);
    clip->Key("Worm", Channel::ScaleY, 0, 1)
        .Key("Worm", Channel::ScaleY, 0.2f, 1.35f)
        .Key("Worm", Channel::ScaleY, 0.5f, 1, Ease::OutBack);
    // The shaking fits inside the stretch from 0.35 to 1.0 s, while the worm holds its height at
    // 1.6, and it is upright again before the dive.
    clip->Key("Worm", Channel::RotationZ, 0.35f, 0)
        .Key("Worm", Channel::RotationZ, 0.5f, 15)
        .Key("Worm", Channel::RotationZ, 0.65f, -15)
        .Key("Worm", Channel::RotationZ, 0.8f, 12)
        .Key("Worm", Channel::RotationZ, 0.95f, 0);
    clip->Key("Leaves", Channel::RotationZ, 0, 0)
        .Key("Leaves", Channel::RotationZ, 0.15f, 18)
        .Key("Leaves", Channel::RotationZ, 0.4f, 0, Ease::OutBack);
    RestPlant(*clip, "Worm");
    return clip;
}

// A plant: its component's root and the three children the actors read by index.
Object& BuildPlantTemplate(Scene& scene, const std::string& name, const std::string& leaves,
                           const std::string& pictureName, const std::string& picture) {
    Object& plant = scene.CreateTemplate(name);
    auto part = [&](const std::string& partName, Vec3 at, const std::string& sprite, int order) {
        Object& p = scene.CreateTemplate(partName, &plant);
        p.localPosition = at;
        p.AddComponent<SpriteRenderer>(sprite, order);
    };
    // The order of these three calls sets the child indexes. UmbiController::Picture reads child
    // 2, so the picture must stay third, and the names Leaves and Mound must match those in the
    // clips.
    part("Leaves", kLeavesAt, leaves, kPlantOrder + 2);
    part("Mound", kMoundAt, "soil_mound", kPlantOrder + 1);
    part(pictureName, kPictureAt, picture, kPlantOrder);
    // One collider on the root serves the whole plant; the parts have none, so a touch goes to the
    // object that carries the controller.
    plant.AddComponent<Collider>(Collider::Box({1.6f, 2.4f}, {0, 0.6f}));
    return plant;
}

// The kind is the stem of every name: carrot gives the template Umbi_carrot and the sprites
// leaves_carrot and tuber_carrot. A new kind in kTuberKinds therefore needs both sprites.
Object& BuildTuberTemplate(Scene& scene, const std::string& kind, Object& hint) {
    const std::string picture = "tuber_" + kind;
    Object& tuber = BuildPlantTemplate(scene, "Umbi_" + kind, "leaves_" + kind, "Tuber", picture);
    auto& animator = tuber.AddComponent<Animator>();
    // UmbiController plays its states through the constants of HarvestNames.h, so a state renamed
    // here has to be renamed there.
    animator.AddState("Umbi_Idle", TuberIdle());
    animator.AddState("Umbi_Goyang", TuberWobble());
    animator.AddState("Umbi_Harvest", TuberHarvest());
    auto& controller = tuber.AddComponent<UmbiController>();
    controller._hint = &hint;
    controller.harvest = AudioClip{"pull"};
    // This is the sprite the third child shows, the one UmbiController hands over at harvest, so
    // both have to come from the same name.
    controller.spriteOrder = Sprite{picture};
    return tuber;
}

Object& BuildWormTemplate(Scene& scene) {
    Object& worm = BuildPlantTemplate(scene, "Cacing", "grass_tuft", "Worm", "worm");
    auto& animator = worm.AddComponent<Animator>();
    animator.AddState("Cacing", WormPeek());
    animator.AddState("Cacing_Harvest", WormPulled());
    // Leads the worm from the pulled state back to peeking. The tubers get no such transition:
    // once harvested, they do not return to idle.
    animator.AddTransition({"Cacing_Harvest", "Cacing", true, {}});
    auto& controller = worm.AddComponent<CacingManager>();
    controller._animator = &animator;
    controller.salah = AudioClip{"hmhm"};
    return worm;
}

Object& BuildHintMarker(Scene& scene) {
    Object& hint = scene.CreateTemplate("HintMarker");
    // Order 50 puts the hand above everything else this scene code gives an order, the highest of
    // which is the 21 of the order picture.
    hint.AddComponent<SpriteRenderer>("hint_hand", 50);
    return hint;
}

// The order picture breathes a little, so the eye finds it.
std::shared_ptr<const AnimationClip> OrderPulse() {
    auto clip = std::make_shared<AnimationClip>(1.6f, true);
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
        clip->Key("", axis, 0, 1).Key("", axis, 0.8f, 1.08f).Key("", axis, 1.6f, 1);
    return clip;
}

// Returns the bubble and passes its inner picture out through orderPoint, since the manager keeps
// a handle to each.
Object& BuildBubble(Scene& scene, Object*& orderPoint) {
    Object& bubble = BuildPicture(scene, "Bubble", nullptr, {-3.7f, 2.6f}, "bubble", 20, {3.0f, 2.6f});
    Object& order = BuildPicture(scene, "OrderPoint", &bubble, {0.1f, 0.15f}, "", 21);
    order.AddComponent<Animator>().AddState("Pulse", OrderPulse());
    orderPoint = &order;
    return bubble;
}

Object& BuildBasket(Scene& scene, std::vector<Handle<Object>>& slots) {
    // Orders 12, 13 and 14 sandwich the slots between the basket's back and front, so what lies in
    // them seems to sit inside.
    Object& basket = BuildPicture(scene, "Basket", nullptr, {6.7f, -1.7f}, "basket_back", 12, {2.8f, 1.9f});
    const Vec3 slotAt[] = {{-0.7f, 0.45f}, {0, 0.6f}, {0.7f, 0.45f}};
    for (int i = 0; i < 3; ++i) {
        Object& slot = BuildPicture(scene, kBasketSlots[i], &basket, slotAt[i], "", 13);
        slot.localScale = {0.7f, 0.7f, 1};
        // The slots fan out: 20, 0 and -20 degrees from left to right.
        slot.localRotation = Quat::Euler(0, 0, 20.0f - 20.0f * static_cast<float>(i));
        slots.emplace_back(&slot);
    }
    BuildPicture(scene, "Front", &basket, {0, -0.25f}, "basket_front", 14, {2.8f, 1.4f});
    return basket;
}
}  // namespace

void BuildMiniGame2(Scene& scene) {
    BuildCamera(scene);
    BuildPicture(scene, "Background", nullptr, {0, 0}, "mg2_bg", -10, {20, 14});

    Object& mascot = BuildMascot(scene, {-6.6f, -1.9f},
                                 {.slotNames = {kBasketSlots[0], kBasketSlots[1], kBasketSlots[2]}});
    Object& hint = BuildHintMarker(scene);

    Object& managerObject = scene.CreateObject("MG2Manager");
    auto& manager = managerObject.AddComponent<MG2Manager>();
    manager._RM = mascot.GetComponent<RabbitManager>();
    Object* orderPoint = nullptr;
    manager._Bubble = &BuildBubble(scene, orderPoint);
    manager._OrderPoint = orderPoint;
    BuildBasket(scene, manager._BasketPoints);
    for (int i = 0; i < 4; ++i) {
        Object& spot = scene.CreateObject("UmbiPoint" + std::to_string(i + 1));
        spot.localPosition = {kSpotsX[i], kSpotY};
        manager._UmbiPoints.emplace_back(&spot);
    }
    // Only templates are made here, all sharing one hint marker; no plant stands on a spot yet
    // when this function returns.
    for (const char* kind : kTuberKinds) manager._Umbis.emplace_back(&BuildTuberTemplate(scene, kind, hint));
    manager._Cacing = &BuildWormTemplate(scene);
    manager.benar = AudioClip{"chime"};
    manager.salah = AudioClip{"hmhm"};
}

}  // namespace farm
