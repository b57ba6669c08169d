// The display frame: the game steps in ticks of 1/60 s whatever the display's rate, a frame runs
// the ticks its time holds (a few at most), and input reaches the first tick after it arrived:
// none is lost to a slow display, none to a frame too short for a tick. At rest it draws a few
// pictures a second, whatever its rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Collider.h"
#include "Renderer.h"
#include "RestWatch.h"
#include "SpriteRenderer.h"
#include "TestEngine.h"

namespace farm {
namespace {

using testing::ScenesOf;

// A box that notes, tick by tick, what reached it.
class Pad : public ComponentOf<Pad> {
public:
    std::vector<uint64_t> downs, ups, backs;
    int updates = 0;
    void OnPointerDown() override { downs.push_back(engine().frameCount()); }
    void OnPointerUp() override { ups.push_back(engine().frameCount()); }
    void Update() override {
        ++updates;
        if (engine().input().BackPressed()) backs.push_back(engine().frameCount());
    }
};

struct Display {
    Handle<Pad> pad;
    Engine engine{ScenesOf({{"A", [this](Scene& s) {
                                 Object& o = s.CreateObject("pad");
                                 o.AddComponent<SpriteRenderer>("box");
                                 o.AddComponent<Collider>(Collider::Box({2, 2}));
                                 pad = &o.AddComponent<Pad>();
                             }}})};
    Finger finger;
    Display() {
        engine.Start();
        engine.Frame(Engine::kTickSeconds);  // the pad starts
    }
    // Display frames at `hz` for `seconds`; the ticks they ran.
    int Show(double hz, double seconds) {
        int ticks = 0;
        for (long i = 0, n = std::lround(seconds * hz); i < n; ++i) ticks += engine.DisplayFrame(1 / hz);
        return ticks;
    }
};

TEST(DisplayFrameTest, EveryRateRunsSixtyTicksASecondAndASlowDisplaySlowsTheGame) {
    const struct {
        double hz;
        int ticksInTwoSeconds;
    } cases[] = {{60, 120},
                 {30, 120},
                 {144, 120},
                 {165, 120},
                 {240, 120},
                 {1000, 120},
                 {20, 120},
                 {15, 120},
                 {59.94, 120},
                 // Below 15 a second a frame's four ticks are all it gets: the game slows.
                 {10, 80},
                 {5, 40},
                 {1, 8}};
    for (const auto& c : cases) {
        Display d;
        const double before = d.engine.time();
        EXPECT_NEAR(d.Show(c.hz, 2), c.ticksInTwoSeconds, 1) << c.hz << " Hz";
        EXPECT_NEAR(d.engine.time() - before, c.ticksInTwoSeconds / 60.0, 1.01 / 60) << c.hz << " Hz";
        EXPECT_DOUBLE_EQ(d.engine.deltaTime(), Engine::kTickSeconds) << c.hz << " Hz";
    }
}

// Frames of a 60 Hz display measured by a clock that reads each one up to 3 ms early or late.
TEST(DisplayFrameTest, ADisplayAtTheTickRateWithJitteryFramesRunsOneTickEachFrame) {
    Display d;
    const auto shownAt = [](int frame) { return frame / 60.0 + ((frame * 5) % 7 - 3) * 0.001; };
    for (int i = 1; i <= 600; ++i)
        ASSERT_EQ(d.engine.DisplayFrame(shownAt(i) - shownAt(i - 1)), 1) << "frame " << i;
}

TEST(DisplayFrameTest, ASleepingTabletWakesToAFewTicksNotAJump) {
    Display d;
    const double before = d.engine.time();
    EXPECT_EQ(d.engine.DisplayFrame(30.0), 4);
    EXPECT_NEAR(d.engine.time() - before, 4 * Engine::kTickSeconds, 1e-9);
    // Nothing of the long frame is owed to the frames after it.
    EXPECT_EQ(d.engine.DisplayFrame(Engine::kTickSeconds), 1);
    for (double nonsense : {-1.0, 0.0, std::nan("")})
        EXPECT_EQ(d.engine.DisplayFrame(nonsense), 0) << nonsense;
}

// A tap that went down and up between two frames of a slow display: down in the frame's first
// tick, up in its second, and the back key pressed in its first tick only.
TEST(DisplayFrameTest, ATapWithinOneSlowFrameIsPressedThenReleasedInItsTicks) {
    for (const double hz : {5.0, 10.0, 30.0}) {
        Display d;
        d.Show(hz, 1);
        const uint64_t first = d.engine.frameCount() + 1;
        d.engine.input().PushKeyDown(Key::Back);
        d.engine.input().PushKeyUp(Key::Back);
        d.finger.Down(d.engine, {0, 0});
        d.finger.Up(d.engine);
        ASSERT_GE(d.engine.DisplayFrame(1 / hz), 2) << hz;
        EXPECT_EQ(d.pad->downs, std::vector<uint64_t>{first}) << hz;
        EXPECT_EQ(d.pad->ups, std::vector<uint64_t>{first + 1}) << hz;
        EXPECT_EQ(d.pad->backs, std::vector<uint64_t>{first}) << hz;
    }
}

// On a fast display most frames hold no tick: what arrives before one of them waits for the
// next tick, and nothing runs twice.
TEST(DisplayFrameTest, InputBeforeAFrameWithoutATickWaitsForTheNextTick) {
    Display d;
    d.Show(1000, 0.5);
    const int updates = d.pad->updates;
    int frames = 0;
    d.finger.Down(d.engine, {0, 0});
    d.engine.input().PushKeyDown(Key::Back);
    while (d.engine.DisplayFrame(0.001) == 0) ++frames;
    EXPECT_GT(frames, 0) << "the press came before frames without a tick";
    EXPECT_EQ(d.pad->downs, std::vector<uint64_t>{d.engine.frameCount()});
    EXPECT_EQ(d.pad->backs, std::vector<uint64_t>{d.engine.frameCount()});
    EXPECT_EQ(d.pad->updates, updates + 1);
    d.finger.Up(d.engine);
    d.engine.input().PushKeyUp(Key::Back);
    while (d.engine.DisplayFrame(0.001) == 0) {
    }
    EXPECT_EQ(d.pad->ups, std::vector<uint64_t>{d.engine.frameCount()});
    EXPECT_EQ(d.pad->backs.size(), 1u);
}

// The bots act before every tick, so they play as often as the game steps at any rate.
TEST(DisplayFrameTest, WhatRunsBeforeEachTickRunsOncePerTick) {
    for (const double hz : {1.0, 30.0, 60.0, 144.0}) {
        Display d;
        int before = 0;
        int ticks = 0;
        for (int i = 0; i < 50; ++i) ticks += d.engine.DisplayFrame(1 / hz, [&] { ++before; });
        EXPECT_EQ(before, ticks) << hz;
    }
}

// A display that slept (a web page at rest, woken by its timer or a touch) catches up every
// tick of the time it slept through, where a display frame would have run a few at most; the
// clock then goes on in step, and input pushed after the catch-up reaches the next tick.
TEST(DisplayFrameTest, ADisplayThatSleptCatchesUpEveryTickOfItsSleep) {
    Display d;
    const double start = d.engine.time();
    EXPECT_EQ(d.engine.DisplayFrame(0.25), 4) << "a display frame is capped";
    const double capped = d.engine.time();
    EXPECT_EQ(d.engine.CatchUp(0.25), 15);
    EXPECT_EQ(d.engine.CatchUp(1.0), 60);
    EXPECT_NEAR(d.engine.time() - capped, 1.25, 1e-9);
    EXPECT_NEAR(capped - start, 4 * Engine::kTickSeconds, 1e-9);
    const uint64_t tick = d.engine.frameCount();
    d.finger.Down(d.engine, d.pad->object().position().xy());
    EXPECT_EQ(d.engine.DisplayFrame(1.0 / 60), 1);
    ASSERT_EQ(d.pad->downs.size(), 1u);
    EXPECT_EQ(d.pad->downs[0], tick + 1);
}

// What the display is shown: one count for each picture drawn.
struct CountingRenderer : Renderer {
    int drawn = 0;
    void Draw(const DrawList&) override { ++drawn; }
};

// At rest a display draws at most Engine::kRestFramesPerSecond pictures a second, at any rate
// (as many as it shows, if fewer); awake it draws every frame; a new size at rest draws at once.
TEST(DisplayFrameTest, AtRestEveryDisplayDrawsAFewPicturesASecond) {
    const double rest = Engine::kRestFramesPerSecond;
    for (const double hz : {15.0, 20.0, 30.0, 59.94, 60.0, 144.0, 240.0}) {
        Display d;
        CountingRenderer screen;
        d.engine.SetRenderer(&screen);
        d.Show(hz, 2);
        EXPECT_EQ(screen.drawn, std::lround(2 * hz)) << hz << " Hz, awake: every frame";
        d.Show(hz, RestWatch::kQuietSeconds);
        ASSERT_TRUE(d.engine.rest().atRest()) << hz;
        screen.drawn = 0;
        d.Show(hz, 3);
        EXPECT_NEAR(screen.drawn, 3 * std::min(hz, rest), 1.5) << hz << " Hz, at rest";
        screen.drawn = 0;
        d.engine.SetScreenSize(800, 600);
        d.engine.DisplayFrame(1 / hz);
        EXPECT_EQ(screen.drawn, 1) << hz << " Hz: a new size is drawn at once";
        d.engine.SetRenderer(nullptr);
    }
}

}  // namespace
}  // namespace farm
