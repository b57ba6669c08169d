// What the hint follower reads from the glove: gloves moved as the kit's hint modes move them,
// fed frame by frame at 60 fps, and the gesture each is read as.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "HintReader.h"

namespace farm {
namespace {

constexpr float kHeight = 720, kSize = 115;  // a 1280x720 screen; the glove's drawn width
constexpr double kFrame = 1.0 / 60;

// Where the glove is and how big, at a time since it was first shown.
using Glove = std::function<HandSighting(double)>;

struct Reading {
    std::optional<Gesture> gesture;
    double at = -1;  // seconds after the glove came
};

Reading Watch(HintReader& reader, const Glove& glove, double seconds, double from = 0) {
    for (double t = from; t < seconds; t += kFrame)
        if (auto g = reader.See(t, glove(t))) return {g, t};
    return {};
}

Reading Watch(const Glove& glove, double seconds = 8) {
    HintReader reader(kHeight);
    return Watch(reader, glove, seconds);
}

// The kit's travel: from A to B in 1.5 s, a rest of 0.25 s, back to A, again.
HandSighting Travel(double t, Vec2 a, Vec2 b) {
    const double cycle = std::fmod(t, 1.75);
    const float f = static_cast<float>(std::min(cycle / 1.5, 1.0));
    return {a + (b - a) * f, kSize};
}

// The kit's tap: down to 0.82 in 0.3 s, back up by 0.6 s, still to 0.9 s.
HandSighting Tap(double t, Vec2 at) {
    const double c = std::fmod(t, 0.9);
    const double s = c < 0.3 ? 1 - 0.18 * c / 0.3 : c < 0.6 ? 0.82 + 0.18 * (c - 0.3) / 0.3 : 1;
    return {at, kSize * static_cast<float>(s)};
}

// A press held for `held` seconds in a cycle of `held` + 1 s.
HandSighting Press(double t, Vec2 at, double held) {
    const double c = std::fmod(t, held + 1.0);
    const double s = c < 0.35          ? 1 - 0.1 * c / 0.35
                     : c < 0.35 + held ? 0.9
                     : c < 0.7 + held  ? 0.9 + 0.1 * (c - 0.35 - held) / 0.35
                                       : 1;
    return {at, kSize * static_cast<float>(s)};
}

TEST(HintReaderTest, ATravellingGloveIsADragFromWhereItSetOffToWhereItRests) {
    const Vec2 a{400, 500}, b{700, 250};
    const Reading r = Watch([&](double t) { return Travel(t, a, b); });
    ASSERT_TRUE(r.gesture);
    EXPECT_EQ(r.gesture->kind, GestureKind::Drag);
    EXPECT_LT((r.gesture->path.front().tip - a).Length(), 1);
    EXPECT_LT((r.gesture->path.back().tip - b).Length(), 1);
    EXPECT_NEAR(r.gesture->path.back().time, 1.5, 0.05) << "at the glove's pace";
    EXPECT_LT(r.at, 1.75) << "read at its rest, before it jumps back";
}

TEST(HintReaderTest, AGloveFirstSeenHalfWayIsReadFromItsNextStart) {
    const Vec2 a{400, 500}, b{700, 250};
    HintReader reader(kHeight);
    auto glove = [&](double t) { return Travel(t, a, b); };
    Watch(reader, glove, 0.7);  // the finger was down until now
    reader.JoinMidway();
    const Reading r = Watch(reader, glove, 5, 0.7);
    ASSERT_TRUE(r.gesture);
    EXPECT_EQ(r.gesture->kind, GestureKind::Drag);
    EXPECT_LT((r.gesture->path.front().tip - a).Length(), 6) << "from its start (a frame on), not half way";
    EXPECT_GT(r.at, 1.75);
}

TEST(HintReaderTest, AGloveThatGoesAwayHalfWayShowsNothingAndTheNextIsReadWhole) {
    const Vec2 a{400, 500}, b{700, 250};
    HintReader reader(kHeight);
    for (double t = 0; t < 0.7; t += kFrame) EXPECT_FALSE(reader.See(t, Travel(t, a, b)));
    EXPECT_FALSE(reader.See(0.7, std::nullopt));
    const Vec2 c{200, 300};
    std::optional<Gesture> g;
    for (double t = 0; t < 3 && !g; t += kFrame) g = reader.See(1 + t, Travel(t, c, b));
    ASSERT_TRUE(g);
    EXPECT_LT((g->path.front().tip - c).Length(), 1);
}

struct PressCase {
    const char* name;
    Glove glove;
    GestureKind kind;
    double heldAtLeast, heldAtMost;
};

class HintReaderPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(HintReaderPress, APressInPlaceIsATapOrAHoldForAsLongAsItLasts) {
    const PressCase& c = GetParam();
    const Reading r = Watch(c.glove);
    ASSERT_TRUE(r.gesture) << c.name;
    EXPECT_EQ(r.gesture->kind, c.kind) << c.name;
    ASSERT_EQ(r.gesture->path.size(), 1u);
    EXPECT_LT((r.gesture->path.front().tip - Vec2{640, 400}).Length(), 1) << "where it pressed";
    EXPECT_GE(r.gesture->holdSeconds, c.heldAtLeast) << c.name;
    EXPECT_LE(r.gesture->holdSeconds, c.heldAtMost) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Presses, HintReaderPress,
                         ::testing::Values(PressCase{"the kit's tap",
                                                     [](double t) {
                                                         return Tap(t, {640, 400});
                                                     },
                                                     GestureKind::Tap, 0, 0.6},
                                           PressCase{"a long press",
                                                     [](double t) {
                                                         return Press(t, {640, 400}, 1.6);
                                                     },
                                                     GestureKind::Hold, 1.4, 1.9},
                                           // The hay lanes' glove comes down onto the button as it presses.
                                           PressCase{"a press coming down",
                                                     [](double t) {
                                                         HandSighting s = Press(t, {640, 400}, 1.6);
                                                         const double c = std::fmod(t, 2.6);
                                                         const double down = c < 0.35   ? c / 0.35
                                                                             : c < 1.95 ? 1
                                                                             : c < 2.3 ? 1 - (c - 1.95) / 0.35
                                                                                       : 0;
                                                         s.tip.y += 29 * static_cast<float>(down - 1);
                                                         return s;
                                                     },
                                                     GestureKind::Hold, 1.4, 1.9}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ' || ch == '\'') ch = '_';
                             return name;
                         });

TEST(HintReaderTest, AGloveSwingingToAndFroIsARubOfSeveralSwings) {
    // The washing stage's scrub: 0.9 units (65 px) each way, a swing every 1.2 s.
    const Reading r = Watch([](double t) {
        return HandSighting{{705 - 58 * static_cast<float>(std::cos(2 * M_PI * t / 1.2)), 480}, kSize};
    });
    ASSERT_TRUE(r.gesture);
    EXPECT_EQ(r.gesture->kind, GestureKind::Rub);
    float left = 1e9f, right = -1e9f;
    for (const GestureSample& s : r.gesture->path)
        left = std::min(left, s.tip.x), right = std::max(right, s.tip.x);
    EXPECT_LT(left, 650);
    EXPECT_GT(right, 760);
    EXPECT_GT(r.gesture->path.back().time, 2.3) << "more than one swing";
    EXPECT_LT(r.gesture->path.back().time, 4.0);
}

TEST(HintReaderTest, AGloveThatBeatsAsItSweepsIsNotTapping) {
    // The catch game's glove: 4 units a second each way, beating to 0.85 every 0.8 s.
    const Reading r = Watch([](double t) {
        const double x = std::fmod(t * 4, 16);
        const float along = static_cast<float>(x < 4 ? x : x < 12 ? 8 - x : x - 16);
        const double beat = std::fmod(t, 0.8);
        const float size =
            kSize * static_cast<float>(beat < 0.4 ? 1 - 0.15 * beat / 0.4 : 0.85 + 0.15 * (beat - 0.4) / 0.4);
        return HandSighting{{640 + 72 * along, 480}, size};
    });
    ASSERT_TRUE(r.gesture);
    EXPECT_EQ(r.gesture->kind, GestureKind::Rub);
}

TEST(HintReaderTest, AGloveThatOnlySitsThereShowsNoGesture) {
    const Reading r = Watch([](double) { return HandSighting{{640, 400}, kSize}; });
    ASSERT_TRUE(r.gesture);
    EXPECT_EQ(r.gesture->kind, GestureKind::None);
    EXPECT_NEAR(r.at, HintReader::kStillSeconds, 0.05);
}

TEST(HintReaderTest, TheFingertipIsReadFromTheTopmostGloveDrawn) {
    // A 1.6 x 2 glove drawn at (2, 1) in a world pass 16 x 9 units wide on a 1280 x 720 screen.
    DrawList list{1280, 720, {}};
    DrawPass world;
    world.left = -8, world.right = 8, world.bottom = -4.5f, world.top = 4.5f;
    world.items.push_back({"hint_hand", {1.6f, 0, 0, 2, -5, 0}, {}});
    world.items.push_back({"rabbit_idle", {3, 0, 0, 3, 0, 0}, {}});
    world.items.push_back({"hint_hand", {1.6f, 0, 0, 2, 2, 1}, {}});
    list.passes.push_back(world);
    const std::optional<HandSighting> seen = SightHintHand(list);
    ASSERT_TRUE(seen);
    // The fingertip: 0.45 left of and 0.85 above the centre (assets/art/README.md).
    EXPECT_NEAR(seen->tip.x, (2 - 0.45f + 8) * 80, 0.01f);
    EXPECT_NEAR(seen->tip.y, (4.5f - (1 + 0.85f)) * 80, 0.01f);
    EXPECT_NEAR(seen->size, 1.6f * 80, 0.01f);

    list.passes.front().items.clear();
    EXPECT_FALSE(SightHintHand(list)) << "no glove drawn, nothing seen";
}

}  // namespace
}  // namespace farm
