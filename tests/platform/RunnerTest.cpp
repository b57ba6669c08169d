// The runner's command line, through the real binary.
#include <gtest/gtest.h>

#include <algorithm>

#include "RunFarm.h"

namespace farm {
namespace {

using testing::RunFarm;

// The program is run with a command line and judged by its exit status and the text it prints. A
// command line it cannot honour must give status 2, and most of those checks also ask for a single
// line of output; good runs end with 0 and are searched for telling pieces of text. The many
// refusals are rows of a table, while the full runs have tests of their own. Line breaks are what
// is counted here, so a last line without one would not count.
size_t Lines(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(RunnerTest, AnUnknownFlagPrintsTheUsageAndExitsTwo) {
    for (const char* bad : {"--bogus", "--headless --fps", "--headless --size 12", "--headless --seed -3"}) {
        const auto r = RunFarm(bad);
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_EQ(Lines(r.output), 1u) << bad << ": one line says what is wrong\n" << r.output;
        EXPECT_NE(r.output.find("farm --help"), std::string::npos) << bad << ": and where the usage is";
    }
    for (const char* asked : {"--help", "-h"}) {
        const auto help = RunFarm(asked);
        EXPECT_EQ(help.status, 0) << asked;
        EXPECT_NE(help.output.find("usage:"), std::string::npos) << asked << "\n" << help.output;
        EXPECT_NE(help.output.find("--ads local"), std::string::npos)
            << "how to ask for the stand-in adverts";
        EXPECT_NE(help.output.find("farm-minigames/settings"), std::string::npos) << "where the settings are";
    }
}

TEST(RunnerTest, VersionSaysWhichReleaseThisIsAndStartsNothing) {
    const auto r = RunFarm("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output.rfind("farm-minigames 0.", 0), 0u) << r.output;
    EXPECT_EQ(Lines(r.output), 2u) << r.output;
    EXPECT_EQ(RunFarm("--version --bogus").status, 2) << "an unknown option is still refused";
}

struct Refusal {
    const char* args;
    // Looked for anywhere in the output. It can be an option that is absent, as --headless is for
    // a bare --tour, or a value, as Menu is in the last row.
    const char* named;  // the option the line is about
};

// Each row runs as a test of its own, so one failing command line does not hide the others.
class RunnerRefusal : public ::testing::TestWithParam<Refusal> {};

// A run that would do something else than asked (never end, end at once without a frame, or
// leave an option unread) is refused before it starts: one line, exit 2.
TEST_P(RunnerRefusal, ExitsTwoWithOneLineNamingTheOption) {
    const Refusal c = GetParam();
    const auto r = RunFarm(c.args);
    EXPECT_EQ(r.status, 2) << c.args << "\n" << r.output;
    EXPECT_EQ(Lines(r.output), 1u) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.named), std::string::npos) << c.args << "\n" << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    NumbersAndCombinations, RunnerRefusal,
    ::testing::Values(
        // Numbers that are not finite, or absurd.
        Refusal{"--headless --monkey nan", "--monkey"}, Refusal{"--headless --monkey inf", "--monkey"},
        Refusal{"--headless --monkey 1e308", "--monkey"}, Refusal{"--headless --monkey -5", "--monkey"},
        Refusal{"--headless --seconds nan", "--seconds"}, Refusal{"--headless --seconds inf", "--seconds"},
        Refusal{"--headless --seconds 1e308", "--seconds"}, Refusal{"--headless --seconds 0", "--seconds"},
        Refusal{"--headless --screenshot x.png --at inf", "--at"},
        Refusal{"--headless --screenshot x.png --at 1e308", "--at"},
        Refusal{"--headless --screenshot x.png --at nan", "--at"},
        Refusal{"--headless --tour --stall nan", "--stall"},
        Refusal{"--headless --tour --stall inf", "--stall"},
        Refusal{"--headless --tour --stall -1", "--stall"}, Refusal{"--headless --fps 0", "--fps"},
        Refusal{"--headless --fps nan", "--fps"}, Refusal{"--headless --bench --seconds inf", "--seconds"},
        // Shorter than one frame: a run that would end before it began, and say all went well.
        Refusal{"--headless --monkey 5e-324", "--monkey"}, Refusal{"--headless --monkey 0.01", "--monkey"},
        Refusal{"--headless --monkey 0.2 --fps 4", "--monkey"},
        Refusal{"--headless --seconds 1e-9", "--seconds"},
        // An option where a value should be is not taken for the value.
        Refusal{"--headless --screenshot --tour", "not the option --tour"},
        Refusal{"--headless --scene --trace", "not the option --trace"},
        Refusal{"--headless --tour --ads --trace", "not the option --trace"},
        Refusal{"--headless --social-handle --help", "not the option --help"},
        Refusal{"--headless --social-handle ..", "--social-handle"},
        // Larger than a window or a screenshot may be: gigabytes before the first frame.
        Refusal{"--headless --screenshot x.png --size 16384x16384", "--size"},
        Refusal{"--size 16384x600", "--size"}, Refusal{"--headless --size 600x8193", "--size"},
        // Options that the run would not read.
        Refusal{"--headless --monkey 10 --tour", "--monkey"},
        Refusal{"--headless --tour --screenshot x.png", "--tour"}, Refusal{"--monkey 10", "--headless"},
        Refusal{"--tour", "--headless"}, Refusal{"--seed 4", "--headless"},
        Refusal{"--headless --monkey 10 --scene Menu", "--scene"},
        Refusal{"--headless --monkey 10 --seconds 5", "--seconds"},
        Refusal{"--headless --monkey 10 --bench", "--monkey"},
        Refusal{"--headless --tour --seconds 5", "--seconds"}, Refusal{"--headless --at 3", "--at"},
        Refusal{"--headless --stall 2", "--stall"}, Refusal{"--headless --laps 2", "--laps"},
        Refusal{"--headless --fullscreen", "--fullscreen"},
        Refusal{"--headless --tour --scene Menu", "--scene"},
        // The hint follower plays by itself: no bots, no time of its own, no second mode.
        Refusal{"--headless --follow-hints --autoplay", "--autoplay"},
        Refusal{"--headless --follow-hints --seconds 5", "--seconds"},
        Refusal{"--headless --follow-hints --monkey 10", "--monkey"},
        Refusal{"--headless --tour --follow-hints --scene Menu", "--scene"},
        Refusal{"--follow-hints", "--headless"}, Refusal{"--headless --follow-hints --scene Menu", "Menu"}));

TEST(RunnerTest, AStallLongerThanTheTickCapSaysWhatTheCapMakesOfIt) {
    const auto r = RunFarm("--headless --tour --seed 1 --stall 10");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("tour: a stall of 10 s is one display frame, of which the engine plays 4 ticks "
                            "(0.067 s)"),
              std::string::npos)
        << r.output;
    const auto _short = RunFarm("--headless --tour --seed 1 --stall 0.05");
    EXPECT_EQ(_short.output.find("ticks"), std::string::npos) << _short.output;
}

TEST(RunnerTest, TenTracedSecondsStartAtTheTitle) {
    const auto r = RunFarm("--headless --seconds 10 --trace");
    EXPECT_EQ(r.status, 0) << r.output;
    // A search backwards from position 0 can match only there, so this asks that the output begins
    // with the title line, with nothing printed before it.
    EXPECT_EQ(r.output.rfind("[t=0.000] scene Title", 0), 0u) << r.output;
}

TEST(RunnerTest, ASceneNotInTheBuildListIsRefusedNamingTheScenes) {
    // The name is refused in a plain run, with a screenshot and with a time limit alike. Case
    // counts too: Menu is a scene, menu is not.
    for (const char* args :
         {"--headless --scene Foo", "--headless --scene Foo --screenshot /tmp/x.png --at 1",
          "--headless --scene menu --seconds 1"}) {
        const auto r = RunFarm(args);
        EXPECT_EQ(r.status, 2) << args;
        // Only the start of the list is matched, so scenes listed after these two do not matter
        // here.
        EXPECT_NE(r.output.find("the scenes are: Title Menu"), std::string::npos) << r.output;
    }
}

// From the title or the menu, the bots choose a game, play it, and stop back in the menu.
TEST(RunnerTest, AutoplayFromTheTitlePlaysAGameAndComesBackToTheMenu) {
    // No time is given, so the run has to come to its end by itself.
    for (const char* args : {"--headless --autoplay --trace", "--headless --autoplay --scene Menu --trace"}) {
        const auto r = RunFarm(args);
        EXPECT_EQ(r.status, 0) << r.output;
        const size_t game = r.output.find("scene MiniGame");
        ASSERT_NE(game, std::string::npos) << args << "\n" << r.output;
        // The search starts at the game's line, so a menu passed on the way in does not count. In
        // Title, Menu, MiniGame, Menu only the last one satisfies it.
        EXPECT_NE(r.output.find("scene Menu", game), std::string::npos) << args;
    }
}

}  // namespace
}  // namespace farm
