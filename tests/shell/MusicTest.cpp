#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "AppFixture.h"
#include "AppSettings.h"
#include "HeardAudio.h"
#include "SoundSynth.h"
#include "TourRunner.h"

namespace farm::testing {
namespace {

constexpr double kHeardMusic = kSoundLoudness + GameManager::kMusicDecibels;

// The app with a speaker: every frame's sound is heard as the frame is played.
class MusicTest : public AppFixture {
protected:
    void StartHeard(const std::string& scene = {}) {
        _audio = &_heard;
        StartApp(scene);
    }
    void TearDown() override {
        if (_audio) engine().SetAudioOutput(nullptr);
    }
    void Listen(double seconds) {
        for (double t = 0; t < seconds - kFrame / 2; t += kFrame) {
            Frame();
            _heard.Hear(kFrame);
        }
    }
    void TapRabbit() {
        const Vec2 at = engine().activeScene().FindObject("MenuRabbit")->position().xy();
        _finger.Down(engine(), at);
        Frame();
        _heard.Hear(kFrame);
        _finger.Up(engine());
        Frame();
        _heard.Hear(kFrame);
    }
    // The loudness of the music alone, as heard, over a stretch.
    double MusicLevel(double from, double to) {
        return MeanLoudness(_heard.HeardMusic(from, to), HeardAudio::kRate);
    }

    HeardAudio _heard;
};

// Music alone against an effect alone, both as the speaker hears them: the effects are levelled
// by their loudest tenth of a second, the music by its mean over a whole time round.
TEST_F(MusicTest, TheMusicSitsTwelveDecibelsUnderTheEffects) {
    StartHeard();
    Listen(kFrame);
    EXPECT_EQ(TimeOf("music", "title"), kFrame);
    const double fadeIn = GameManager::kMusicFadeInSeconds + 0.5;
    ASSERT_NE(_heard.bank().LoopPcm("title"), nullptr);
    const double loop = double(_heard.bank().LoopPcm("title")->size()) / HeardAudio::kRate;
    Listen(fadeIn + loop - kFrame);
    const double music = MeanLoudness(_heard.Heard(fadeIn, fadeIn + loop), HeardAudio::kRate);
    EXPECT_NEAR(music, kHeardMusic, 0.5);

    gm().SetMusicEnabled(false);
    Listen(1);
    const double before = _heard.seconds();
    TapUi("StartButton");
    _heard.Hear(2 * kFrame);
    Listen(1);
    ASSERT_GT(Count("sfx", "click"), 0u);
    const double effect = ClipLoudness(_heard.Heard(before, _heard.seconds()), HeardAudio::kRate);
    std::printf("music alone %.1f dBFS, the click alone %.1f dBFS: %.1f dB under\n", music, effect,
                effect - music);
    EXPECT_NEAR(effect - music, -GameManager::kMusicDecibels, 1.5);
}

// Two runs of the menu, the same to the frame but for a tap on the rabbit in one: the music of
// that one steps back while the rabbit's cry sounds and comes back after it.
TEST_F(MusicTest, TheMusicStepsBackWhileAnEffectSoundsAndComesBackAfter) {
    HeardAudio untouched;
    {
        RunnerOptions options;
        options.headless = true;
        options.fps = kFps;
        AppSession alone(options);
        alone.engine().SetAudioOutput(&untouched);
        alone.Start("Menu");
        alone.Frame();
        for (int i = 0; i < 5 * kFps; ++i) {
            alone.Frame();
            untouched.Hear(kFrame);
        }
        alone.engine().SetAudioOutput(nullptr);
    }
    StartHeard("Menu");
    Listen(3 - 2 * kFrame);
    const double tapAt = _heard.seconds();
    TapRabbit();
    ASSERT_GT(Count("sfx", "kaget"), 0u);
    const std::vector<int16_t>* cry = _heard.bank().Pcm("kaget");
    ASSERT_NE(cry, nullptr);
    const double cryEnds = tapAt + double(cry->size()) / HeardAudio::kRate;
    Listen(5 - _heard.seconds());

    const auto level = [](const std::vector<int16_t>& pcm) { return MeanLoudness(pcm, HeardAudio::kRate); };
    const double under =
        level(_heard.HeardMusic(tapAt + 0.15, cryEnds)) - level(untouched.HeardMusic(tapAt + 0.15, cryEnds));
    std::printf("the music under the cry: %+.1f dB\n", under);
    EXPECT_NEAR(under, AudioMixer::kDuckDecibels, 1.0) << "while the cry sounds";
    const double after =
        level(_heard.HeardMusic(cryEnds + 1.2, 5)) - level(untouched.HeardMusic(cryEnds + 1.2, 5));
    EXPECT_NEAR(after, 0, 0.3) << "a second after it";
}

// Out of the menu into a game: the menu's loop fades out under the cut-in, the game's fades in
// once its scene is there.
TEST_F(MusicTest, AtASceneChangeOneLoopFadesOutAndTheNextFadesIn) {
    StartHeard("Menu");
    Listen(4);
    const size_t mark = engine().events().Mark();
    const double tapAt = _heard.seconds();
    TapUi("Play MiniGame9");
    _heard.Hear(2 * kFrame);
    Listen(5);
    const double loadedAt = TimeOf("scene", "MiniGame9", mark) - engine().time() + _heard.seconds();
    EXPECT_GE(TimeOf("music-stop", "BGM", mark), 0);
    EXPECT_NEAR(TimeOf("music", "meadow", mark), TimeOf("scene", "MiniGame9", mark), 2 * kFrame);

    const double playing = MusicLevel(tapAt - 2, tapAt);
    std::printf(
        "the menu's music %.1f dBFS; the last 0.15 s before the load %.1f; the first 0.2 s after %.1f; "
        "from %.1f s after %.1f\n",
        playing, MusicLevel(loadedAt - 0.15, loadedAt), MusicLevel(loadedAt, loadedAt + 0.2),
        GameManager::kMusicFadeInSeconds,
        MusicLevel(loadedAt + GameManager::kMusicFadeInSeconds, loadedAt + 4));
    EXPECT_NEAR(playing, kHeardMusic, 3);
    EXPECT_LT(MusicLevel(loadedAt - 0.15, loadedAt), playing - 20) << "faded out under the cut-in";
    EXPECT_LT(MusicLevel(loadedAt, loadedAt + 0.2), playing - 12) << "the next one starts softly";
    EXPECT_NEAR(MusicLevel(loadedAt + GameManager::kMusicFadeInSeconds, loadedAt + 4), kHeardMusic, 3)
        << "and comes up to the music's level";
}

TEST_F(MusicTest, SwitchedOffItFallsSilentAndOnAgainItStartsFromTheTop) {
    StartHeard("Menu");
    Listen(3);
    size_t mark = engine().events().Mark();
    gm().SetMusicVolume(AppSettings{}.musicVolume / 200.0f);  // half the grown-ups' default
    Listen(3);
    EXPECT_NEAR(MusicLevel(3.5, 6) - MusicLevel(0.5, 3), -6, 2.5) << "half the volume";

    gm().SetMusicEnabled(false);
    EXPECT_EQ(Count("music-stop", "BGM", mark), 1u);
    Listen(1);
    const std::vector<int16_t> off = _heard.Heard(6 + GameManager::kMusicSwitchOffSeconds + 0.05, 7);
    EXPECT_TRUE(std::all_of(off.begin(), off.end(), [](int16_t s) { return s == 0; }));
    // Off, it stays off across scene changes.
    TapUi("Play MiniGame9");
    Listen(2);
    EXPECT_EQ(sceneName(), "MiniGame9");
    EXPECT_EQ(Count("music", "meadow", mark), 0u);

    mark = engine().events().Mark();
    gm().SetMusicEnabled(true);
    EXPECT_EQ(Count("music", "meadow", mark), 1u);
    Listen(3);
    EXPECT_NEAR(MusicLevel(_heard.seconds() - 1, _heard.seconds()), kHeardMusic - 6, 4)
        << "at the volume chosen";
}

// Every scene the tour visits has its music on from the moment it is loaded: the trace names the
// loop each time it changes. Started without music, nothing plays at all.
TEST(MusicTourTest, EverySceneOfTheTourHasItsLoopAndWithoutMusicNoneHas) {
    for (const bool music : {true, false}) {
        SCOPED_TRACE(music ? "with music" : "--no-music");
        const ParsedCommandLine parsed =
            ParseCommandLine(music ? std::vector<std::string>{"--headless", "--tour"}
                                   : std::vector<std::string>{"--headless", "--tour", "--no-music"});
        ASSERT_TRUE(parsed.options) << parsed.error;
        AppSession session(*parsed.options);
        std::vector<LoggedEvent> events;
        session.engine().events().SetPrinter([&](const LoggedEvent& e) { events.push_back(e); });
        std::FILE* quiet = std::tmpfile();
        ASSERT_EQ(TourRunner(session, quiet).Run(), 0);
        std::fclose(quiet);

        const SceneList& scenes = session.engine().sceneList();
        std::string playing;
        std::set<std::string> heard, visited;
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i].kind == "music") playing = events[i].text, heard.insert(playing);
            if (events[i].kind == "music-stop") playing.clear();
            if (events[i].kind != "scene") continue;
            visited.insert(events[i].text);
            if (events[i].time + 0.02 > events.back().time) continue;  // the tour ended on this load
            // What plays a tick after the load.
            std::string then = playing;
            for (size_t j = i + 1; j < events.size() && events[j].time <= events[i].time + 0.02; ++j) {
                if (events[j].kind == "music") then = events[j].text;
                if (events[j].kind == "music-stop") then.clear();
            }
            const std::string wanted = music ? scenes.at(scenes.IndexOf(events[i].text)).music : "";
            EXPECT_EQ(then, wanted) << "in " << events[i].text << " at " << events[i].time;
        }
        EXPECT_GT(visited.size(), 15u);
        const std::set<std::string> loops =
            music ? std::set<std::string>{"title", "meadow", "kitchen"} : std::set<std::string>{};
        EXPECT_EQ(heard, loops);
    }
}

}  // namespace
}  // namespace farm::testing
