#include "WhackScene.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>

#include "Animator.h"
#include "Collider.h"
#include "GameCamera.h"
#include "HintHand.h"
#include "PoppingBunny.h"
#include "SceneParts.h"
#include "ScoreBar.h"
#include "Slider.h"
#include "SpriteRenderer.h"
#include "WhackManager.h"
#include "WhackNames.h"
#include "WhackWinParty.h"
#include "WinConfetti.h"

namespace farm {

namespace {
// Sorting: hole back, bunny, front lip, then the whack's burst and hammer over everything.
constexpr int kHoleBack = 0, kBunny = 1, kStars = 2, kHoleFront = 3, kBurst = 4, kHammer = 5;
// The bunny's height relative to its hole: down out of sight, and up. Up, the bottom edge of
// its picture (1.2 below its centre) sits under the front lip, which hides it.
constexpr float kDown = -1.7f, kUp = 0.72f;
// The mask of a hole (its art) sits this far above the hole's centre.
constexpr float kMaskAbove = 1.6f;

constexpr Vec2 kHoles[] = {{-3.4f, -0.4f}, {0, -0.4f},    {3.4f, -0.4f}, {-5.1f, -3.2f},
                           {-1.7f, -3.2f}, {1.7f, -3.2f}, {5.1f, -3.2f}};

std::shared_ptr<AnimationClip> Clip(float length) {
    return std::make_shared<AnimationClip>(length, false);
}

// Pieces that only the whack shows start hidden in every other state.
void HideWhackPieces(AnimationClip& clip) {
    for (const char* piece : {whack::kBunnyStars, whack::kBunnyBurst, whack::kBunnyHammer})
        clip.Key(piece, Channel::Active, 0, 0, Ease::Step);
}

void KeyBodyScale(AnimationClip& clip, std::initializer_list<std::tuple<float, float, float, Ease>> keys) {
    for (const auto& [t, sx, sy, ease] : keys)
        clip.Key(whack::kBunnyBody, Channel::ScaleX, t, sx, ease)
            .Key(whack::kBunnyBody, Channel::ScaleY, t, sy, ease);
}

void AddBunnyStates(Animator& anim, const std::string& colour) {
    const std::string sprite = "bunny_" + colour, giggle = sprite + "_giggle";

    auto hidden = Clip(1);
    hidden->Key("", Channel::PositionY, 0, kDown, Ease::Step).SpriteAt(whack::kBunnyBody, 0, sprite);
    KeyBodyScale(*hidden, {{0, 1, 1, Ease::Step}});
    HideWhackPieces(*hidden);

    // Up with a stretch, a little overshoot, and a squash as it settles.
    auto jump = Clip(0.35f);
    jump->Keys("", Channel::PositionY,
               {{0, kDown, Ease::Out}, {0.22f, kUp + 0.22f, Ease::InOut}, {0.35f, kUp}});
    jump->SpriteAt(whack::kBunnyBody, 0, sprite);
    KeyBodyScale(
        *jump,
        {{0, 0.88f, 1.18f, Ease::InOut}, {0.24f, 1.08f, 0.9f, Ease::OutBack}, {0.35f, 1, 1, Ease::Step}});
    HideWhackPieces(*jump);

    // Up for a while, looking about; then it escapes on its own.
    auto up = Clip(1.15f);
    up->Key("", Channel::PositionY, 0, kUp, Ease::Step);
    up->Keys(whack::kBunnyBody, Channel::RotationZ,
             {{0, 0, Ease::InOut}, {0.35f, 6, Ease::InOut}, {0.8f, -6, Ease::InOut}, {1.15f, 0}});
    KeyBodyScale(*up, {{0, 1, 1, Ease::InOut}, {0.55f, 1, 1.04f, Ease::InOut}, {1.15f, 1, 1, Ease::Step}});

    auto escape = Clip(0.35f);
    escape->Keys("", Channel::PositionY,
                 {{0, kUp, Ease::Out}, {0.1f, kUp + 0.15f, Ease::In}, {0.35f, kDown}});
    escape->Key(whack::kBunnyBody, Channel::RotationZ, 0, 0, Ease::Step);
    KeyBodyScale(*escape,
                 {{0, 1, 1, Ease::Out}, {0.1f, 0.94f, 1.1f, Ease::InOut}, {0.35f, 1, 1, Ease::Step}});

    // Bonk: the soft toy hammer swings, a burst, a squash; the bunny giggles, eyes squeezed
    // shut, with a little shake and stars popping up, then ducks into its hole.
    auto whack = Clip(0.85f);
    whack->Keys("", Channel::PositionY, {{0, kUp, Ease::Step}, {0.45f, kUp, Ease::In}, {0.85f, kDown}});
    whack->SpriteAt(whack::kBunnyBody, 0, giggle);
    whack->Keys(whack::kBunnyBody, Channel::RotationZ,
                {{0, 0, Ease::InOut},
                 {0.1f, 7, Ease::InOut},
                 {0.2f, -7, Ease::InOut},
                 {0.3f, 5, Ease::InOut},
                 {0.4f, -3, Ease::InOut},
                 {0.5f, 0}});
    KeyBodyScale(*whack, {{0, 1.3f, 0.62f, Ease::OutBack}, {0.28f, 1, 1, Ease::Step}});
    whack->Key(whack::kBunnyStars, Channel::Active, 0, 1, Ease::Step);
    whack->Keys(whack::kBunnyStars, Channel::PositionY, {{0, 0.9f, Ease::Out}, {0.4f, 1.3f}});
    whack->Keys(whack::kBunnyStars, {Channel::ScaleX, Channel::ScaleY},
                {{0, 0.4f, Ease::OutBack}, {0.3f, 1}});
    whack->Keys(whack::kBunnyBurst, Channel::Active, {{0, 1, Ease::Step}, {0.25f, 0, Ease::Step}});
    whack->Keys(whack::kBunnyBurst, {Channel::ScaleX, Channel::ScaleY},
                {{0, 0.3f, Ease::Out}, {0.2f, 0.85f}});
    whack->Keys(whack::kBunnyHammer, Channel::Active, {{0, 1, Ease::Step}, {0.32f, 0, Ease::Step}});
    whack->Keys(whack::kBunnyHammer, Channel::RotationZ,
                {{0, 45, Ease::In}, {0.1f, -15, Ease::OutBack}, {0.32f, 0}});

    anim.AddState(whack::kHiddenState, hidden);
    anim.AddState(whack::kJumpState, jump);
    anim.AddState(whack::kUpState, up);
    anim.AddState(whack::kEscapeState, escape);
    anim.AddState(whack::kWhackState, whack);
    anim.AddTransition(whack::kJumpState, whack::kUpState, true);
    anim.AddTransition(whack::kUpState, whack::kEscapeState, true);
}

PoppingBunny& BuildBunnyTemplate(Scene& scene, const std::string& name, const std::string& colour,
                                 int index) {
    Object& bunny = scene.CreateTemplate(name);
    bunny.localPosition = {0, kDown, 0};
    bunny.AddComponent<Collider>(Collider::Box({1.7f, 2.0f}, {0, 0.1f}));
    AddBunnyStates(bunny.AddComponent<Animator>(), colour);
    PoppingBunny& popping = bunny.AddComponent<PoppingBunny>();
    popping.index = index;
    popping.bonk = {whack::kBonkSound};
    popping.giggle = {whack::kGiggleSound};
    popping.hop = {whack::kHopSound};

    // What rises out of the hole shows only above the lip; the burst and the hammer show anywhere.
    auto piece = [&](const char* pieceName, const std::string& sprite, Vec2 at, int order, bool masked,
                     bool shown) {
        Object& o = scene.CreateTemplate(pieceName, &bunny);
        o.localPosition = at;
        SpriteRenderer& r = o.AddComponent<SpriteRenderer>(sprite, order);
        if (masked) r.maskInteraction = MaskInteraction::VisibleInsideMask;
        o.SetActive(shown);
    };
    piece(whack::kBunnyBody, "bunny_" + colour, {0, 0}, kBunny, true, true);
    piece(whack::kBunnyStars, "happy_stars", {0, 1.3f}, kStars, true, false);
    piece(whack::kBunnyBurst, "bonk_burst", {0, 1.0f}, kBurst, false, false);
    piece(whack::kBunnyHammer, "toy_hammer", {0.95f, 1.55f}, kHammer, false, false);
    bunny.Find(whack::kBunnyHammer)->localScale = {0.75f, 0.75f, 1};
    return popping;
}

void BuildHoles(Scene& scene, WhackManager& manager) {
    for (size_t i = 0; i < std::size(kHoles); ++i) {
        const std::string n = " (" + std::to_string(i + 1) + ")";
        // The hole itself holds nothing but its bunny: the lip and the mask are objects of their own.
        Object& hole = BuildPicture(scene, whack::kHole + n, "hole_back", kHoles[i], kHoleBack);
        manager.holes.emplace_back(&hole);
        BuildPicture(scene, whack::kHoleLip + n, "hole_front", kHoles[i], kHoleFront);
        Object& mask = scene.CreateObject(whack::kHoleMask + n);
        mask.localPosition = kHoles[i] + Vec2{0, kMaskAbove};
        // Only the bunny in this hole shows through this hole's mask, not one rising behind it.
        mask.AddComponent<SpriteMask>("hole_mask").scope = &hole;
    }
}
}  // namespace

void BuildWhackScene(Scene& scene) {
    BuildGameCamera(scene);
    BuildPicture(scene, "Background", "meadow_bg", {0, 0}, -10);

    Object& managerObject = scene.CreateObject(whack::kManagerObject);
    WhackManager& manager = managerObject.AddComponent<WhackManager>();
    manager.pink = &BuildBunnyTemplate(scene, whack::kPinkBunny, "pink", 1);
    manager.white = &BuildBunnyTemplate(scene, whack::kWhiteBunny, "white", 2);
    manager.brown = &BuildBunnyTemplate(scene, whack::kBrownBunny, "brown", 3);
    manager.win = {whack::kWinSound};
    BuildHoles(scene, manager);
    manager.slider = &BuildGameScoreBar(scene, {});  // top centre
    Object& confetti = BuildWinConfetti(scene);
    AddWhackWinParty(scene, confetti);
    manager.confetti = &confetti;
    // The glove taps the bunny's face.
    manager.hint =
        &BuildHintHand(scene, {.name = whack::kHintObject, .fingertip = {0, 0.3f}, .mode = HintMode::Tap});
}

}  // namespace farm
