// The real scenes drawn offscreen with the real art, as a player would see them: the picture
// is full of colour, and the colours of a bunny, the score bar and the meadow stand where the
// scene puts those things; the transition covers everything but its hole; and the play area
// stays on screen from 4:3 to 21:9. Points are worked out from the scene (world positions
// through the camera, UI elements through their canvas) and looked at in small neighbourhoods
// against the art's own palette, so the checks hold whatever the exact pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "AppFixture.h"
#include "AssetsDirectory.h"
#include "AtlasPages.h"
#include "BakingIngredient.h"
#include "BreadBakingManager.h"
#include "CartRabbit.h"
#include "CatchingRabbit.h"
#include "Collider.h"
#include "CowWalker.h"
#include "CowsManager.h"
#include "Dough.h"
#include "DrumPad.h"
#include "FallingFruit.h"
#include "FanButton.h"
#include "FlourMillManager.h"
#include "FruitDropper.h"
#include "GlassHome.h"
#include "GrownUpsCard.h"
#include "HandMixer.h"
#include "HayCartManager.h"
#include "HayLanesManager.h"
#include "JuiceBarManager.h"
#include "MillHandle.h"
#include "OffscreenGlContext.h"
#include "OrderBubble.h"
#include "Oven.h"
#include "PickableFruit.h"
#include "PickingManager.h"
#include "PoppingBunny.h"
#include "RoastingManager.h"
#include "RoastingScene.h"
#include "SceneParts.h"
#include "ShapePiece.h"
#include "ShapeSlot.h"
#include "ShapesManager.h"
#include "SleepingFarm.h"
#include "Slider.h"
#include "SpriteRenderer.h"
#include "TappableNote.h"
#include "ThrowingRabbit.h"
#include "VectorMath.h"
#include "WhackManager.h"

namespace farm {
namespace {

using testing::AppFixture;

// The art's fills, by what they are (see the SVGs under assets/art).
using Palette = std::vector<uint32_t>;
const Palette kSky{0xbfe8ff};
const Palette kGrass{0x8fd16a, 0x84c761};
const Palette kPinkBunny{0xffc2d4, 0xffe1ea};
const Palette kWhiteBunny{0xffffff, 0xf4f4f4};
const Palette kBrownBunny{0xc48a58};
const Palette kRabbit{0xfff3d6};
const Palette kScoreTrack{0xe6d3b0};
const Palette kScoreFill{0xa6e07f, 0x6cc04a};
const Palette kStartButton{0x6cc04a};
const Palette kHoleInside{0x3b2418, 0x4a2f1c};
const Palette kOverlay{0xffb65c};
const Palette kOrderBubbleWhite{0xffffff};

// How far a drawn pixel may be from its fill on any channel (filtering, blending, rounding).
constexpr int kTolerance = 24;
// A neighbourhood of (2 * kRadius + 1)^2 pixels, of which this share must match.
constexpr int kRadius = 2;
constexpr double kShare = 0.8;

bool Matches(const uint8_t* pixel, const Palette& palette) {
    for (uint32_t colour : palette) {
        const int want[3] = {int(colour >> 16 & 0xff), int(colour >> 8 & 0xff), int(colour & 0xff)};
        bool near = true;
        for (int c = 0; c < 3; ++c) near = near && std::abs(pixel[c] - want[c]) <= kTolerance;
        if (near) return true;
    }
    return false;
}

class SceneScreenshotTest : public AppFixture {
protected:
    // The app on a screen of that size (going on to `scene` after the title's first frame),
    // and an offscreen frame of the same size drawn with the art beside the binary.
    void Open(const std::string& scene, int width = 1280, int height = 720) {
        _screenWidth = width;
        _screenHeight = height;
        StartApp(scene);
        std::string error;
        _context = OffscreenGlContext::Create(width, height, error);
        ASSERT_TRUE(_context) << error;
        _renderer = GlRenderer::Create(error);
        ASSERT_TRUE(_renderer) << error;
        ASSERT_FALSE(session().atlas().empty()) << "the art was not built";
        _pages = std::make_unique<AtlasPages>(AssetsDirectory(), session().atlas());
        _pages->Loader()(*_renderer);
    }

    void Shoot() {
        _context->Bind();
        _renderer->Draw(engine().BuildDrawList());
        _shot = _context->ReadPixels();
        EXPECT_EQ(_renderer->lastFrame().missingSprites, 0) << "every picture of the scene has its art";
        EXPECT_EQ(_renderer->lastFrame().pendingSprites, 0);
    }

    size_t DistinctColours() const {
        std::set<uint32_t> colours;
        for (size_t i = 0; i < _shot.pixels.size(); i += 4)
            colours.insert(_shot.pixels[i] << 16 | _shot.pixels[i + 1] << 8 | _shot.pixels[i + 2]);
        return colours.size();
    }

    // Whether most of the neighbourhood of a screen point (pixels, y down) has colours of the
    // palette; on failure, says what is there instead.
    ::testing::AssertionResult Shows(const Palette& palette, Vec2 screen) {
        const int cx = static_cast<int>(screen.x), cy = static_cast<int>(screen.y);
        if (cx < kRadius || cy < kRadius || cx >= _shot.width - kRadius || cy >= _shot.height - kRadius)
            return ::testing::AssertionFailure() << "(" << cx << ", " << cy << ") is off the screen";
        int matching = 0, all = 0;
        for (int y = cy - kRadius; y <= cy + kRadius; ++y)
            for (int x = cx - kRadius; x <= cx + kRadius; ++x, ++all)
                matching += Matches(_shot.At(x, y), palette);
        if (matching >= kShare * all) return ::testing::AssertionSuccess();
        const uint8_t* p = _shot.At(cx, cy);
        std::ostringstream hex;
        hex << std::hex << (p[0] << 16 | p[1] << 8 | p[2]);
        return ::testing::AssertionFailure() << "(" << cx << ", " << cy << ") shows #" << hex.str() << ", "
                                             << matching << " of " << all << " pixels around it match";
    }
    ::testing::AssertionResult ShowsAtWorld(const Palette& palette, Vec2 world) {
        return Shows(palette, engine().WorldToScreen(world));
    }

    // The order bubble every game shares, around `pictures` pictures: whole on the screen, and
    // its white body showing under the pictures, a little above its bottom edge.
    ::testing::AssertionResult ShowsOrderBubble(const Object& bubble, size_t pictures) {
        const Vec2 at = bubble.position().xy(), half = engine().SpriteSize(OrderBubbleSprite(pictures)) / 2;
        for (Vec2 corner : {at - half, at + half}) {
            const Vec2 p = engine().WorldToScreen(corner);
            if (p.x < 0 || p.y < 0 || p.x > _screenWidth || p.y > _screenHeight)
                return ::testing::AssertionFailure() << bubble.name << " goes off the screen";
        }
        const Vec2 body = kOrderBubbleBodies[std::clamp<size_t>(pictures, 1, kOrderBubbleMostPictures) - 1];
        return ShowsAtWorld(kOrderBubbleWhite, at + Vec2{0, kOrderBubbleRise - body.y / 2 + 0.25f});
    }

    Object& Find(const std::string& name) {
        Object* o = engine().activeScene().FindObject(name);
        if (!o) o = engine().persistentScene()->FindObject(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // Screen pixels per canvas (and world) unit: the view is the design height tall.
    float PixelsPerUnit() const { return _screenHeight / kDesignHeight; }

    std::unique_ptr<OffscreenGlContext> _context;
    std::unique_ptr<GlRenderer> _renderer;
    std::unique_ptr<AtlasPages> _pages;
    Image _shot;
};

TEST_F(SceneScreenshotTest, TitleShowsItsFarmRabbitAndStartButton) {
    Open("");
    Run(1);  // the title's own overlay has opened
    Shoot();
    EXPECT_GT(DistinctColours(), 500u) << "the art, not an empty screen";
    EXPECT_TRUE(ShowsAtWorld(kSky, {0, 4.6f}));
    EXPECT_TRUE(ShowsAtWorld(kGrass, {5, -3.5f}));
    EXPECT_TRUE(ShowsAtWorld(kRabbit, Find("Rabbit").position().xy()));
    // Left of the play triangle; the button breathes by a few percent, which stays inside.
    const Vec2 button = *UiCanvas::ScreenPointOf(Find("StartButton"));
    EXPECT_TRUE(Shows(kStartButton, button + Vec2{-0.7f * PixelsPerUnit(), 0}));
}

TEST_F(SceneScreenshotTest, MenuShowsEveryGameButtonOverItsFarm) {
    Open("Menu");
    Run(1.5);
    Shoot();
    EXPECT_GT(DistinctColours(), 500u);
    EXPECT_TRUE(ShowsAtWorld(kSky, {0, 5.0f}));
    // The whack-a-rabbit button's picture: the bunny's face in the middle, sky behind its ears.
    const Vec2 whack = *UiCanvas::ScreenPointOf(Find("Play MiniGame9"));
    EXPECT_TRUE(Shows(kPinkBunny, whack));
    EXPECT_TRUE(Shows(kSky, whack + Vec2{-0.6f, -0.5f} * PixelsPerUnit()));
}

// ---- the grown-ups' card --------------------------------------------------------------------

const Palette kCardCream{0xfff3d6};
const Palette kKeyFace{0xe3f5ff};
const Palette kChosenKey{0xffd34d};
const Palette kSwitchOn{0x8fd16a};
const Palette kDigitInk{0x3b2a20};

TEST_F(SceneScreenshotTest, TheGrownUpsCardsShowTheSumThePadAndTheSettingsAndATapBesideTakesThemAway) {
    Open("Menu");
    Run(1.5);
    auto holdPadlock = [&] {
        _finger.DownOnScreen(engine(), *UiCanvas::ScreenPointOf(Find("ProfileButton")));
        Run(3.1);
        _finger.Up(engine());
        Run(0.5);
    };
    holdPadlock();
    ASSERT_TRUE(Find("GrownUpsCard").activeInHierarchy());
    Shoot();
    const float unit = PixelsPerUnit();
    const Vec2 card = *UiCanvas::ScreenPointOf(Find("GrownUpsPanel"));
    EXPECT_TRUE(Shows(kCardCream, card + Vec2{-2.3f, 0.2f} * unit)) << "between the sum and its answer";
    EXPECT_TRUE(Shows(kDigitInk, *UiCanvas::ScreenPointOf(Find("sign_plus")))) << "the plus, drawn";
    for (const char* key : {"Key1", "Key5", "Key9", "Key0"})
        EXPECT_TRUE(Shows(kKeyFace, *UiCanvas::ScreenPointOf(Find(key)) + Vec2{-0.45f, 0} * unit)) << key;
    EXPECT_FALSE(ShowsAtWorld(kSky, {0, 5.0f})) << "the menu's sky, beside the card, is dimmed";
    std::string error;
    if (const char* dir = std::getenv("FARM_SHOT_DIR")) _shot.Save(std::string(dir) + "/grownups.png", error);

    // A tap beside the card, just off its right edge: the next frame shows the menu again.
    const Vec2 beside = card + Vec2{5.3f * unit, 0};
    const Vec2 key5 = *UiCanvas::ScreenPointOf(Find("Key5")) + Vec2{-0.45f, 0} * unit;
    _finger.DownOnScreen(engine(), beside);
    Frame();
    _finger.Up(engine());
    Run(0.5);
    Shoot();
    if (const char* dir = std::getenv("FARM_SHOT_DIR")) _shot.Save(std::string(dir) + "/beside.png", error);
    EXPECT_FALSE(Shows(kKeyFace, key5)) << "the card is gone from the screen";
    EXPECT_TRUE(ShowsAtWorld(kSky, {0, 5.0f})) << "and the sky is bright again";

    // The right sum: the parents' card, with its switches on and no play-time limit chosen.
    holdPadlock();
    const GrownUpsCard& sum = *engine().FindAll<GrownUpsCard>().front();
    for (char digit : std::to_string(sum.firstNumber() + sum.secondNumber()))
        TapUi(std::string("Key") + digit);
    TapUi("KeyDone");
    Run(0.5);
    ASSERT_TRUE(Find("ParentsCard").activeInHierarchy());
    Shoot();
    EXPECT_TRUE(Shows(kSwitchOn, *UiCanvas::ScreenPointOf(Find("SoundsSwitch")) + Vec2{-0.52f, 0} * unit));
    EXPECT_TRUE(Shows(kChosenKey, *UiCanvas::ScreenPointOf(Find("Limit0")) + Vec2{-0.42f, 0} * unit))
        << "no limit, chosen";
    EXPECT_TRUE(Shows(kKeyFace, *UiCanvas::ScreenPointOf(Find("Limit2")) + Vec2{-0.42f, 0} * unit));
    if (const char* dir = std::getenv("FARM_SHOT_DIR")) _shot.Save(std::string(dir) + "/parents.png", error);
}

// The play time is up: the menu dims over a sleeping rabbit, and the padlock stays bright
// above the dimming, the one thing that still answers.
TEST_F(SceneScreenshotTest, TheSleepingFarmIsDimmedWithTheRabbitAsleepAndThePadlockBright) {
    const Palette kPadlock{0xe4e4e4};
    Open("Menu");
    Run(1.5);
    Shoot();
    const Vec2 lock =
        *UiCanvas::ScreenPointOf(Find("ProfileButton")) + Vec2{-0.45f, -0.45f} * PixelsPerUnit();
    ASSERT_TRUE(Shows(kPadlock, lock));
    engine().FindAll<SleepingFarm>().front()->FallAsleep();
    Run(4);
    Shoot();
    EXPECT_FALSE(ShowsAtWorld(kSky, {0, 5.0f})) << "dimmed";
    EXPECT_TRUE(Shows(kPadlock, lock)) << "the padlock above the dimming";
    std::string error;
    if (const char* dir = std::getenv("FARM_SHOT_DIR")) _shot.Save(std::string(dir) + "/sleeping.png", error);
}

TEST_F(SceneScreenshotTest, WhackARabbitShowsTheBunniesUpTheScoreBarAndTheMeadow) {
    Open("MiniGame9");
    auto bunniesUp = [&] {
        std::vector<const PoppingBunny*> up;
        for (const PoppingBunny* b : engine().FindAll<PoppingBunny>())
            if (b->GetComponent<Animator>()->IsInState("Up")) up.push_back(b);
        return up;
    };
    ASSERT_TRUE(RunUntil([&] { return !bunniesUp().empty(); }, 10)) << "no bunny came up";
    WhackManager::instance->score = 50;  // the bar half full
    Frame();
    Shoot();
    EXPECT_GT(DistinctColours(), 500u);

    const std::vector<const PoppingBunny*> up = bunniesUp();
    ASSERT_FALSE(up.empty());
    const Palette* colourOf[] = {nullptr, &kPinkBunny, &kWhiteBunny, &kBrownBunny};
    for (const PoppingBunny* bunny : up) {
        // On its cheek, right of its eyes and above its blush.
        const Vec2 body = bunny->object().Find("Body")->position().xy();
        EXPECT_TRUE(ShowsAtWorld(*colourOf[bunny->index], body + Vec2{0.45f, 0.1f}))
            << bunny->object().name << " index " << bunny->index;
    }

    const Vec2 bar = *UiCanvas::ScreenPointOf(WhackManager::instance->slider->object());
    const float quarter = 1.55f * PixelsPerUnit();  // a quarter of the fill's length
    EXPECT_TRUE(Shows(kScoreFill, bar - Vec2{quarter, 0})) << "filled up to the middle";
    EXPECT_TRUE(Shows(kScoreTrack, bar + Vec2{quarter, 0})) << "empty beyond it";

    EXPECT_TRUE(ShowsAtWorld(kSky, {-5, 3.2f}));
    EXPECT_TRUE(ShowsAtWorld(kGrass, {0, -1.8f}));
}

TEST_F(SceneScreenshotTest, TransitionCoversTheScreenButItsHoleBothWays) {
    Open("Menu");
    Run(1.5);
    TapUi("Play MiniGame9");
    Object& iris = Find("Iris");
    const Vec2 corners[] = {{4, 4}, {1276, 4}, {4, 716}, {1276, 716}};
    // Around the peek, the hole is a rabbit's head a few units across in the screen's middle.
    auto checkCover = [&](const char* when) {
        Shoot();
        const Vec2 centre = *UiCanvas::ScreenPointOf(iris);
        const float size = iris.localScale.x * PixelsPerUnit();  // the hole's picture is one unit
        EXPECT_FALSE(Shows(kOverlay, centre)) << when << ": the scene shows through the hole";
        for (Vec2 beside : {Vec2{-size, 0}, Vec2{size, 0}, Vec2{0, size}})
            EXPECT_TRUE(Shows(kOverlay, centre + beside)) << when;
        for (Vec2 corner : corners) EXPECT_TRUE(Shows(kOverlay, corner)) << when;
    };
    const float peek = 3.2f;
    ASSERT_TRUE(RunUntil([&] { return iris.localScale.x <= peek * 1.1f; }, 1)) << "the cut-in never peeked";
    checkCover("closing");

    ASSERT_TRUE(RunUntil([&] { return sceneName() == "MiniGame9"; }, 1));
    ASSERT_TRUE(RunUntil([&] { return iris.localScale.x >= peek; }, 0.5)) << "the cut-out never opened";
    checkCover("opening");
}

struct ScreenCase {
    const char* name;
    int width, height;
};
// The shapes every framing suite is shot at: 4:3, 16:9 and 21:9.
const ScreenCase kFramingScreens[] = {
    {"Tablet4by3", 1024, 768}, {"Wide16by9", 1280, 720}, {"Phone21by9", 2520, 1080}};
std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& info) {
    return info.param.name;
}

class FramingTest : public SceneScreenshotTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(FramingTest, EveryHoleAndTheScoreBarAreOnScreen) {
    const ScreenCase c = GetParam();
    Open("MiniGame9", c.width, c.height);
    Run(1);
    Shoot();
    const auto onScreen = [&](Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= c.width && p.y <= c.height; };
    const std::vector<Handle<Object>>& holes = WhackManager::instance->holes;
    ASSERT_EQ(holes.size(), 7u);
    for (const Handle<Object>& hole : holes) {
        const Vec2 at = hole->position().xy(), half = engine().SpriteSize("hole_back") / 2;
        EXPECT_TRUE(onScreen(engine().WorldToScreen(at - half)) &&
                    onScreen(engine().WorldToScreen(at + half)))
            << hole->name;
        EXPECT_TRUE(ShowsAtWorld(kHoleInside, at)) << hole->name;
    }
    const Vec2 bar = *UiCanvas::ScreenPointOf(WhackManager::instance->slider->object());
    const float halfBar = 3.2f * PixelsPerUnit();
    EXPECT_TRUE(onScreen(bar - Vec2{halfBar, 0}) && onScreen(bar + Vec2{halfBar, 0}));
    EXPECT_TRUE(Shows(kScoreTrack, bar));
}

INSTANTIATE_TEST_SUITE_P(Screens, FramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

// ---- The hay lanes and the hay-cart run -------------------------------------------------------

const Palette kHay{0xf2cf5b, 0xf5d66e};
const Palette kWalkButton{0x7cc35a};
const Palette kBadge{0xfff3d6};
const Palette kRoad{0xc99a62};
const Palette kCart{0xd99a5b};

class HayFramingTest : public SceneScreenshotTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    bool OnScreen(Vec2 world) {
        const Vec2 p = engine().WorldToScreen(world);
        return p.x >= 0 && p.y >= 0 && p.x <= _screenWidth && p.y <= _screenHeight;
    }
};

TEST_P(HayFramingTest, TheLanesTheRabbitTheMarkersAndTheWalkButtonAreOnScreen) {
    const ScreenCase c = GetParam();
    Open("MiniGame5", c.width, c.height);
    Run(1);
    Shoot();
    EXPECT_GT(DistinctColours(), 300u);
    HayLanesManager& game = *HayLanesManager::instance;
    Object* button = game.leftButton.get();
    ASSERT_TRUE(button && button->activeInHierarchy()) << "the rabbit waits at its button";
    const Vec2 centre = *UiCanvas::ScreenPointOf(*button);
    EXPECT_TRUE(Shows(kWalkButton, centre + Vec2{0, -0.75f * PixelsPerUnit()})) << "the button's rim";
    for (const auto& marker : game.markers)
        EXPECT_TRUE(ShowsAtWorld(kBadge, marker->position().xy() + Vec2{0, 0.3f})) << marker->name;
    // Every lane's hay, from its first tuft to its last, and the whole walk of the rabbit.
    Object* lanes = game.fields[0]->GetChild(1);
    for (Object* slot : lanes->children()) {
        Object* hay = slot->GetChild(0)->GetChild(1);
        EXPECT_TRUE(OnScreen(hay->children().front()->position().xy())) << slot->name;
        EXPECT_TRUE(OnScreen(hay->children().back()->position().xy())) << slot->name;
        EXPECT_TRUE(ShowsAtWorld(kHay, hay->GetChild(6)->position().xy() + Vec2{0, 0.08f})) << slot->name;
        EXPECT_TRUE(OnScreen(slot->GetChild(0)->GetChild(0)->position().xy())) << "the lane's start";
    }
    const Vec2 feet = game.rabbit->position().xy();
    EXPECT_TRUE(OnScreen(feet) && OnScreen(feet + Vec2{0, 2.4f}));
}

TEST_P(HayFramingTest, TheRoadsThreeLanesTheCartAndTheOrderAreOnScreen) {
    const ScreenCase c = GetParam();
    Open("MiniGame5-2", c.width, c.height);
    Run(1);
    Shoot();
    EXPECT_GT(DistinctColours(), 300u);
    HayCartManager& game = *HayCartManager::instance;
    for (const auto& icon : game.tasks)
        EXPECT_TRUE(ShowsAtWorld(kBadge, icon->object().position().xy() + Vec2{0, 0.3f}))
            << icon->object().name;
    const Object& rabbit = game.rabbit->object();
    const Vec2 at = rabbit.position().xy();
    EXPECT_TRUE(ShowsAtWorld(kCart, at + Vec2{0, -0.15f})) << "the cart's bed";
    const float laneHeight = CartRabbit::kLaneHeight;
    for (int lane = -1; lane <= 1; ++lane) {
        const Vec2 road = at + Vec2{-1.6f, laneHeight * (lane - rabbit.localPosition.y / laneHeight) - 0.2f};
        EXPECT_TRUE(ShowsAtWorld(kRoad, road)) << "lane " << lane;
        EXPECT_TRUE(OnScreen(road + Vec2{8, 0})) << "the child sees what comes in lane " << lane;
    }
    EXPECT_TRUE(OnScreen(at + Vec2{-1.0f, -0.8f}) && OnScreen(at + Vec2{1.8f, 1.6f}))
        << "the rabbit and its cart";
}

INSTANTIATE_TEST_SUITE_P(Screens, HayFramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

// The shape game: every piece, its outline and the rabbit on screen from 4:3 to 21:9, and each
// piece showing its own colour between its eyes.
class ShapesFramingTest : public SceneScreenshotTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ShapesFramingTest, EveryPieceOutlineAndTheRabbitAreOnScreen) {
    const ScreenCase c = GetParam();
    Open("MatchShape", c.width, c.height);
    Run(1);
    Shoot();
    EXPECT_GT(DistinctColours(), 500u);
    const auto onScreen = [&](Vec2 world, Vec2 size) {
        const Vec2 a = engine().WorldToScreen(world - size / 2), b = engine().WorldToScreen(world + size / 2);
        return a.x >= 0 && b.x <= c.width && b.y >= 0 && a.y <= c.height;
    };
    // Between the eyes of each shape's face, in world units from the piece's centre.
    const std::map<std::string, std::pair<Vec2, Palette>> faces = {
        {"ms_circle", {{0, 0.06f}, {0xe8463a}}},    {"ms_square", {{0, 0.06f}, {0x4aa3e8}}},
        {"ms_triangle", {{0, -0.16f}, {0xffd23f}}}, {"ms_star", {{0, -0.06f}, {0x6cc04a}}},
        {"ms_heart", {{0, 0.14f}, {0xff7eb6}}},     {"ms_moon", {{-0.34f, -0.22f}, {0x9b5cc4}}}};
    const auto& pieces = ShapesManager::instance->currPieces();
    ASSERT_EQ(pieces.size(), 3u);
    for (const auto& piece : pieces) {
        const std::string sprite = piece->picture->sprite.name;
        const Vec2 at = piece->object().position().xy();
        EXPECT_TRUE(onScreen(at, engine().SpriteSize(sprite))) << sprite;
        const Vec2 slot = piece->slot()->object().position().xy();
        EXPECT_TRUE(onScreen(slot, engine().SpriteSize(sprite + "_slot"))) << sprite << " outline";
        ASSERT_EQ(faces.count(sprite), 1u) << sprite;
        const auto& [face, colour] = faces.at(sprite);
        EXPECT_TRUE(ShowsAtWorld(colour, at + face)) << sprite;
    }
    Object& rabbit = *ShapesManager::instance->rabbit->object().Find("Figure/Body");
    EXPECT_TRUE(onScreen(rabbit.position().xy(), engine().SpriteSize("rabbit_idle")));
    const Palette belly{0xffe6bd};
    EXPECT_TRUE(ShowsAtWorld(belly, rabbit.position().xy() + Vec2{0, -0.9f})) << "the rabbit's belly";
    EXPECT_TRUE(ShowsAtWorld(kSky, {0, 4.8f}));
}

INSTANTIATE_TEST_SUITE_P(Screens, ShapesFramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

// The tuber field, on every screen: the order bubble whole, and the ordered tuber's root (in
// the lower half of its picture) showing in it.
const std::map<std::string, Palette> kTuberRoots = {
    {"carrot", {0xff8c1f}}, {"potato", {0xc99256}}, {"radish", {0xe8336b}}, {"sweetpotato", {0xb23a5e}}};

class TuberFramingTest : public SceneScreenshotTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(TuberFramingTest, TheOrderBubbleAndTheTuberInItAreOnScreen) {
    Open("MiniGame2", GetParam().width, GetParam().height);
    Run(1);
    Shoot();
    EXPECT_TRUE(ShowsOrderBubble(Find("Bubble"), 1));
    const Object& order = Find("OrderPoint");
    const std::string tuber = order.GetComponent<SpriteRenderer>()->sprite.name;
    ASSERT_TRUE(kTuberRoots.count(tuber)) << "ordered: " << tuber;
    EXPECT_TRUE(
        ShowsAtWorld(kTuberRoots.at(tuber), order.position().xy() - Vec2{0, 0.3f * order.localScale.y}))
        << tuber;
}

INSTANTIATE_TEST_SUITE_P(Screens, TuberFramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

// The fruit picking and its two gauges, on every screen: each fruit, the mascot, the order
// bubble and the basket, and each gauge's whole bar, on screen and in their own colours.
const Palette kMG3Tomato{0xe8463a}, kMG3Eggplant{0x7b3fa0}, kMG3Paprika{0xffd23c};
const Palette kMG3Wood{0xd99a5b}, kMG3GaugeFill{0xff8a3d}, kMG3GrassFill{0x6cc04a}, kMG3Groove{0xfff3d6};
const Palette kMG3BandOverGroove{0xcce4a5}, kMG3CowWhite{0xffffff};

class MG3FramingTest : public SceneScreenshotTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    bool OnScreen(Vec2 world, Vec2 half) {
        const Vec2 a = engine().WorldToScreen(world - half), b = engine().WorldToScreen(world + half);
        const auto in = [&](Vec2 p) {
            return p.x >= 0 && p.y >= 0 && p.x <= _screenWidth && p.y <= _screenHeight;
        };
        return in(a) && in(b);
    }
    // A gauge bar: on screen end to end, its fill filled to `value`, the groove empty beyond
    // (looked at clear of the knob, which stands where the value was in the last frame).
    void CheckGauge(const std::string& name, const Palette& fill, float value) {
        const Vec2 bar = *UiCanvas::ScreenPointOf(Find(name));
        const float unit = PixelsPerUnit();
        const auto along = [&](float v) { return bar + Vec2{(-6 + 12 * v) * unit, 0}; };
        EXPECT_GE(bar.x - 6.3f * unit, 0) << name;
        EXPECT_LE(bar.x + 6.3f * unit, _screenWidth) << name;
        EXPECT_TRUE(Shows(kMG3Wood, bar + Vec2{-6.15f * unit, 0})) << name << ": the frame's left end";
        EXPECT_TRUE(Shows(kMG3Wood, bar + Vec2{6.15f * unit, 0})) << name << ": the frame's right end";
        EXPECT_TRUE(Shows(fill, along(value * 0.75f) + Vec2{0, 0.2f * unit})) << name << ": filled";
        EXPECT_TRUE(Shows(kMG3Groove, along(0.9f) + Vec2{0, 0.2f * unit})) << name << ": empty beyond";
    }
};

TEST_P(MG3FramingTest, EveryFruitTheMascotTheBubbleAndTheBasketAreOnScreen) {
    const ScreenCase c = GetParam();
    Open("MiniGame3", c.width, c.height);
    Run(1.5);
    Shoot();
    EXPECT_GT(DistinctColours(), 500u);
    const PickingManager& game = *PickingManager::instance;
    ASSERT_EQ(game.fruits().size(), 12u);
    const std::map<std::string, const Palette*> colour = {
        {"mg3_tomato", &kMG3Tomato}, {"mg3_eggplant", &kMG3Eggplant}, {"mg3_paprika", &kMG3Paprika}};
    for (const auto& fruit : game.fruits()) {
        const Vec2 at = fruit->object().position().xy();
        EXPECT_TRUE(OnScreen(at, {0.7f, 0.7f})) << fruit->object().name;
        EXPECT_TRUE(ShowsAtWorld(*colour.at(fruit->Picture().name), at)) << fruit->object().name;
    }
    const Vec2 rabbit = Find("Rabbit").position().xy() + Vec2{0, 1.5f};
    EXPECT_TRUE(OnScreen(rabbit, {1.1f, 1.5f})) << "the mascot, which a press wakes";
    EXPECT_TRUE(ShowsAtWorld(kRabbit, rabbit + Vec2{0, 0.1f}));
    EXPECT_TRUE(ShowsOrderBubble(Find("Bubble"), game.orderPoints.size()));
    // No fruit on the plants hides behind the bubble, not even an edge of it.
    const Vec2 body = Find("Bubble").position().xy() + Vec2{0, kOrderBubbleRise};
    const Vec2 bodyHalf = kOrderBubbleBodies[game.orderPoints.size() - 1] / 2;
    for (const auto& fruit : game.fruits()) {
        const Vec2 at = fruit->object().position().xy();
        const Vec2 nearest{std::clamp(at.x, body.x - bodyHalf.x, body.x + bodyHalf.x),
                           std::clamp(at.y, body.y - bodyHalf.y, body.y + bodyHalf.y)};
        EXPECT_GT((at - nearest).Length(), 0.75f) << fruit->object().name << " is under the bubble";
    }
    for (const auto& order : game.orderPoints) {
        const std::string kind = order->GetComponent<SpriteRenderer>()->sprite.name;
        EXPECT_TRUE(ShowsAtWorld(*colour.at(kind), order->position().xy()))
            << order->name << " shows " << kind;
    }
    EXPECT_TRUE(OnScreen(Find("Basket").position().xy(), {2.4f, 1.1f}));
    EXPECT_TRUE(ShowsAtWorld(kMG3Wood, Find("Basket").position().xy() + Vec2{1.2f, -0.3f}));
}

TEST_P(MG3FramingTest, TheFruitGaugeShowsItsWholeBarAndTheBandOverIt) {
    const ScreenCase c = GetParam();
    Open("MiniGame3-2", c.width, c.height);
    Run(1.5);
    Find("FruitGauge").GetComponent<Slider>()->SetValue(0.2f);
    Shoot();
    CheckGauge("FruitGauge", kMG3GaugeFill, 0.2f);
    const Vec2 band = *UiCanvas::ScreenPointOf(Find("Band"));
    EXPECT_TRUE(Shows(kMG3BandOverGroove, band + Vec2{0, 0.2f * PixelsPerUnit()}))
        << "the band, see-through over the groove";
    EXPECT_TRUE(ShowsAtWorld(kMG3Tomato, Find("Friend").position().xy()));
}

TEST_P(MG3FramingTest, TheCowGaugeShowsItsWholeBarAndTheCow) {
    const ScreenCase c = GetParam();
    Open("MiniGame7-2", c.width, c.height);
    Run(1.5);
    Find("CowGauge").GetComponent<Slider>()->SetValue(0.3f);
    Shoot();
    CheckGauge("CowGauge", kMG3GrassFill, 0.3f);
    EXPECT_NE(engine().activeScene().FindObject("Band"), nullptr) << "the band: the right moment for a moo";
    const Vec2 cow = Find("Cow").Find("Body")->position().xy();
    EXPECT_TRUE(OnScreen(cow, {2.3f, 2.0f}));
    EXPECT_TRUE(ShowsAtWorld(kMG3CowWhite, cow + Vec2{0, -0.9f})) << "its white belly";
}

INSTANTIATE_TEST_SUITE_P(Screens, MG3FramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

// The juice bar and the note stage: what a child touches, and the colours that tell the juices
// apart, on every screen shape.
const Palette kMangoJuice{0xffc233}, kMangosteenJuice{0xa64a96}, kCarrotJuice{0xff8a2a};
const Palette kEmptyGlass{0xeaf7ff}, kDrumTop{0xfff3d6}, kLaneCream{0xfdf1d8, 0xfff3d6};

class JuiceFramingTest : public SceneScreenshotTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    bool OnScreen(Vec2 world, Vec2 half) {
        const ScreenCase c = GetParam();
        for (Vec2 corner : {world - half, world + half}) {
            const Vec2 p = engine().WorldToScreen(corner);
            if (p.x < 0 || p.y < 0 || p.x > c.width || p.y > c.height) return false;
        }
        return true;
    }
};

TEST_P(JuiceFramingTest, TheDispensersTheirGlassPlacesTheGlassAndTheOrderAreOnScreen) {
    Open("MiniGame8", GetParam().width, GetParam().height);
    Run(1);
    Shoot();
    const JuiceBarManager& game = *JuiceBarManager::instance;
    ASSERT_EQ(game.dispensers.size(), 3u);
    for (const Handle<Object>& slot : game.dispensers) {
        const Vec2 at = slot->position().xy();
        EXPECT_TRUE(OnScreen(at, engine().SpriteSize("mg8_dispenser_mang") / 2)) << slot->name;
        EXPECT_TRUE(OnScreen(at - Vec2{0, 4}, {1.2f, 1.2f})) << slot->name << "'s glass place";
        const Palette& juice = slot->name == "JusMang(Clone)"   ? kMangoJuice
                               : slot->name == "JusNgis(Clone)" ? kMangosteenJuice
                                                                : kCarrotJuice;
        EXPECT_TRUE(ShowsAtWorld(juice, at + Vec2{-0.7f, 0.1f})) << slot->name;
    }
    const Vec2 glass = GlassHome::instance->object().position().xy();
    EXPECT_TRUE(OnScreen(glass, engine().SpriteSize("mg8_glass") / 2));
    EXPECT_TRUE(ShowsAtWorld(kEmptyGlass, glass + Vec2{0.2f, 0}));
    EXPECT_TRUE(ShowsOrderBubble(*game.bubble, 1));
}

TEST_P(JuiceFramingTest, TheNoteLaneAndItsDrumPadAreOnScreen) {
    Open("MiniGame8-2", GetParam().width, GetParam().height);
    Run(1);
    Shoot();
    const Object& pad = engine().FindAll<DrumPad>().front()->object();
    EXPECT_TRUE(OnScreen(pad.position().xy(), engine().SpriteSize("mg8_pad") / 2));
    EXPECT_TRUE(ShowsAtWorld(kDrumTop, pad.position().xy() + Vec2{-0.9f, 0.1f}));
    // The lane runs from the top of the screen down past the pad; the notes come down it.
    EXPECT_TRUE(OnScreen({0, 0}, {1.2f, kDesignHeight / 2 - 0.1f}));
    EXPECT_TRUE(ShowsAtWorld(kLaneCream, {-0.7f, 4.0f}));
    int shown = 0;
    for (const TappableNote* note : engine().FindAll<TappableNote>())
        shown += OnScreen(note->object().position().xy(), {0.7f, 0.7f});
    EXPECT_GE(shown, 2) << "notes 3 units apart: two or three are on their way at any time";
}

INSTANTIATE_TEST_SUITE_P(Screens, JuiceFramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

// The roasting game: the four skewers and the fan are on screen on every shape of screen, each
// in its own colours, and the order bubble with its picture too.
struct RoastCase {
    const char* key;
    Vec2 offset;  // from the skewer's centre to a spot of its own colour
    Palette colours;
};
const RoastCase kSkewers[] = {{"roastcorn", {0, 0}, {0xffe45c, 0xfff3a6}},
                              {"roastfish", {0, 0}, {0x8fc4e6}},
                              {"roastsausage", {0, 0}, {0xf7a7a0}},
                              {"roastshroom", {-0.3f, 0.18f}, {0xe0a978}}};
const Palette kFan{0xf6d88a, 0xe3b25e, 0xc98a4a};

class RoastFramingTest : public SceneScreenshotTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(RoastFramingTest, EverySkewerTheFanAndTheOrderAreOnScreen) {
    const ScreenCase c = GetParam();
    Open("MiniGame10", c.width, c.height);
    Run(1);
    Shoot();
    EXPECT_GT(DistinctColours(), 500u);
    const auto onScreen = [&](Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= c.width && p.y <= c.height; };
    const auto wholeOnScreen = [&](const Object& o, const std::string& sprite) {
        const Vec2 at = o.position().xy(), half = engine().SpriteSize(sprite) / 2;
        return onScreen(engine().WorldToScreen(at - half)) && onScreen(engine().WorldToScreen(at + half));
    };
    for (const RoastCase& skewer : kSkewers) {
        const Object& o = Find(skewer.key);
        EXPECT_TRUE(wholeOnScreen(o, skewer.key)) << skewer.key;
        EXPECT_TRUE(ShowsAtWorld(skewer.colours, o.position().xy() + skewer.offset)) << skewer.key;
    }
    const Object& fan = Find("Kipas");
    EXPECT_TRUE(wholeOnScreen(fan, "roast_fan"));
    EXPECT_TRUE(ShowsAtWorld(kFan, fan.position().xy()));
    EXPECT_TRUE(ShowsOrderBubble(Find("Bubble"), 1)) << "the bubble round its picture";
}

INSTANTIATE_TEST_SUITE_P(Screens, RoastFramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

TEST_F(SceneScreenshotTest, RoastingShowsTheFoodBrowningOnTheGrillAndTheOrderInItsBubble) {
    Open("MiniGame10");
    Run(1);
    RoastingManager& game = *RoastingManager::instance;
    const std::string dish = game.task->sprite.name, key = dish.substr(0, dish.size() - 6);
    TapWorld(Find(key).position().xy());
    Run(1.2);
    for (int i = 0; i < RoastingManager::kDoneTap; ++i) TapWorld(Find("Kipas").position().xy());
    Run(0.5);  // the fan stroke's hop has settled
    Shoot();
    // The done sprites' browns, by dish, at a spot of the food on the grill.
    struct Done {
        Vec2 offset;
        Palette colours;
    };
    const std::map<std::string, Done> done = {{"roastcorn", {{0.3f, 0}, {0xe39a2a, 0xf4bd55, 0x5a2e14}}},
                                              {"roastfish", {{0.3f, 0}, {0xb8702e, 0xdca060, 0x5a2e14}}},
                                              {"roastsausage", {{0.3f, 0}, {0xa94a22, 0x4a200c, 0xd8834e}}},
                                              {"roastshroom", {{0.18f, 0.3f}, {0x7e4522, 0xc48a52}}}};
    const Done& expected = done.at(key);
    EXPECT_TRUE(ShowsAtWorld(expected.colours, game.grilled->object().position().xy() + expected.offset))
        << key << " done on the grill";
    EXPECT_TRUE(ShowsOrderBubble(Find("Bubble"), 1));
    // The ordered dish lies flat in the bubble, as it will on the shelf, smaller.
    const Object& order = game.task->object();
    EXPECT_TRUE(ShowsAtWorld(expected.colours, order.position().xy() + expected.offset * order.localScale.x))
        << dish << " in the bubble";
    EXPECT_TRUE(ShowsAtWorld(kSky, {-1.5f, 4.6f}));
}

// ---- catch the fruit ------------------------------------------------------------------------

const Palette kDurianGreen{0x9dbb3a, 0xb5cf4a, 0x8aa82e};

// A durian on the rabbit's head: the rabbit stays its own cream through the wince (no red
// flash), and the durian is seen flying off beside it, not vanishing.
TEST_F(SceneScreenshotTest, ADurianBouncesOffTheRabbitWhoWincesWithoutAFlash) {
    Open("CatchTheFruit");
    Run(2);  // past the cut-out
    FruitDropper& dropper = *FruitDropper::instance;
    dropper.delay = 1e6f;
    for (FallingFruit* fruit : engine().FindAll<FallingFruit>()) engine().Destroy(fruit->object());
    Run(0.1);
    const Vec2 feet = CatchingRabbit::instance->object().position().xy();
    Object& durian = engine().Instantiate(*dropper.fruitTemplate, dropper.fruitParent.get());
    durian.SetPosition({feet.x + 0.5f, feet.y + 4.2f, 0});
    durian.GetComponent<SpriteRenderer>()->sprite.name = "durian";
    const Handle<Object> falling = &durian;
    for (int i = 0; i < 120 && falling; ++i) Run(1.0 / 60);
    ASSERT_FALSE(falling) << "it reached the rabbit";
    for (int i = 0; i < 8; ++i) {
        Shoot();
        EXPECT_TRUE(ShowsAtWorld(kRabbit, feet + Vec2{0, 2.15f}))
            << "the forehead, " << i * 0.1 << " s after";
        if (i == 2) {
            Object* bounce = engine().activeScene().FindObject("DurianBounce(Clone)");
            ASSERT_TRUE(bounce);
            EXPECT_GT(bounce->position().x, feet.x + 1) << "off to the side it hit";
            EXPECT_TRUE(ShowsAtWorld(kDurianGreen, bounce->position().xy())) << "the durian, flying";
            std::string error;
            if (const char* dir = std::getenv("FARM_SHOT_DIR"))
                _shot.Save(std::string(dir) + "/catch_durian_bounce.png", error);
        }
        Run(0.1);
    }
}

// ---- cow feeding ----------------------------------------------------------------------------

const Palette kCowWhite{0xffffff};
const Palette kOpenBadge{0xfff3d6};

class CowFeedingFramingTest : public SceneScreenshotTest, public ::testing::WithParamInterface<ScreenCase> {};

// The rabbit is the one thing to touch: all of it stays on screen at either end of its reach.
// The cows in sight show their white coats, and the six open badges sit on their board.
TEST_P(CowFeedingFramingTest, TheRabbitAtEitherLimitTheCowsAndTheSlotsAreOnScreen) {
    const ScreenCase c = GetParam();
    Open("MiniGame7", c.width, c.height);
    Run(4);  // the cows have come in
    Shoot();
    EXPECT_GT(DistinctColours(), 500u);
    const auto onScreen = [&](Vec2 world) {
        const Vec2 p = engine().WorldToScreen(world);
        return p.x >= 0 && p.y >= 0 && p.x <= c.width && p.y <= c.height;
    };
    const ThrowingRabbit& rabbit = *CowsManager::instance->rabbit;
    const Vec2 feet = rabbit.object().position().xy();
    EXPECT_TRUE(ShowsAtWorld(kRabbit, feet + Vec2{0, 1.8f})) << "its forehead";
    const auto* area = rabbit.GetComponent<Collider>();
    const Vec2 half = Vec2{area->size.x * rabbit.object().localScale.x, 0} / 2;
    const float top = area->size.y * rabbit.object().localScale.y;
    for (float x : {ThrowingRabbit::kLeftBound, ThrowingRabbit::kRightBound})
        EXPECT_TRUE(onScreen(Vec2{x, feet.y} - half) && onScreen(Vec2{x, feet.y + top} + half)) << "at " << x;

    for (const Handle<Object>& slot : CowsManager::instance->targetPoints) {
        EXPECT_TRUE(onScreen(slot->position().xy() + Vec2{0.55f, 0.55f}) &&
                    onScreen(slot->position().xy() - Vec2{0.55f, 0.55f}));
        // The cream badge between the feet of its sunken star.
        EXPECT_TRUE(ShowsAtWorld(kOpenBadge, slot->position().xy() + Vec2{0, -0.3f})) << slot->name;
    }
    EXPECT_TRUE(ShowsAtWorld(kSky, {-6, 3.0f}));
    int cowsSeen = 0;
    for (const CowWalker* cow : engine().FindAll<CowWalker>()) {
        const Object& o = cow->object();
        // Behind the shoulder, between the patches; a cow facing right is mirrored.
        const float side = SameRotation(o.rotation(), Quat::Identity()) ? 1.0f : -1.0f;
        const Vec2 coat = o.position().xy() + Vec2{0.4f * side, -0.1f} * o.localScale.x;
        if (!onScreen(coat) || o.GetComponent<SpriteRenderer>()->sortingOrder != CowsManager::kLaneOrder[0])
            continue;
        ++cowsSeen;
        EXPECT_TRUE(ShowsAtWorld(kCowWhite, coat)) << "the lane-1 cow";
    }
    EXPECT_EQ(cowsSeen, 1) << "the nearest lane's cow is in sight";
}

INSTANTIATE_TEST_SUITE_P(Screens, CowFeedingFramingTest, ::testing::ValuesIn(kFramingScreens),
                         ScreenCaseName);

// The flour mill: the stones, the grains, the crank's knob and the cow are on screen on every
// shape of screen, each in its own colours, and none of them under the home button.
class MillFramingTest : public SceneScreenshotTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    bool OnScreen(Vec2 world, Vec2 half) {
        const ScreenCase c = GetParam();
        for (Vec2 corner : {world - half, world + half}) {
            const Vec2 p = engine().WorldToScreen(corner);
            if (p.x < 0 || p.y < 0 || p.x > c.width || p.y > c.height) return false;
        }
        return true;
    }
    // Clear of the home button: the top-left 2.5 units of the screen.
    bool ClearOfHome(Vec2 world, Vec2 half) {
        const float unit = engine().WorldToScreen({1, 0}).x - engine().WorldToScreen({0, 0}).x;
        const Vec2 topLeft = engine().WorldToScreen(world + Vec2{-half.x, half.y});
        return topLeft.x > 2.5f * unit || topLeft.y > 2.5f * unit;
    }
};

TEST_P(MillFramingTest, TheStonesTheGrainsTheKnobAndTheCowAreOnScreen) {
    Open("MiniGame6", GetParam().width, GetParam().height);
    Run(1);
    Shoot();
    EXPECT_GT(DistinctColours(), 500u);
    const FlourMillManager& mill = *FlourMillManager::instance;
    for (const Handle<Object>& stone : mill.stones) {
        const Vec2 at = stone->position().xy();
        EXPECT_TRUE(OnScreen(at, {0.75f, 0.62f})) << stone->name;
        EXPECT_TRUE(ClearOfHome(at, {0.75f, 0.62f})) << stone->name;
    }
    EXPECT_TRUE(ShowsAtWorld({0x9aa0a6, 0xa89886, 0xd4d8dc, 0xd8cbbb},
                             mill.stones[1]->position().xy() + Vec2{0.1f, -0.1f}));
    const std::pair<const char*, Palette> grains[] = {
        {"mg6_wheat", {0xf2c14e, 0xc9962f}}, {"mg6_rice", {0x5aa0e0}}, {"mg6_corn", {0xffd23a, 0xfff09a}}};
    const std::pair<const char*, Vec2> spots[] = {
        {"mg6_wheat", {0, 0.55f}}, {"mg6_rice", {0, -0.25f}}, {"mg6_corn", {0.1f, 0.2f}}};
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 at = Find(grains[i].first).position().xy();
        EXPECT_TRUE(OnScreen(at, {0.9f, 0.9f})) << grains[i].first;
        EXPECT_TRUE(ShowsAtWorld(grains[i].second, at + spots[i].second)) << grains[i].first;
    }
    const Vec2 knob = mill.millHandle->object().position().xy() + Vec2{2.2f, 0};
    EXPECT_TRUE(OnScreen(knob, {0.5f, 0.5f}));
    EXPECT_TRUE(ShowsAtWorld({0xe0503c}, knob + Vec2{0.1f, -0.2f})) << "the red knob at the end of the arm";
    // The whole circle the knob sweeps is on screen.
    EXPECT_TRUE(OnScreen(mill.millHandle->object().position().xy(), {2.7f, 2.7f}));
    const Vec2 cow = Find("Sapi").position().xy();
    EXPECT_TRUE(OnScreen(cow, {1.4f, 1.2f}));
    EXPECT_TRUE(ShowsAtWorld({0xffffff}, cow + Vec2{0.9f, 0.4f}));
    const Vec2 bubble = mill.bubble->position().xy();
    EXPECT_TRUE(OnScreen(bubble, {1.5f, 1.4f}));
    EXPECT_TRUE(ClearOfHome(bubble, {1.5f, 1.4f})) << "the order is not hidden behind the home button";
}

// The bread stage: the four ingredients, the bowl, the mixer, the oven, and the dough with its
// two arrows, on screen on every shape of screen in their own colours, none under the home
// button.
TEST_P(MillFramingTest, TheIngredientsTheMixerTheOvenAndTheDoughPanelAreOnScreen) {
    Open("MiniGame6-2", GetParam().width, GetParam().height);
    Run(1);
    BreadBakingManager& stage = *BreadBakingManager::instance;
    for (int i = 0; i < BreadBakingManager::kStepDough; ++i) stage.NextStep();  // the dough and its panel out
    Run(0.2);
    Shoot();
    EXPECT_GT(DistinctColours(), 300u);
    const Palette kinds[] = {{0xfff3d6, 0xe9d7b4}, {0xeaf7ff, 0xffffff}, {0xf3d6b0}, {0x5aa0e0, 0xffffff}};
    const Vec2 spots[] = {{-0.35f, -0.1f}, {0, -0.55f}, {0, -0.2f}, {0.45f, -0.1f}};
    for (size_t i = 0; i < stage.ingredients.size(); ++i) {
        const Object& o = stage.ingredients[i]->object();
        EXPECT_TRUE(OnScreen(o.position().xy(), {0.75f, 1.0f})) << o.name;
        EXPECT_TRUE(ShowsAtWorld(kinds[i], o.position().xy() + spots[i])) << o.name;
    }
    const Object& mixer = stage.mixer->object();
    EXPECT_TRUE(OnScreen(mixer.position().xy() + Vec2{0, -0.55f}, {0.8f, 1.5f}));
    EXPECT_TRUE(ClearOfHome(mixer.position().xy() + Vec2{0, -0.55f}, {0.8f, 1.5f}));
    EXPECT_TRUE(ShowsAtWorld({0xe0503c}, mixer.position().xy() + Vec2{-0.4f, -0.3f})) << "the red mixer";
    const Vec2 bowl = stage.bowl->object().position().xy();
    EXPECT_TRUE(OnScreen(bowl, {2.1f, 1.3f}));
    EXPECT_TRUE(ShowsAtWorld({0x5aa0e0}, bowl + Vec2{0, -0.95f})) << "the blue bowl";
    const Vec2 oven = stage.oven->object().position().xy() + Vec2{0, 0.5f};
    EXPECT_TRUE(OnScreen(oven, {2.2f, 2.1f}));
    EXPECT_TRUE(ShowsAtWorld({0xf7a7a0}, oven + Vec2{0, 1.65f})) << "the oven's pink top";
    const Object& dough = stage.dough->object();
    EXPECT_TRUE(OnScreen(dough.position().xy(), {1.0f, 0.7f}));
    EXPECT_TRUE(ShowsAtWorld({0xf6e3bd}, dough.position().xy() + Vec2{0.3f, -0.1f})) << "the raw dough";
    for (const char* arrow : {"Prev", "Next"}) {
        const Vec2 at = stage.dough->shapePanel->Find(arrow)->position().xy();
        EXPECT_TRUE(OnScreen(at, {0.65f, 0.65f})) << arrow;
        EXPECT_TRUE(ShowsAtWorld({0x6cc04a}, at + Vec2{0, 0.45f})) << arrow;
    }
    const Vec2 bubble = stage.bubble->position().xy();
    EXPECT_TRUE(OnScreen(bubble, {1.5f, 1.4f}));
    EXPECT_TRUE(ClearOfHome(bubble, {1.5f, 1.4f}));
}

INSTANTIATE_TEST_SUITE_P(Screens, MillFramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

}  // namespace
}  // namespace farm
