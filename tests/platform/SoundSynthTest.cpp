#include "platform/SoundSynth.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <thread>

#include "TempPath.h"
#include "platform/SoundBank.h"

namespace farm {
namespace {

// Found from the path the compiler was given for this source file, so the source tree must still
// be there when the tests run. If that path was relative, it is resolved against the working
// directory.
const std::filesystem::path kSoundsDir =
    std::filesystem::path(__FILE__).parent_path() / "../../assets/sounds";
constexpr int kRate = 44100;

// Keyed by the file name without its extension, so win.sfx is found as "win". A directory is
// listed in no fixed order, but the map sorts the names, so failures come out in the same order on
// each run.
std::map<std::string, std::string> ShippedRecipes() {
    std::map<std::string, std::string> recipes;
    for (const auto& file : std::filesystem::directory_iterator(kSoundsDir)) {
        if (file.path().extension() != ".sfx") continue;
        std::ifstream in(file.path());
        std::ostringstream text;
        text << in.rdbuf();
        recipes[file.path().stem().string()] = text.str();
    }
    return recipes;
}

// The largest distance from zero in either direction, or 0 for an empty clip. The magnitude of
// -32768 is 32768, which fits in an int but not in an int16_t.
int Peak(const std::vector<int16_t>& pcm) {
    int peak = 0;
    for (int16_t s : pcm) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// Pitch from upward zero crossings between two times.
double MeasuredFrequency(const std::vector<int16_t>& pcm, double from, double to) {
    // The caller must keep both times inside the clip, because the indexes are not checked against
    // its size.
    size_t begin = size_t(from * kRate), end = size_t(to * kRate);
    int crossings = 0;
    // Starts one past the beginning, since each sample is compared with the one before it.
    for (size_t i = begin + 1; i < end; ++i)
        if (pcm[i - 1] < 0 && pcm[i] >= 0) ++crossings;
    // A plain wave crosses upward once a cycle, so crossings over seconds is the frequency. Over
    // 0.3 s a 440 Hz tone gives about 132, and one crossing more or less shifts the result by 3.3
    // Hz, so the tests allow a few hertz and more for shorter windows.
    return crossings / (to - from);
}

// Right only for clips made at kRate. The tests that use other rates divide by their own.
double Seconds(const std::vector<int16_t>& pcm) {
    return double(pcm.size()) / kRate;
}

// The part of a clip above `hz`, through that many cookbook high-pass sections in a row (each
// 12 dB an octave steeper): its samples, as fractions of full scale.
std::vector<double> Above(const std::vector<int16_t>& pcm, int rate, double hz, int sections) {
    std::vector<double> x(pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i) x[i] = pcm[i] / 32767.0;
    // The corner frequency becomes an angle per sample. The 0.7071 is the section's Q, which keeps
    // the response flat above the corner without a bump, so the power measured there is not
    // exaggerated.
    const double w = 2 * std::numbers::pi * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2 * 0.7071);
    // All coefficients are already divided by a0. In a high-pass section the third input
    // coefficient equals the first, which is why b0 is used twice in the sum below.
    const double a0 = 1 + alpha, b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, a1 = -2 * c / a0,
                 a2 = (1 - alpha) / a0;
    for (int s = 0; s < sections; ++s) {
        // Each section starts with an empty history, as if silence came before the clip. A clip
        // that begins abruptly therefore shows up as power at its start.
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            // The order matters: the older values move down before the newer ones overwrite them,
            // and the input v is saved before the output replaces it in the buffer.
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = y;
        }
    }
    return x;
}

// The mean square of samples from `from` up to but not including `to`. The default end is clamped
// to the size, so it means the whole clip, and an empty range gives 0 instead of a division by
// zero.
double MeanPower(const std::vector<double>& x, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, x.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += x[i] * x[i];
    return to > from ? sum / double(to - from) : 0;
}

// Takes a ratio of powers, hence 10 and not 20 times the logarithm: a ratio of 0.03 is about -15
// dB. The floor of 1e-30 turns a ratio of zero into -300 dB instead of minus infinity.
double Decibels(double ratio) {
    return 10 * std::log10(std::max(ratio, 1e-30));
}

TEST(SoundSynthTest, EveryGameSoundHasARecipe) {
    auto recipes = ShippedRecipes();
    for (const char* name :
         {"bonk",   "win",   "pop",    "boing", "plop",   "chime",     "hmhm",  "kaget",
          "rustle", "click", "whoosh", "pull",  "splash", "water_run", "scrub", "cart_shake",
          "catch",  "oops",  "yawn",   "snore", "hop",    "sparkle"})
        EXPECT_TRUE(recipes.count(name)) << name << ".sfx is missing";
}

TEST(SoundSynthTest, ShippedSoundsAreShortEquallyLoudAndClean) {
    // The ceiling as a sample value. The peak check below allows one step more for rounding.
    const int ceiling = int(std::lround(kSoundCeiling * 32767));
    for (int rate : {kRate, 22050}) {
        for (const auto& [name, recipe] : ShippedRecipes()) {
            SCOPED_TRACE(name + " at " + std::to_string(rate) + " Hz");
            std::string error;
            std::vector<int16_t> pcm = Synthesize(recipe, rate, &error);
            // Stops the whole test, since the checks below read the first and last sample, which
            // an empty clip lacks.
            ASSERT_FALSE(pcm.empty()) << error;
            double seconds = double(pcm.size()) / rate;
            // Only the winning tune may be longer than three seconds, and it must be at least that
            // long.
            if (name == "win") {
                EXPECT_GE(seconds, 3.0);
                EXPECT_LE(seconds, 5.0);
            } else {
                EXPECT_LE(seconds, 3.0);
            }
            EXPECT_GE(seconds, 0.02);
            // Equally loud (none sounds louder than another: within a decibel of the level, which
            // a listener hardly tells apart), and none near clipping.
            EXPECT_NEAR(ClipLoudness(pcm, rate), kSoundLoudness, 1.0);
            EXPECT_LE(Peak(pcm), ceiling + 1);
            // Silent at both ends, so no clip starts or stops with a click.
            EXPECT_LE(std::abs(pcm.front()), 64);
            // 64 out of 32767 is about 0.2 % of full scale, some 54 dB below it.
            EXPECT_LE(std::abs(pcm.back()), 64);
        }
    }
}

// Levelled by how loud a clip sounds, not by its peak: each pair had the same peak before, and
// sounded several decibels apart.
TEST(SoundSynthTest, ClipsOfTheSamePeakButDifferentLoudnessComeOutEquallyLoud) {
    // The two recipes of a case sound unequal at the same peak. Once levelled, the quieter one
    // must therefore end with the higher peak.
    struct Case {
        const char* what;
        const char* quieter;
        const char* louder;
    };
    const Case cases[] = {
        {"a sine and a square", "sine freq=440 len=0.4 sustain=1", "square freq=440 len=0.4 sustain=1"},
        {"a short blip and a held note", "sine freq=880 len=0.03 decay=0.03 sustain=0",
         "sine freq=880 len=0.5 sustain=1"},
        {"a low hum and a bright whistle", "sine freq=220 len=0.4 sustain=1",
         "sine freq=3000 len=0.4 sustain=1"},
        {"a sparse patter and a dense one", "sine freq=1000 len=0.01 repeat=3 every=0.05 sustain=1",
         "sine freq=1000 len=0.04 repeat=3 every=0.05 sustain=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto quieter = Synthesize(c.quieter, kRate), louder = Synthesize(c.louder, kRate);
        EXPECT_NEAR(ClipLoudness(quieter, kRate), ClipLoudness(louder, kRate), 0.5);
        EXPECT_GT(Peak(quieter), Peak(louder)) << "the one that sounded quieter is lifted more";
    }
    // A tick too short to reach the level below the ceiling stops at the ceiling.
    const auto tick =
        Synthesize("sine freq=2000 len=0.002 attack=0.001 decay=0.001 sustain=0 release=0.001", kRate);
    EXPECT_NEAR(Peak(tick), kSoundCeiling * 32767, 2);
    EXPECT_LT(ClipLoudness(tick, kRate), kSoundLoudness);
}

// Three sounds that were heard wrong: the scrubbing (every 0.4 s while a child rubs) was a harsh
// hiss across the whole band; the catch's notes started at full level, each with a click; the
// startled squeak glided a bright wave so high that its harmonics folded back as a whine.
TEST(SoundSynthTest, TheScrubIsAMuffledSwishTheCatchStartsSoftlyAndTheSqueakDoesNotAlias) {
    const auto recipes = ShippedRecipes();
    // The power of the whole unfiltered clip, scaled by the same 32767 as in Above, so that
    // dividing one by the other gives the filtered part's share.
    const auto level = [](const std::vector<int16_t>& pcm) {
        std::vector<double> x(pcm.begin(), pcm.end());
        for (double& v : x) v /= 32767.0;
        return MeanPower(x);
    };
    for (int rate : {22050, kRate}) {
        SCOPED_TRACE(std::to_string(rate) + " Hz");
        // `at` throws for a name that is not there, so a missing recipe fails the test instead of
        // measuring an empty clip.
        const auto scrub = Synthesize(recipes.at("scrub"), rate);
        // Below -15 dB means that less than about 3 % of the scrub's power lies above 4 kHz.
        EXPECT_LT(Decibels(MeanPower(Above(scrub, rate, 4000, 3)) / level(scrub)), -15)
            << "the scrub's share above 4 kHz: a hiss";

        // Its notes are pure sines below 2 kHz: all it has above 5 kHz is the splash of a note
        // that starts too steeply, in the few milliseconds of its start.
        const auto caught = Synthesize(recipes.at("catch"), rate);
        // Four sections are needed to hide the notes themselves. A 2 kHz tone lies 1.3 octaves
        // below the corner, so each section takes about 16 dB off it and four take about 64, just
        // past the 62 dB checked below. Three would leave it at about -48 dB.
        const auto splash = Above(caught, rate, 5000, 4);
        // Five milliseconds, which is 110 samples at 22050 Hz and 220 at 44100 Hz. Averaged over
        // the whole clip, so short a splash would vanish.
        const size_t window = size_t(0.005 * rate);
        double worst = 0;
        // Windows overlap by half, so a splash cut by the edge of one lies well inside the next.
        for (size_t from = 0; from + window <= splash.size(); from += window / 2)
            worst = std::max(worst, MeanPower(splash, from, from + window));
        EXPECT_LT(Decibels(worst / level(caught)), -62) << "the catch clicks where a note starts";
    }
    // The squeak's own partials end near 4.2 kHz; above 6 kHz at the game's lowest rate there is
    // only what folded back from above the 11 kHz limit.
    const auto squeak = Synthesize(recipes.at("kaget"), 22050);
    EXPECT_LT(Decibels(MeanPower(Above(squeak, 22050, 6000, 3)) / level(squeak)), -55)
        << "the squeak aliases";
}

TEST(SoundSynthTest, ToneLastsItsHeldTimePlusReleaseAtItsPitch) {
    // Attack and decay lie inside len and only the release comes after it: 0.5 + 0.1 = 0.6 s. The
    // pitch is measured between 0.1 and 0.4 s, where the level is steady.
    auto pcm = Synthesize("sine freq=440 len=0.5 attack=0.01 decay=0.01 sustain=1 release=0.1", kRate);
    EXPECT_NEAR(Seconds(pcm), 0.6, 0.001);
    EXPECT_NEAR(MeasuredFrequency(pcm, 0.1, 0.4), 440, 5);
}

TEST(SoundSynthTest, GlideMovesThePitchFromFreqToTo) {
    auto pcm = Synthesize("triangle freq=200 to=800 len=1 sustain=1 release=0.01", kRate);
    // A glide by equal ratios covers two octaves in a second, so in the middle of the first tenth
    // it has reached 200 * 4^0.05, about 214 Hz. In the middle of the last tenth it is near 746
    // Hz.
    EXPECT_NEAR(MeasuredFrequency(pcm, 0.0, 0.1), 215, 20);
    EXPECT_NEAR(MeasuredFrequency(pcm, 0.9, 1.0), 760, 40);
    auto linear = Synthesize("triangle freq=200 to=800 len=1 glide=lin sustain=1 release=0.01", kRate);
    // Halfway is where the two kinds of glide are easy to tell apart: a straight line passes 500
    // Hz there, equal ratios 400 Hz.
    EXPECT_NEAR(MeasuredFrequency(linear, 0.45, 0.55), 500, 20);
}

TEST(SoundSynthTest, TunePlaysEachNoteInTurnAndRestsAreSilent) {
    // At 0.2 s a beat, A4 sounds from 0 to 0.2 s, the rest lasts until 0.4 s and A5 until 0.8 s.
    // The last release adds 0.01 s, which makes 0.81 s.
    auto pcm = Synthesize("sine beat=0.2 legato=1 sustain=1 release=0.01 notes=A4:1,-:1,A5:2", kRate);
    EXPECT_NEAR(Seconds(pcm), 0.81, 0.002);
    EXPECT_NEAR(MeasuredFrequency(pcm, 0.02, 0.18), 440, 15);
    // The window opens at 0.23 s, after A4's release has ended at 0.21 s, and closes before A5
    // starts at 0.4 s. Nothing sounds in it, so the peak must be exactly 0.
    EXPECT_EQ(Peak(std::vector<int16_t>(pcm.begin() + int(0.23 * kRate), pcm.begin() + int(0.38 * kRate))),
              0);
    EXPECT_NEAR(MeasuredFrequency(pcm, 0.45, 0.75), 880, 15);
}

TEST(SoundSynthTest, RepeatsStartEveryInterval) {
    // The bursts start at 0, 0.2 and 0.4 s, and the last ends after its 0.05 s and the release:
    // 0.46 s.
    auto pcm = Synthesize("sine freq=1000 len=0.05 sustain=1 release=0.01 repeat=3 every=0.2", kRate);
    EXPECT_NEAR(Seconds(pcm), 0.46, 0.002);
    // Looks at two samples because one may fall on a zero crossing of the wave. Five samples are
    // about a ninth of a cycle at 1000 Hz, so the two cannot both be crossings.
    auto loudAt = [&](double t) {
        return std::abs(pcm[size_t(t * kRate)]) > 0 || std::abs(pcm[size_t(t * kRate) + 5]) > 0;
    };
    // Each time is 0.03 s into a burst. The two below fall in the gaps, which begin at 0.06 and
    // 0.26 s.
    EXPECT_TRUE(loudAt(0.03) && loudAt(0.23) && loudAt(0.43));
    EXPECT_FALSE(loudAt(0.1) || loudAt(0.3));
}

// The recipe uses noise, jitter and scatter, where a seed that changed from call to call would
// show. The bank test that compares its clip with a fresh one counts on the same property.
TEST(SoundSynthTest, SameRecipeGivesTheSameSamples) {
    const char* recipe =
        "noise len=0.2 filter=bandpass cutoff=2000 q=2\nsine freq=900 len=0.02 repeat=5 jitter=0.3 "
        "scatter=0.05";
    EXPECT_EQ(Synthesize(recipe, kRate), Synthesize(recipe, kRate));
}

TEST(SoundSynthTest, MalformedRecipesSayWhatIsWrong) {
    // `mentions` is a piece the error must contain, so the rest of the wording may change without
    // breaking the case.
    struct Case {
        const char* recipe;
        const char* mentions;
    };
    const Case cases[] = {
        {"", "no layer"},
        {"# only a comment\n", "no layer"},
        {"organ freq=440", "waveform"},
        {"sine\nsine freq=abc", "line 2"},
        {"sine freq=440 loudness=3", "loudness"},
        {"sine freq", "key=value"},
        {"sine freq=0", "freq"},
        {"sine sustain=2", "sustain"},
        {"sine repeat=2.5", "repeat"},
        {"sine filter=comb", "comb"},
        {"sine glide=fast", "glide"},
        {"sine notes=H4:1", "H4"},
        {"sine notes=C4:0", "notes"},
        {"sine notes=C4:x", "notes"},
        {"sine gain=0", "silent"},
    };
    for (const Case& c : cases) {
        std::string error;
        // A refused recipe yields an empty clip and fills in the error. Both are checked, so a
        // failure cannot go by without a reason.
        EXPECT_TRUE(Synthesize(c.recipe, kRate, &error).empty()) << c.recipe;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.recipe << " -> " << error;
    }
}

// No clip needs more than a few seconds, and a recipe asking for minutes or for thousands of
// notes would take gigabytes: each limit is refused with the line that breaks it, before any
// sample is made.
TEST(SoundSynthTest, RecipesBeyondTheLimitsAreRefusedNamingTheirLine) {
    struct Case {
        const char* recipe;
        const char* mentions;
    };
    std::string manyNotes = "sine beat=0.01 legato=1 notes=C5:1";
    // Makes 601 notes of 0.01 s, about 6 s in all. That is within the 10 s a clip may last, so it
    // is the number of notes that is refused and not the length.
    for (int i = 0; i < 600; ++i) manyNotes += ",D5:1";
    const std::string manyNotesRecipe = "# a comment first\n" + manyNotes;
    const Case cases[] = {
        {"sine len=30", "line 1: the clip would last 30.05 s"},
        {"sine freq=440 len=0.1\nsine at=11 len=0.1", "line 2: the clip would last"},
        {"sine notes=C4:1000 beat=10", "line 1: the clip would last"},
        {"sine len=0.05 repeat=200 every=1", "line 1: the clip would last"},
        {manyNotesRecipe.c_str(), "line 2: more than"},
        {"noise len=5 repeat=200 every=0.01 scatter=0", "line 1: more than"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(Synthesize(c.recipe, kRate, &error).empty()) << c.recipe;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.recipe << " -> " << error;
        const std::optional<RecipeProblem> problem = CheckRecipe(c.recipe);
        ASSERT_TRUE(problem) << c.recipe;
        // The check alone must find the same problem on the same line as the synthesizer, so a
        // recipe that passes the build's check is not refused later for one of these limits.
        EXPECT_EQ("line " + std::to_string(problem->line) + ": " + problem->what, error);
    }
    // No value means that nothing is wrong with the recipe.
    EXPECT_FALSE(CheckRecipe("sine freq=440 len=0.2\nsine at=0.1 notes=C5:1,E5:2"));
    EXPECT_EQ(CheckRecipe("sine\nsine freq=abc")->line, 2);
}

// Gives each test a fresh folder with one good recipe, one with an unknown waveform and one file
// that is not a recipe by its extension.
class SoundBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = testing::TempPath("farm_soundbank_test");
        // Leftovers of a run that was cut short would change the number of recipes loaded.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        Write("beep.sfx", "sine freq=880 len=0.1");
        Write("broken.sfx", "kazoo freq=1");
        Write("notes.txt", "sine freq=440");
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before anything reads it.
    void Write(const std::string& file, const std::string& text) { std::ofstream(_dir / file) << text; }

    std::filesystem::path _dir;
};

TEST_F(SoundBankTest, LoadsRecipesByNameAndSynthesizesOnceOnFirstUse) {
    SoundBank bank(22050);
    // The broken recipe counts too: loading only collects texts, and a fault shows when the clip
    // is first asked for.
    EXPECT_EQ(bank.LoadDirectory(_dir.string()), 2);
    EXPECT_EQ(bank.Names(), (std::vector<std::string>{"beep", "broken"}));
    EXPECT_FALSE(bank.Has("notes"));

    const std::vector<int16_t>* beep = bank.Pcm("beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(*beep, Synthesize("sine freq=880 len=0.1", 22050));
    EXPECT_EQ(bank.Pcm("beep"), beep);  // cached, not made again

    EXPECT_EQ(bank.Pcm("broken"), nullptr);
    EXPECT_EQ(bank.Pcm("missing"), nullptr);
}

TEST_F(SoundBankTest, ASoundThatCannotBeMadeSaysSoOnceInOneLine) {
    SoundBank bank(22050);
    bank.LoadDirectory(_dir.string());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(bank.Pcm("broken"), nullptr);
    // The second request for the broken sound must print nothing, so a game that asks again and
    // again does not flood its log.
    EXPECT_EQ(bank.Pcm("broken"), nullptr);
    EXPECT_EQ(bank.Pcm("missing"), nullptr);
    EXPECT_NE(bank.Pcm("beep"), nullptr);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              "farm: sound broken cannot be made: line 1: unknown waveform 'kazoo'\n"
              "farm: no sound missing\n");
}

TEST_F(SoundBankTest, ANewRecipeReplacesTheOldClip) {
    SoundBank bank(22050);
    bank.LoadDirectory(_dir.string());
    // Keeps the size and not the pointer, so the test does not depend on the old clip staying in
    // memory once its recipe is replaced.
    size_t before = bank.Pcm("beep")->size();
    bank.AddRecipe("beep", "sine freq=880 len=0.5");
    ASSERT_NE(bank.Pcm("beep"), nullptr);
    // Asking for "beep" earlier had cached the 0.1 s clip. A longer one now proves that the new
    // recipe dropped it.
    EXPECT_GT(bank.Pcm("beep")->size(), before);
}

// A huge file among the recipes (sparse: it costs no disk) is left out by its size, unread,
// and said in a line; the others load as ever.
TEST_F(SoundBankTest, AFileFarLargerThanAnyRecipeIsLeftOutUnread) {
    const auto huge = _dir / "huge.sfx";
    std::ofstream(huge) << "sine freq=440 len=0.1\n";
    std::filesystem::resize_file(huge, 256u << 20);
    SoundBank bank(22050);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(bank.LoadDirectory(_dir.string()), 2);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(bank.Has("huge"));
    EXPECT_TRUE(bank.Has("beep"));
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("huge.sfx left out: 268435456 bytes"), std::string::npos) << said;
}

TEST_F(SoundBankTest, MissingFolderLoadsNothing) {
    SoundBank bank(22050);
    EXPECT_EQ(bank.LoadDirectory((_dir / "nowhere").string()), 0);
    EXPECT_TRUE(bank.Names().empty());
}

// The build runs the check over every recipe; a wrong one fails it with the file and the line.
TEST_F(SoundBankTest, TheBuildsCheckNamesTheFileAndLineOfEveryWrongRecipe) {
    // The fault is on the third line, after a comment and a good layer, so the check must count
    // every line of the file.
    Write("long.sfx", "# a tune\nsine freq=440 len=0.2\nsine notes=C4:1000 beat=10\n");
    Write("quiet.sfx", "sine gain=0\n");
    const std::string files[] = {(_dir / "beep.sfx").string(), (_dir / "long.sfx").string(),
                                 (_dir / "broken.sfx").string(), (_dir / "quiet.sfx").string()};
    std::string command = FARM_SOUNDCHECK;
    for (const std::string& f : files) command += " " + f;
    // popen reads only standard output, so standard error is joined to it to catch the messages
    // wherever they are printed.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string said;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) said += buffer;
    // pclose waits for the program to end and returns its wait status, from which the macro takes
    // the exit code. The output is read to its end first, so the program is never cut off while it
    // writes.
    const int status = WEXITSTATUS(pclose(pipe));
    EXPECT_EQ(status, 1);
    // One line for each wrong file in the order given, and none for the good one. The tune's 1000
    // beats of 10 s span 10000 s, of which the note is held for 8500, and the release adds 0.05.
    EXPECT_EQ(said, files[1] + ":3: the clip would last 8500.05 s; a clip lasts at most 10 s\n" + files[2] +
                        ":1: unknown waveform 'kazoo'\n" + files[3] + ":1: the recipe is silent\n");

    FILE* good = popen((std::string(FARM_SOUNDCHECK) + " " + files[0] + " 2>&1").c_str(), "r");
    EXPECT_EQ(fgets(buffer, sizeof buffer, good), nullptr) << "a good recipe passes without a word";
    EXPECT_EQ(WEXITSTATUS(pclose(good)), 0);
}

// ---- loops: the music ----

std::map<std::string, std::string> ShippedLoops() {
    std::map<std::string, std::string> loops;
    for (const auto& file : std::filesystem::directory_iterator(kSoundsDir)) {
        if (file.path().extension() != ".music") continue;
        std::ifstream in(file.path());
        std::ostringstream text;
        text << in.rdbuf();
        loops[file.path().stem().string()] = text.str();
    }
    return loops;
}

int LargestStep(const std::vector<int16_t>& pcm) {
    int largest = 0;
    for (size_t i = 1; i < pcm.size(); ++i) largest = std::max(largest, std::abs(pcm[i] - pcm[i - 1]));
    return largest;
}

// In a loop times count beats: at tempo 120 a beat is half a second.
TEST(SoundLoopTest, ALoopLastsItsBeatsAndPlacesItsNotesInBeats) {
    const std::vector<int16_t> pcm =
        Synthesize("loop beats=8 tempo=120\nsine at=2 len=1 freq=440 release=0.05", kRate);
    ASSERT_EQ(pcm.size(), size_t(4 * kRate));
    EXPECT_EQ(Peak({pcm.begin(), pcm.begin() + kRate * 95 / 100}), 0) << "nothing before beat 2";
    EXPECT_NEAR(MeasuredFrequency(pcm, 1.1, 1.4), 440, 10);
    EXPECT_EQ(Peak({pcm.begin() + kRate * 16 / 10, pcm.end()}), 0) << "a beat long, and its release";

    // A tune's beats are the loop's beats; beat=0.5 counts them in halves.
    const std::vector<int16_t> tune =
        Synthesize("loop beats=4 tempo=60\ntriangle beat=0.5 legato=1 notes=-:2,C5:2,-:4", kRate);
    EXPECT_EQ(Peak({tune.begin(), tune.begin() + kRate * 95 / 100}), 0);
    EXPECT_NEAR(MeasuredFrequency(tune, 1.2, 1.8), 523.25, 10);
    EXPECT_EQ(Peak({tune.begin() + kRate * 22 / 10, tune.end()}), 0);
}

// A note that rings on past the end sounds on at the start: going round, the seam is as smooth
// as the rest, and the ends are not faded to silence.
TEST(SoundLoopTest, ANoteRingingPastTheEndGoesOnAtTheStartWithoutAClick) {
    const std::vector<int16_t> pcm =
        Synthesize("loop beats=4 tempo=60\nsine at=3 len=2 freq=220 attack=0.05 release=0.3", kRate);
    ASSERT_EQ(pcm.size(), size_t(4 * kRate));
    EXPECT_NEAR(MeasuredFrequency(pcm, 0.1, 0.9), 220, 5) << "the note's second second, at the start";
    EXPECT_EQ(Peak({pcm.begin() + kRate * 14 / 10, pcm.begin() + kRate * 29 / 10}), 0);
    EXPECT_GT(std::abs(pcm.front()) + std::abs(pcm.back()), 0);
    EXPECT_LE(std::abs(pcm.front() - pcm.back()), LargestStep(pcm));
}

TEST(SoundLoopTest, MadeAPieceAtATimeItIsTheSameAsMadeInOneGo) {
    const std::string recipe = ShippedLoops().at("title");
    ClipMaker maker(recipe, 22050);
    int pieces = 0;
    while (!maker.Make(SoundBank::kLoopWorkPerCall)) ++pieces;
    EXPECT_GT(pieces, 20);
    EXPECT_NEAR(maker.loopSeconds(), 48, 1e-9);
    EXPECT_EQ(maker.TakeClip(), Synthesize(recipe, 22050));
}

// A loop is made in blocks, the notes ringing on past its end folded onto its start first: it is
// the loop made whole in one buffer, as every loop was, within one step of the 16 bits (the
// shipped ones come out identical). Made in the web's small pieces, too.
TEST(SoundLoopTest, MadeInBlocksItIsTheLoopMadeInOneBuffer) {
    const auto shipped = ShippedLoops();
    struct Case {
        std::string name, recipe;
        int rate;
    };
    const std::vector<Case> cases = {
        {"title at the desktop's rate", shipped.at("title"), 44100},
        {"meadow", shipped.at("meadow"), 22050},
        {"kitchen", shipped.at("kitchen"), 22050},
        {"a release ringing over the seam, in a block's last samples",
         "loop beats=4 tempo=60\nsine at=3.9 len=0.05 freq=330 release=0.8\nsaw at=0.1 len=1 freq=110 "
         "gain=0.3",
         22050},
        {"a note three times the loop, going round and round over itself",
         "loop beats=2 tempo=120\nsaw at=1.5 len=6 freq=110 release=0.4 filter=lowpass cutoff=300 "
         "cutoffto=4000 q=3\ntriangle notes=C5:1,E5:1",
         22050},
        {"a note starting on the last sample, all of it past the end",
         "loop beats=2 tempo=60\nsine at=1.99999999 len=0.5 freq=440\nsine at=0 len=0.2 freq=660", 22050},
        {"noise, glides, vibrato, tremolo and scattered repeats",
         "loop beats=8 tempo=90\nnoise at=0.5 len=0.3 repeat=12 every=0.6 scatter=0.1 filter=bandpass "
         "cutoff=800 cutoffto=2400 q=2\nsquare freq=220 to=440 glide=lin len=2 vib=6 vibdepth=0.02 "
         "trem=5\nsine freq=880 to=440 len=3 at=4 release=2 jitter=0.1 repeat=3 every=1",
         22050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::vector<int16_t> blocks = Synthesize(c.recipe, c.rate, &error);
        const std::vector<int16_t> whole = SynthesizeInOneBuffer(c.recipe, c.rate);
        ASSERT_FALSE(whole.empty()) << error;
        ASSERT_EQ(blocks.size(), whole.size());
        int largest = 0;
        size_t differing = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            largest = std::max(largest, std::abs(blocks[i] - whole[i]));
            differing += blocks[i] != whole[i];
        }
        EXPECT_LE(largest, 1);
        if (shipped.count(c.name) || c.rate == 44100) {
            EXPECT_EQ(differing, 0u);
        }
        // Heard as it is made, round and round: the loop made whole, again and again.
        ClipMaker measuring(c.recipe, c.rate, LoopMaking::Measured);
        measuring.Make(SIZE_MAX);
        const std::unique_ptr<MeasuredLoop> measured = measuring.TakeMeasuredLoop();
        ASSERT_TRUE(measured);
        ASSERT_EQ(measured->frames(), blocks.size());
        LoopPlayer player(*measured);
        const size_t heard = blocks.size() * 5 / 2;
        size_t firstWrong = heard;
        for (size_t i = 0; i < heard && firstWrong == heard; ++i)
            if (player.Next() != blocks[i % blocks.size()]) firstWrong = i;
        EXPECT_EQ(firstWrong, heard) << "of " << blocks.size() << " a round";
        if (c.rate != 22050) continue;
        ClipMaker maker(c.recipe, c.rate);
        while (!maker.Make(SoundBank::kLoopWorkPerCall)) {
        }
        EXPECT_EQ(maker.TakeClip(), blocks) << "made in pieces";
    }
}

// Each loop plays 30 to 60 s before it repeats, at the level every clip is made to (by its mean),
// without a click where it goes round, and soft: little above 3 kHz, where a tone turns shrill.
TEST(SoundLoopTest, TheShippedLoopsAreLongEquallyLoudSeamlessAndSoft) {
    const auto loops = ShippedLoops();
    EXPECT_EQ(loops.size(), 3u);
    for (const auto& [name, recipe] : loops) {
        SCOPED_TRACE(name);
        constexpr int rate = 22050;
        std::string error;
        const std::vector<int16_t> pcm = Synthesize(recipe, rate, &error);
        ASSERT_FALSE(pcm.empty()) << error;
        const double seconds = double(pcm.size()) / rate;
        EXPECT_GE(seconds, 30);
        EXPECT_LE(seconds, 60);
        EXPECT_NEAR(MeanLoudness(pcm, rate), kSoundLoudness, 0.5);
        EXPECT_LE(Peak(pcm), int(std::lround(kSoundCeiling * 32767)) + 1);
        EXPECT_LE(std::abs(pcm.front() - pcm.back()), LargestStep(pcm) / 4) << "the seam";
        std::vector<double> whole(pcm.size());
        for (size_t i = 0; i < pcm.size(); ++i) whole[i] = pcm[i] / 32767.0;
        EXPECT_LT(Decibels(MeanPower(Above(pcm, rate, 3000, 2)) / MeanPower(whole)), -30);
    }
}

// A wrong loop is refused before anything is made, in one line that names its line.
TEST(SoundLoopTest, WrongLoopsAreRefusedInOneLine) {
    struct Case {
        std::string recipe;
        const char* says;
    };
    std::string manyNotes = "loop beats=256 tempo=300\nsine beat=0.1 notes=C5:1";
    for (int i = 0; i < 2100; ++i) manyNotes += ",D5:1";
    const Case cases[] = {
        {"sine\nloop beats=4 tempo=60", "line 2: the loop line comes before the first layer"},
        {"loop beats=4.5 tempo=60\nsine", "line 1: beats must be a whole number 1..256"},
        {"loop beats=4 tempo=500\nsine", "line 1: tempo must be between 20 and 300 beats a minute"},
        {"loop beats=4\nsine", "line 1: a loop needs beats=N and tempo=N"},
        {"loop beats=4 tempo=60 swing=1\nsine", "line 1: unknown setting 'swing'"},
        {"loop beats=256 tempo=60\nsine", "line 1: the loop would last 256 s; a loop lasts at most 60 s"},
        {"loop beats=4 tempo=60\n# a comment\nsine at=4",
         "line 3: a note starts at 4 s, after the loop's end at 4 s"},
        {"loop beats=4 tempo=60\nsine at=200", "line 2: at must be between 0 and 60"},
        {"  sine freq=440", "line 1: an indented line continues a layer, and none is above"},
        {"loop beats=4 tempo=60\n", "line 1: the recipe has no layer"},
        {manyNotes, "line 2: more than 2048 notes"},
        {"loop beats=120 tempo=120\nsine len=100 repeat=200 every=0.25",
         "line 2: more than 480 s of notes in all"},
        {"loop beats=4 tempo=60\nsine gain=0", "line 2: the recipe is silent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe.substr(0, 60));
        std::string error;
        EXPECT_TRUE(Synthesize(c.recipe, 8000, &error).empty());
        EXPECT_EQ(error, c.says);
    }
    // A one-shot keeps its own limits.
    EXPECT_TRUE(Synthesize("sine at=8 len=5", 8000).empty());
}

// Recipes garbled at random, as a damaged file or a slip of the keyboard would: each is made or
// refused in one line, never a crash, never more than the limits' work.
TEST(SoundLoopTest, GarbledLoopsAreMadeOrRefusedInOneLine) {
    const std::string base =
        "loop beats=16 tempo=96\n"
        "triangle legato=0.9 attack=0.02 release=0.2 filter=lowpass cutoff=1800\n"
        "  notes=E5:1,G5:1,A5:2 notes=G5:1,E5:1,D5:2\n"
        "sine beat=2 gain=0.5 notes=C3:1,G2:1,A2:1,E3:1\n"
        "sine at=8 len=4 freq=261.63 release=1 repeat=2 every=4\n";
    const std::string alphabet = "0123456789.=:,-# \n\tabcdefgloopbeatstemponotesCDEFGAB";
    uint32_t state = 12345;
    const auto next = [&] { return state = state * 1664525u + 1013904223u, state >> 8; };
    int made = 0, refused = 0;
    for (int round = 0; round < 400; ++round) {
        std::string recipe = base;
        for (int edit = int(next() % 4) + 1; edit > 0; --edit) {
            const size_t at = next() % recipe.size();
            const std::string letter(1, alphabet[next() % alphabet.size()]);
            const std::string before = recipe.substr(0, at);
            switch (next() % 3) {
                case 0:
                    recipe = before + letter + recipe.substr(at + 1);
                    break;
                case 1:
                    recipe = before + letter + recipe.substr(at);
                    break;
                default:
                    recipe = before + recipe.substr(std::min(recipe.size(), at + 1 + next() % 6));
                    break;
            }
            if (recipe.empty()) recipe.push_back('x');
        }
        std::string error;
        const std::vector<int16_t> pcm = Synthesize(recipe, 8000, &error);
        if (!pcm.empty()) {
            ++made;
            EXPECT_TRUE(error.empty()) << recipe;
        } else {
            ++refused;
            EXPECT_FALSE(error.empty()) << recipe;
            EXPECT_EQ(error.find('\n'), std::string::npos) << recipe;
        }
    }
    EXPECT_GT(made, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(SoundBankTest, LoopsAreMadeOffTheCallersWayAndAWrongOneIsSaidOnce) {
    const std::string tune = "loop beats=4 tempo=120\ntriangle notes=C5:1,E5:1,G5:2";
    Write("tune.music", tune);
    Write("flat.music", "sine freq=440");
    Write("bad.music", "loop beats=x tempo=60\nsine");
    SoundBank bank(22050);
    EXPECT_EQ(bank.LoadDirectory(_dir.string()), 5);
    EXPECT_TRUE(bank.HasLoop("tune"));
    EXPECT_EQ(bank.LoopNames(), (std::vector<std::string>{"bad", "flat", "tune"}));
    EXPECT_EQ(bank.Names(), (std::vector<std::string>{"beep", "broken"})) << "music is no effect";

    const auto wait = [&](const std::string& name) {
        const std::vector<int16_t>* pcm = nullptr;
        for (int i = 0; i < 5000 && !pcm && !bank.LoopMade(name); ++i) {
            pcm = bank.LoopPcm(name);
            if (!pcm) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pcm;
    };
    const std::vector<int16_t>* made = wait("tune");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(*made, Synthesize(tune, 22050));
    EXPECT_EQ(bank.LoopPcm("tune"), made) << "kept";

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(wait("flat"), nullptr);
    EXPECT_EQ(wait("bad"), nullptr);
    EXPECT_EQ(bank.LoopPcm("missing"), nullptr);
    EXPECT_EQ(bank.LoopPcm("missing"), nullptr);
    EXPECT_EQ(
        ::testing::internal::GetCapturedStderr(),
        "farm: music flat cannot be made: it is no loop: its first line must be 'loop beats=N tempo=N'\n"
        "farm: music bad cannot be made: line 1: 'x' is not a number\n"
        "farm: no music missing\n");
}

// The player lets a loop go once the music has moved on: its samples are freed, asked for again
// it is made again, the same; a loop let go while it is being made stops being made; a wrong
// loop let go stays known as wrong and is not said again.
TEST_F(SoundBankTest, ALoopLetGoIsFreedAndMadeAgainWhenAskedFor) {
    const std::string tune = "loop beats=4 tempo=120\ntriangle notes=C5:1,E5:1,G5:2";
    Write("tune.music", tune);
    Write("long.music", ShippedLoops().at("meadow"));
    Write("bad.music", "loop beats=x tempo=60\nsine");
    SoundBank bank(44100);
    bank.LoadDirectory(_dir.string());
    const auto wait = [&](const std::string& name) {
        const std::vector<int16_t>* pcm = nullptr;
        for (int i = 0; i < 5000 && !pcm && !bank.LoopMade(name); ++i) {
            pcm = bank.LoopPcm(name);
            if (!pcm) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pcm;
    };
    ASSERT_NE(wait("tune"), nullptr);
    EXPECT_EQ(bank.LoopsHeld(), 1u);
    bank.ReleaseLoop("tune");
    EXPECT_EQ(bank.LoopsHeld(), 0u);
    EXPECT_FALSE(bank.LoopMade("tune"));
    const std::vector<int16_t>* again = wait("tune");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(*again, Synthesize(tune, 44100));

    // A minute of music let go as soon as it is asked for: its thread gives up within a piece.
    EXPECT_EQ(bank.LoopPcm("long"), nullptr);
    bank.ReleaseLoop("long");
    EXPECT_FALSE(bank.LoopMade("long"));
    for (int i = 0; i < 5000 && bank.LoopsHeld() > 1; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        bank.LoopPcm("tune");
    }
    EXPECT_EQ(bank.LoopsHeld(), 1u) << "the tune alone";

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(wait("bad"), nullptr);
    bank.ReleaseLoop("bad");
    EXPECT_TRUE(bank.LoopMade("bad"));
    EXPECT_EQ(bank.LoopPcm("bad"), nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "farm: music bad cannot be made: line 1: 'x' is not a number\n");
}

TEST(SoundBankShippedTest, ShippedFolderPlaysEveryRecipe) {
    SoundBank bank(kRate);
    // Without this, an empty or missing folder would pass, as the loop would have nothing to
    // check.
    ASSERT_GT(bank.LoadDirectory(kSoundsDir.string()), 0);
    for (const std::string& name : bank.Names()) EXPECT_NE(bank.Pcm(name), nullptr) << name;
}

}  // namespace
}  // namespace farm
