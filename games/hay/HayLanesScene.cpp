#include "HayLanesScene.h"

#include <memory>
#include <string>

#include "Animator.h"
#include "Collider.h"
#include "ForkSwing.h"
#include "ForkingRabbit.h"
#include "GameCamera.h"
#include "HayLanesManager.h"
#include "HayNames.h"
#include "MascotBuilder.h"
#include "ProgressMarkers.h"
#include "RabbitManager.h"
#include "Rigidbody.h"
#include "SceneParts.h"
#include "SpriteRenderer.h"
#include "UiCanvas.h"
#include "UiImage.h"
#include "WalkButton.h"
#include "WinConfetti.h"

namespace farm {

namespace {
// Drawing order: the field, the guide arrows on the ground, the loose hay, the rabbit's body,
// its fork and hay (set by ForkingRabbit: 6/7/7, or 4 behind the second field's sunflowers).
constexpr int kBackground = -10, kGuide = 2, kHay = 2, kRabbitBody = 3, kSunflower = 5, kBales = 8,
              kMarker = 21;

constexpr float kFieldXs[] = {0, HayLanesManager::kSecondFieldX, HayLanesManager::kThirdFieldX};
constexpr float kFieldY = -1.0f;
// The lanes' rows (the rabbit's feet), relative to the field.
constexpr float kLaneYs[] = {2.5f, 0.3f, -1.9f};
// Along a lane walked towards negative x: where it starts, the loose hay, the end area.
constexpr float kStartX = 6.0f, kHayFirstX = 4.4f, kHayStep = 0.8f, kEndX = -6.0f;
constexpr int kTufts = 12;
constexpr Vec2 kStarterSize{1.6f, 1.0f}, kDestroyerSize{0.8f, 1.0f};

constexpr float kRabbitScale = 0.75f;
constexpr Vec2 kRabbitBox{1.0f, 0.8f};  // at the feet, in the rabbit's own units
// The forked part of the lane: from just in front of the fork to far behind the rabbit.
constexpr float kTrailFront = -0.6f, kTrailLength = 15, kTrailHeight = 1.3f, kTrailY = 0.3f;

constexpr Vec2 kButtonSize{2.0f, 2.0f};
constexpr Vec2 kButtonInset{1.7f, 1.6f};
constexpr float kMarkerY = 4.55f, kMarkerStep = 1.0f;

std::shared_ptr<AnimationClip> Clip(float length, bool loop) {
    return std::make_shared<AnimationClip>(length, loop);
}

// A lane template: child 0 the start point, 1 the hay, 2 the start and end areas, 3 the guide
// arrows that the lane's start shows. `towardsRight` mirrors it for the middle lane.
Object& BuildLaneTemplate(Scene& scene, const std::string& name, bool towardsRight) {
    const float side = towardsRight ? -1.0f : 1.0f;
    Object& lane = scene.CreateTemplate(name);
    scene.CreateTemplate(hay::kStartPointObject, &lane).localPosition = {side * kStartX, 0, 0};

    Object& hay = scene.CreateTemplate(hay::kHayObject, &lane);
    for (int i = 0; i < kTufts; ++i) {
        Object& tuft = scene.CreateTemplate(hay::kTuftObject + std::to_string(i + 1), &hay);
        tuft.localPosition = {side * (kHayFirstX - kHayStep * i), 0.22f + 0.06f * ((i * 7) % 3 - 1), 0};
        tuft.localScale = {i % 2 ? -1.0f : 1.0f, 1, 1};
        tuft.AddComponent<SpriteRenderer>(i % 3 == 1 ? "mg5_hay_b" : "mg5_hay", kHay);
    }

    Object& areas = scene.CreateTemplate(hay::kAreasObject, &lane);
    Object& starter = scene.CreateTemplate(hay::kStarterObject, &areas);
    starter.tag = hay::kStarterTag;
    starter.localPosition = {side * kStartX, 0.4f, 0};
    starter.AddComponent<Collider>(Collider::Box(kStarterSize, {}, true));
    Object& destroyer = scene.CreateTemplate(hay::kDestroyerObject, &areas);
    destroyer.tag = hay::kDestroyerTag;
    destroyer.localPosition = {side * kEndX, 0.4f, 0};
    destroyer.AddComponent<Collider>(Collider::Box(kDestroyerSize, {}, true));

    Object& guide = scene.CreateTemplate(hay::kGuideObject, &lane);
    for (int i = 0; i < 3; ++i) {
        Object& arrow = scene.CreateTemplate(hay::kArrowObject + std::to_string(i + 1), &guide);
        arrow.localPosition = {side * (2.8f - 2.8f * i), 0.25f, 0};
        arrow.localScale = {side, 1, 1};
        auto& r = arrow.AddComponent<SpriteRenderer>("mg5_arrow", kGuide);
        r.maskInteraction = MaskInteraction::VisibleOutsideMask;
    }
    auto glow = Clip(1.2f, true);
    glow->Swing("", Channel::ColorA, 1.2f, 1, 0.45f);
    guide.AddComponent<Animator>().AddState(hay::kGlowState, glow);
    guide.SetActive(false);
    return lane;
}

Object& BuildField(Scene& scene, int index) {
    Object& field = scene.CreateObject(hay::kFieldObject + std::to_string(index + 1));
    field.localPosition = {kFieldXs[index], kFieldY, 0};
    BuildPicture(scene, hay::kGroundObject, "mg5_field_bg", {0, -kFieldY}, kBackground, &field);
    Object& lanes = scene.CreateObject(hay::kLanesObject, &field);
    for (int i = 0; i < 3; ++i)
        scene.CreateObject(hay::kLaneSlotObject + std::to_string(i + 1), &lanes).localPosition = {
            0, kLaneYs[i], 0};
    if (index == 1) {
        // The middle field's lanes pass behind sunflowers at both ends: the rabbit is drawn lowered.
        for (float x : {-7.2f, 7.2f})
            for (int row = 0; row < 3; ++row)
                BuildPicture(scene, hay::kSunflowerObject, "mg5_sunflower",
                             {x + (row - 1) * 0.25f, kLaneYs[row] + 0.7f}, kSunflower, &field);
    }
    field.SetActive(false);
    return field;
}

std::shared_ptr<const AnimationClip> ForkDig() {
    auto dig = Clip(0.5f, true);
    dig->Key("", Channel::RotationZ, 0, 0, Ease::InOut)
        .Key("", Channel::RotationZ, 0.2f, 18, Ease::InOut)
        .Key("", Channel::RotationZ, 0.5f, 0);
    dig->Key("", Channel::PositionY, 0, 1.2f)
        .Key("", Channel::PositionY, 0.2f, 1.45f)
        .Key("", Channel::PositionY, 0.5f, 1.2f);
    return dig;
}

std::shared_ptr<const AnimationClip> ForkRest() {
    auto rest = Clip(1, false);
    rest->Key("", Channel::RotationZ, 0, 0, Ease::Step).Key("", Channel::PositionY, 0, 1.2f, Ease::Step);
    return rest;
}

// The mascot with its pitchfork as child 0 (the hay on the fork its child 0), a trigger box at the
// feet, a body the code moves, and the mask that hides the hay already forked behind it.
ForkingRabbit& BuildRabbit(Scene& scene) {
    Object& rabbit = BuildMascot(scene, {kStartX, kFieldY + kLaneYs[0], 0},
                                 {.slotNames = {}, .sortingOrder = kRabbitBody, .name = hay::kRabbitObject});
    rabbit.localScale = {kRabbitScale, kRabbitScale, 1};
    rabbit.AddComponent<SpriteRenderer>("mg5_hay_bits", 6);

    Object& fork = scene.CreateObject(hay::kForkObject, &rabbit);
    fork.localPosition = {-1.05f, 1.2f, 0};
    fork.AddComponent<SpriteRenderer>("mg5_fork", 7);
    BuildPicture(scene, hay::kForkHayObject, "mg5_fork_hay", {-0.35f, -0.75f}, 7, &fork);
    Animator& forkAnim = fork.AddComponent<Animator>();
    forkAnim.AddState(hay::kForkRestState, ForkRest());
    forkAnim.AddState(hay::kForkDigState, ForkDig());
    // Child 0 must be the fork: the mascot's own parts go after it.
    for (const char* part : {"Figure", "Sparkles", "Sleeper"})
        if (Object* o = rabbit.Find(part)) {
            o->SetParent(nullptr, false);
            o->SetParent(&rabbit, false);
        }

    Object& trail = scene.CreateObject(hay::kTrailObject, &rabbit);
    trail.localPosition = {(kTrailFront + kTrailLength / 2) / kRabbitScale, kTrailY / kRabbitScale, 0};
    trail.AddComponent<SpriteMask>("mg5_mask").size = {kTrailLength / kRabbitScale,
                                                       kTrailHeight / kRabbitScale};

    auto& box = *rabbit.GetComponent<Collider>();
    box.size = kRabbitBox;
    box.offset = {0, kRabbitBox.y / 2};
    box.isTrigger = true;
    auto& body = rabbit.AddComponent<Rigidbody>();
    body.gravityScale = 0;

    auto& movement = rabbit.AddComponent<ForkingRabbit>();
    movement.mascot = rabbit.GetComponent<RabbitManager>();
    movement.rb = &body;
    movement.box = &box;
    movement.forkSound = {hay::kForkSound};
    auto& swing = fork.AddComponent<ForkSwing>();
    swing.rabbit = &movement;
    swing.animator = &forkAnim;
    return movement;
}

Object& BuildWalkButton(Scene& scene, Object& canvas, Object& rabbit, bool right) {
    Object& slot =
        scene.CreateObject(right ? hay::kRightButtonSlotObject : hay::kLeftButtonSlotObject, &canvas);
    slot.AddComponent<UiAnchor>(Vec2{right ? 1.0f : 0.0f, 0},
                                Vec2{right ? -kButtonInset.x : kButtonInset.x, kButtonInset.y});
    Animator& breathing = slot.AddComponent<Animator>();
    breathing.AddState(hay::kButtonIdleState, BreathingClip(right ? 1.7f : 1.8f, 0.06f));
    breathing.SetIdleLoop(hay::kButtonIdleState);
    Object& button = scene.CreateObject(right ? hay::kRightButtonObject : hay::kLeftButtonObject, &slot);
    button.AddComponent<UiImage>(right ? "mg5_btn_right" : "mg5_btn_left", kButtonSize);
    button.AddComponent<WalkButton>(Binding{&rabbit, hay::kStartWalkOp, {}},
                                    Binding{&rabbit, hay::kEndWalkOp, {}});
    button.SetActive(false);
    return button;
}

// A glove pressing the button: the fingertip (up left of the picture's centre) on its middle.
// It stays pressed as long as a walk to the next lane takes, then lets go: the button is held,
// not tapped.
constexpr float kHintPress = 0.35f, kHintHeld = 1.6f, kHintLetGo = 0.35f, kHintCycle = 2.6f;

Object& BuildHintTemplate(Scene& scene) {
    Object& hint = scene.CreateTemplate(hay::kHintTemplate);
    Object& hand = scene.CreateTemplate(hay::kHandObject, &hint);
    hand.localPosition = {0.45f, -0.85f, 0};
    hand.AddComponent<UiImage>("hint_hand", Vec2{1.6f, 2.0f}).raycastTarget = false;
    constexpr float letGoAt = kHintPress + kHintHeld, upAt = letGoAt + kHintLetGo;
    auto press = Clip(kHintCycle, true);
    press->Key(hay::kHandObject, Channel::PositionY, 0, -0.45f, Ease::InOut)
        .Key(hay::kHandObject, Channel::PositionY, kHintPress, -0.85f, Ease::InOut)
        .Key(hay::kHandObject, Channel::PositionY, letGoAt, -0.85f, Ease::InOut)
        .Key(hay::kHandObject, Channel::PositionY, upAt, -0.45f)
        .Key(hay::kHandObject, Channel::PositionY, kHintCycle, -0.45f);
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
        press->Key(hay::kHandObject, axis, 0, 1)
            .Key(hay::kHandObject, axis, kHintPress, 0.9f)
            .Key(hay::kHandObject, axis, letGoAt, 0.9f)
            .Key(hay::kHandObject, axis, upAt, 1)
            .Key(hay::kHandObject, axis, kHintCycle, 1);
    hint.AddComponent<Animator>().AddState(hay::kHintPressState, press);
    return hint;
}

void BuildMarkers(Scene& scene, Object& camera, HayLanesManager& manager) {
    ProgressMarkers& progress = BuildProgressMarkers(scene, {.count = 9,
                                                             .at = {0, kMarkerY},
                                                             .spacing = kMarkerStep,
                                                             .scale = 0.9f,
                                                             .sortingOrder = kMarker,
                                                             .parent = &camera,
                                                             .markerPrefix = hay::kMarkerObject,
                                                             .starName = hay::kMarkerDoneObject});
    progress.object().localPosition.z = 10;
    manager.markers = progress.markers;
    manager.progress = &progress;
}

// The bales stacked round the spot where the rabbit cheers, popping up when shown.
Object& BuildBales(Scene& scene, Object& field) {
    Object& bales = scene.CreateObject(hay::kBalesObject, &field);
    const Vec2 spots[] = {{-3.2f, 0.2f}, {-2.0f, -0.1f}, {-2.6f, 1.0f},
                          {2.2f, 0.0f},  {3.4f, 0.2f},   {2.8f, 1.1f}};
    auto pop = Clip(0.5f, false);
    for (int i = 0; i < 6; ++i) {
        const std::string name = hay::kBaleObject + std::to_string(i + 1);
        BuildPicture(scene, name, "mg5_bale", spots[i], kBales + (spots[i].y < 0.5f ? 1 : 0), &bales);
        for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
            pop->Key(name, axis, 0, 0.2f, Ease::OutBack).Key(name, axis, 0.3f + 0.03f * i, 1);
    }
    bales.AddComponent<Animator>().AddState(hay::kBalesPopState, pop);
    bales.SetActive(false);
    return bales;
}
}  // namespace

void BuildHayLanesScene(Scene& scene) {
    Object& camera = BuildGameCamera(scene);
    // The rabbit first: its start runs before the manager's, which begins the first lane.
    ForkingRabbit& rabbit = BuildRabbit(scene);

    Object& managerObject = scene.CreateObject(hay::kLanesManagerObject);
    HayLanesManager& manager = managerObject.AddComponent<HayLanesManager>();
    for (int i = 0; i < 3; ++i) manager.fields.emplace_back(&BuildField(scene, i));
    manager.laneTemplate = &BuildLaneTemplate(scene, hay::kLaneTemplate, false);
    manager.backLaneTemplate = &BuildLaneTemplate(scene, hay::kBackLaneTemplate, true);
    manager.rabbit = &rabbit.object();
    manager.camera = &camera;
    manager.bales = &BuildBales(scene, *manager.fields[2]);
    manager.endLane = {hay::kLaneDoneSound};
    manager.win = {hay::kWinSound};
    manager.confetti = &BuildWinConfetti(scene, {HayLanesManager::kThirdFieldX, 0});
    manager.hint = &BuildHintTemplate(scene);
    BuildMarkers(scene, camera, manager);

    Object& canvas = BuildCanvas(scene, hay::kHudObject, 0);
    manager.leftButton = &BuildWalkButton(scene, canvas, rabbit.object(), false);
    manager.rightButton = &BuildWalkButton(scene, canvas, rabbit.object(), true);
}

}  // namespace farm
