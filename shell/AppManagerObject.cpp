#include "AppManagerObject.h"

#include <cmath>
#include <memory>
#include <string>

#include "AdsManager.h"
#include "AdvertCard.h"
#include "Animator.h"
#include "AppSettings.h"
#include "AudioSource.h"
#include "Button.h"
#include "GameManager.h"
#include "HoldButton.h"
#include "InterstitialAds.h"
#include "SceneParts.h"
#include "TransitionOverlay.h"
#include "UiCanvas.h"
#include "UiImage.h"

namespace farm {

namespace {
constexpr int kOverlayOrder = 1000;  // above every scene's own canvases
constexpr int kAdvertOrder = 2000;   // and the advert card above the overlay

std::shared_ptr<AnimationClip> HopClip() {
    auto clip = std::make_shared<AnimationClip>(0.5f, true);
    clip->Key("", Channel::PositionY, 0, 0, Ease::Out)
        .Key("", Channel::PositionY, 0.25f, 0.6f, Ease::In)
        .Key("", Channel::PositionY, 0.5f, 0);
    clip->Key("", Channel::ScaleY, 0, 0.85f, Ease::Out)
        .Key("", Channel::ScaleY, 0.12f, 1.08f, Ease::InOut)
        .Key("", Channel::ScaleY, 0.42f, 1, Ease::In)
        .Key("", Channel::ScaleY, 0.5f, 0.85f);
    return clip;
}

void BuildLoadingBunny(Scene& scene, Object& root) {
    Object& canvas = BuildCanvas(scene, "LoadingCanvas", kOverlayOrder + 1, &root);
    Object& bunny = scene.CreateObject("LoadingBunny", &canvas);
    bunny.AddComponent<UiImage>("rabbit_hop", Vec2{2.6f, 3.2f}).raycastTarget = false;
    bunny.AddComponent<Animator>().AddState("Hop", HopClip());
    bunny.SetActive(false);
}

std::shared_ptr<AnimationClip> PopClip(float seconds, float from) {
    auto clip = std::make_shared<AnimationClip>(seconds, false);
    for (Channel c : {Channel::ScaleX, Channel::ScaleY})
        clip->Key("", c, 0, from, Ease::OutBack).Key("", c, seconds, 1);
    return clip;
}

void BuildAdvertCard(Scene& scene, Object& root) {
    Object& canvas = BuildCanvas(scene, "AdvertCanvas", kAdvertOrder, &root);
    AdvertCard& presenter = canvas.AddComponent<AdvertCard>();

    Object& card = scene.CreateObject("Card", &canvas);
    auto show = PopClip(0.35f, 0.7f);
    show->Key("Backdrop", Channel::ColorA, 0, 0).Key("Backdrop", Channel::ColorA, 0.25f, 0.6f);
    card.AddComponent<Animator>().AddState("Show", show);
    Object& backdrop = scene.CreateObject("Backdrop", &card);
    backdrop.AddComponent<UiImage>("", Vec2{60, 60}).color = Color::Hex(0x000000, 0.6f);
    BuildButton(scene, card, {"Picture", "ad_card", {12, 8}, {0, 0}, {&canvas, "Click", {}}, nullptr});

    Object& closeSlot = scene.CreateObject("CloseSlot", &card);
    closeSlot.localPosition = {5.4f, 3.4f, 0};  // the card's top right corner
    closeSlot.AddComponent<Animator>().AddState("Pop", PopClip(0.3f, 0));
    Object& close = scene.CreateObject("Close", &closeSlot);
    close.AddComponent<UiImage>("ad_close", Vec2{1.4f, 1.4f});
    close.AddComponent<Button>(Binding{&canvas, "Close", {}});

    presenter.card = &card;
    presenter.closeSlot = &closeSlot;
    closeSlot.SetActive(false);
    card.SetActive(false);
}
// Home, in the top left corner of every game: held for a second (a ring of dots fills around
// it), so that a stray tap does not leave, and there for phones and browsers that have no back
// key. The app manager shows it only while a game is on the screen.
Object& BuildHomeButton(Scene& scene, Object& root) {
    constexpr int kDots = 12;
    constexpr float kRingRadius = 0.98f;
    Object& canvas = BuildCanvas(scene, "HomeCanvas", kOverlayOrder - 1, &root);
    Object& slot = scene.CreateObject("HomeSlot", &canvas);
    slot.AddComponent<UiAnchor>(Vec2{0, 1}, Vec2{1.1f, -1.1f});
    Object& button = scene.CreateObject("HomeButton", &slot);
    button.AddComponent<UiImage>("button_home", Vec2{1.4f, 1.4f});
    HoldButton& hold = button.AddComponent<HoldButton>();
    hold.onHeld = {&root, "ReturnToMenu", {}};
    hold.pressSound = {"pop"};
    hold.heldSound = {"whoosh"};
    for (int i = 0; i < kDots; ++i) {
        // Clockwise from the top, as a clock fills.
        const float a = 1.5707963f - 6.2831853f * static_cast<float>(i) / kDots;
        Object& dot = scene.CreateObject("Dot " + std::to_string(i + 1), &slot);
        dot.localPosition = {kRingRadius * std::cos(a), kRingRadius * std::sin(a), 0};
        dot.AddComponent<UiImage>("hold_dot", Vec2{0.3f, 0.3f}).raycastTarget = false;
        dot.SetActive(false);
        hold.ringDots.emplace_back(&dot);
    }
    canvas.SetActive(false);
    return canvas;
}
// A window taller than wide: the picture of a phone turning on its side over the sky, above
// everything, taking every touch, until the window is wider than tall again (as the web page
// does for a phone held upright).
Object& BuildTurnPicture(Scene& scene, Object& root) {
    Object& canvas = BuildCanvas(scene, "TurnCanvas", kAdvertOrder + 1, &root);
    Object& sky = scene.CreateObject("Sky", &canvas);
    sky.AddComponent<UiImage>("", Vec2{200, 200}).color = Color::Hex(0xbfe8ff);
    Object& phone = scene.CreateObject("Phone", &canvas);
    phone.localScale = {1.6f, 1.6f, 1};
    phone.AddComponent<UiImage>("turn_phone", Vec2{3, 3}).raycastTarget = false;
    auto turn = std::make_shared<AnimationClip>(2.4f, true);
    turn->Key("", Channel::RotationZ, 0, 0, Ease::Step)
        .Key("", Channel::RotationZ, 0.6f, 0, Ease::InOut)
        .Key("", Channel::RotationZ, 1.32f, 90);
    phone.AddComponent<Animator>().AddState("Turn", turn);
    Object& arrow = scene.CreateObject("Arrow", &canvas);
    arrow.localScale = {1.6f, 1.6f, 1};
    arrow.AddComponent<UiImage>("turn_arrow", Vec2{3, 3}).raycastTarget = false;
    canvas.SetActive(false);
    return canvas;
}
}  // namespace

Object& BuildAppManager(Scene& scene) {
    const AppSettings& settings = AppSettings::Current();
    Object& root = scene.CreateObject("GameManager");
    // GameManager first: a second copy removes itself before its advert components wake up.
    GameManager& manager = root.AddComponent<GameManager>();
    root.AddComponent<AdsManager>().gameId = settings.gameId;
    root.AddComponent<InterstitialAds>(settings.adUnit);
    Animator& overlay = root.AddComponent<Animator>();

    BuildLoadingBunny(scene, root);
    BuildTransitionOverlay(scene, root, overlay, {kOverlayOrder, 0.8f, "LoadingCanvas/LoadingBunny"});
    BuildAdvertCard(scene, root);
    manager.homeButton = &BuildHomeButton(scene, root);
    manager.turnPicture = &BuildTurnPicture(scene, root);
    Object& sfx = scene.CreateObject("SFX", &root);
    manager.sfx = &sfx.AddComponent<AudioSource>();
    Object& bgm = scene.CreateObject("BGM", &root);
    manager.bgm = &bgm.AddComponent<AudioSource>();
    return root;
}

}  // namespace farm
