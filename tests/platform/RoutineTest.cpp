// Timed routines: when they resume, how they stop, and that a surviving object's routines
// keep running across scene loads.
#include <gtest/gtest.h>

#include "TestEngine.h"

namespace farm {
namespace {

using testing::RunFor;
using testing::ScenesOf;

// Coroutines wait on engine time and note the frame and time at which they resume, and the tests
// compare these notes with the frames they drive. A test hands a routine to StartRoutine and then
// runs frames, which carry it past its waits. One routine ends after a single wait; the other
// loops without end, so it goes away only when it is stopped or its object is destroyed or
// deactivated.
class Waiter : public ComponentOf<Waiter> {
public:
    double seconds = 1;
    std::vector<uint64_t> resumedFrames;
    std::vector<double> resumedTimes;
    Routine WaitOnce() {
        co_await Wait{seconds};
        resumedFrames.push_back(engine().frameCount());
        resumedTimes.push_back(engine().time());
    }
    Routine Tick() {
        for (;;) {
            co_await Wait{seconds};
            resumedTimes.push_back(engine().time());
        }
    }
};

struct Case {
    int fps;
    uint64_t expectedFrame;  // started in frame 1 (the first Update)
};

class RoutineTiming : public ::testing::TestWithParam<Case> {};

TEST_P(RoutineTiming, AOneSecondWaitResumesInTheFirstFrameAtOrPastOneSecond) {
    Handle<Waiter> w;
    Engine engine(ScenesOf({{"A", [&](Scene& s) { w = &s.CreateObject("w").AddComponent<Waiter>(); }}}));
    engine.Start();
    const double dt = 1.0 / GetParam().fps;
    engine.Frame(dt);
    // Taken after the first frame, so that frame's length does not count towards the wait.
    const double startedAt = engine.time();
    w->StartRoutine(w->WaitOnce());
    while (w->resumedFrames.empty() && engine.frameCount() < 1000) engine.Frame(dt);
    ASSERT_EQ(w->resumedFrames.size(), 1u);
    EXPECT_EQ(w->resumedFrames[0], GetParam().expectedFrame);
    // Sixty steps of 1/60 need not add up to exactly 1, hence the small slack. The bound below
    // rules out resuming a whole frame late.
    EXPECT_GE(w->resumedTimes[0] - startedAt, 1.0 - 1e-6);
    EXPECT_LT(w->resumedTimes[0] - startedAt, 1.0 + dt);
}

// The wait starts in frame 1, so a second at 60 fps is over in frame 1 + 60 = 61; in the same way
// 7 fps gives 8 and 30 fps gives 31.
INSTANTIATE_TEST_SUITE_P(FrameRates, RoutineTiming, ::testing::Values(Case{60, 61}, Case{7, 8}, Case{30, 31}),
                         [](const auto& info) { return std::to_string(info.param.fps) + "fps"; });

TEST(RoutineTest, StoppingAbandonsAndDestructionEnds) {
    Handle<Waiter> w;
    Engine engine(ScenesOf({{"A", [&](Scene& s) { w = &s.CreateObject("w").AddComponent<Waiter>(); }}}));
    engine.Start();
    w->seconds = 0.5;
    w->StartRoutine(w->Tick());
    RunFor(engine, 1.2);
    // The waits end at about 0.5 and 1.0 s; the third would end at 1.5, past the 1.2 s that were
    // run.
    EXPECT_EQ(w->resumedTimes.size(), 2u);
    w->StopAllRoutines();
    RunFor(engine, 1.0);
    EXPECT_EQ(w->resumedTimes.size(), 2u) << "a stopped routine never resumes";

    w->StartRoutine(w->Tick());
    // A routine counts as running as soon as it is started, before any frame.
    EXPECT_EQ(engine.routines().RunningCount(), 1u);
    engine.Destroy(w->object());
    RunFor(engine, 1.0);
    EXPECT_EQ(engine.routines().RunningCount(), 0u) << "routines end with their object";
}

TEST(RoutineTest, DeactivatingAnObjectStopsItsRoutinesAndAnInactiveOneCannotStartAny) {
    Handle<Waiter> w;
    Engine engine(ScenesOf({{"A", [&](Scene& s) { w = &s.CreateObject("w").AddComponent<Waiter>(); }}}));
    engine.Start();
    w->StartRoutine(w->Tick());
    w->object().SetActive(false);
    // Deactivating stops the routine at once; no frame has run in between.
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
    w->StartRoutine(w->Tick());
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
    // The refused start is not silent: the engine's events must hold a log entry.
    EXPECT_FALSE(engine.events().Since(0, "log").empty());
}

TEST(RoutineTest, ASurvivingObjectKeepsItsRoutinesAcrossLoads) {
    Handle<Waiter> keeper, local;
    Engine engine(ScenesOf({{"A",
                             [&](Scene& s) {
                                 Object& k = s.CreateObject("keeper");
                                 keeper = &k.AddComponent<Waiter>();
                                 local = &s.CreateObject("local").AddComponent<Waiter>();
                             }},
                            {"B", [](Scene&) {}}}));
    engine.Start();
    // Has to come before the load, which takes away the other objects of the scene, the local
    // waiter among them.
    engine.DontDestroyOnLoad(keeper->object());
    keeper->seconds = local->seconds = 0.25;
    keeper->StartRoutine(keeper->Tick());
    local->StartRoutine(local->Tick());
    engine.LoadScene("B");
    RunFor(engine, 1.0);
    EXPECT_EQ(engine.activeScene().name(), "B");
    EXPECT_FALSE(local);
    ASSERT_TRUE(keeper);
    // Four waits of 0.25 s fit into the second at best; asking for three leaves room for the load
    // and for waits that end a little late on a frame.
    EXPECT_GE(keeper->resumedTimes.size(), 3u);
}

}  // namespace
}  // namespace farm
