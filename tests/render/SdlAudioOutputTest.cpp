#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <thread>

#include "SdlAudioOutput.h"
#include "SoundBank.h"

namespace farm {
namespace {

// Clips long enough to outlast any test, so voices are still sounding when looked at.
class SdlAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    // The environment belongs to the whole process, so a driver name set inside a test must not
    // leak out.
    void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    SdlAudioOutput::ClipLookup Clips() {
        // The lookup holds this and returns pointers into _clips, so the fixture must outlive the
        // output; a local in the test body does end first.
        return [this](const std::string& name) -> const std::vector<int16_t>* {
            auto it = _clips.find(name);
            return it == _clips.end() ? nullptr : &it->second;
        };
    }
    std::map<std::string, std::vector<int16_t>> _clips{
        {"moo", std::vector<int16_t>(SdlAudioOutput::kSampleRate * 60, 1000)},
    };
};

TEST_F(SdlAudioOutputTest, PlaysKnownClipsPerSourceAndStopsThem) {
    SdlAudioOutput out(Clips());
    ASSERT_TRUE(out.HasDevice());
    out.Play("moo", 1, 1);
    out.Play("moo", 1, 1);
    out.Play("moo", 2, 1);
    out.Play("no_such_clip", 1, 1);
    // Two voices for source 1 and one for source 2; the unknown clip adds none.
    EXPECT_EQ(out.VoiceCount(), 3u);
    out.Stop(1);
    // Stop(1) ends both voices of source 1: 3 - 2 = 1.
    EXPECT_EQ(out.VoiceCount(), 1u);
    out.SetMuted(true);
    out.Play("moo", 2, 1);
    // A muted output still takes new voices: 1 + 1 = 2.
    EXPECT_EQ(out.VoiceCount(), 2u);
}

TEST_F(SdlAudioOutputTest, WithoutADeviceTheGameGoesOnSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    SdlAudioOutput out(Clips());
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(out.HasDevice());
    out.Play("moo", 1, 1);
    out.Stop(1);
    out.SetMuted(true);
    EXPECT_EQ(out.VoiceCount(), 0u);
}

// Through ALSA on a machine without a sound card (as test machines are), ALSA's own
// complaints stay unsaid: one line, the game's.
TEST_F(SdlAudioOutputTest, WithoutASoundCardOneLineOfOursSaysSo) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    std::string said;
    {
        SdlAudioOutput out(Clips());
        said = testing::internal::GetCapturedStderr();
        if (out.HasDevice()) GTEST_SKIP() << "this machine has a sound device";
    }
    EXPECT_EQ(said.rfind("farm: no sound", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(SdlAudioOutputTest, UnpluggedDeviceGoesSilentAndANewOneIsTakenUp) {
    SdlAudioOutput out(Clips());
    ASSERT_TRUE(out.HasDevice());
    out.Play("moo", 1, 1);
    SDL_Event removed{};
    removed.type = SDL_AUDIODEVICEREMOVED;
    // A removal names the opened device by its id.
    removed.adevice.which = out.deviceId();
    testing::internal::CaptureStderr();
    out.HandleEvent(removed);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(out.HasDevice());
    EXPECT_EQ(out.VoiceCount(), 0u);
    out.Play("moo", 1, 1);
    EXPECT_EQ(out.VoiceCount(), 0u);

    SDL_Event added{};
    added.type = SDL_AUDIODEVICEADDED;
    out.HandleEvent(added);
    EXPECT_TRUE(out.HasDevice());
    out.Play("moo", 1, 1);
    EXPECT_EQ(out.VoiceCount(), 1u);
}

// The desktop makes a loop on a thread: asked for before it is made, it starts at the first
// frame after (Update), and asked for again it goes on rather than starting over.
TEST_F(SdlAudioOutputTest, ALoopAskedForBeforeItIsMadeStartsOnceItIs) {
    bool made = false;
    SoundBank bank(SdlAudioOutput::kSampleRate);
    bank.AddLoop("tune", "loop beats=8 tempo=120\nsine notes=A4:4,C5:4");
    while (!bank.LoopToPlay("tune")) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    SdlAudioOutput out(Clips(), [&](const std::string& name) -> const MeasuredLoop* {
        return made ? bank.LoopToPlay(name) : nullptr;
    });
    ASSERT_TRUE(out.HasDevice());
    out.PlayLoop("tune", 0.25f, 0.5);
    out.Update();
    EXPECT_FALSE(out.LoopSounding());
    made = true;
    testing::internal::CaptureStderr();  // "no music no_such_loop"
    out.Update();
    EXPECT_TRUE(out.LoopSounding());
    out.PlayLoop("tune", 0.5f, 0.5);
    EXPECT_TRUE(out.LoopSounding());
    out.StopLoop(0);
    EXPECT_FALSE(out.LoopSounding());
    out.PlayLoop("no_such_loop", 1, 0);
    out.Update();
    EXPECT_FALSE(out.LoopSounding());
    testing::internal::GetCapturedStderr();
}

// The desktop's music and its bank as the runner wires them: a loop's samples (a minute, some
// megabytes) are let go once the music has moved on and the loop has faded out, never while it
// is still heard; a loop asked for and then not wanted before it was made is given up.
TEST_F(SdlAudioOutputTest, ALoopIsLetGoOnceItHasFadedOutAndNotBefore) {
    SoundBank bank(SdlAudioOutput::kSampleRate);
    bank.AddLoop("menu", "loop beats=8 tempo=120\ntriangle notes=C5:2,E5:2,G5:4");
    bank.AddLoop("game", "loop beats=8 tempo=120\nsine notes=A4:4,C5:4");
    bank.AddLoop("other", "loop beats=8 tempo=120\nsaw notes=G3:8");
    std::vector<std::string> released;
    SdlAudioOutput out(
        Clips(), [&](const std::string& name) { return bank.LoopToPlay(name); },
        [&](const std::string& name) {
            released.push_back(name);
            bank.ReleaseLoop(name);
        });
    ASSERT_TRUE(out.HasDevice());
    const auto until = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            out.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    out.PlayLoop("menu", 1, 0.1);
    ASSERT_TRUE(until([&] { return out.LoopSounding(); }));

    out.PlayLoop("game", 1, 0.3);  // the menu plays on until the game's loop is made, then fades
    ASSERT_TRUE(until([&] { return bank.LoopMade("game") && bank.LoopsHeld() == 2; }));
    out.Update();
    EXPECT_TRUE(released.empty()) << "the menu's loop is still fading out";
    EXPECT_TRUE(until([&] { return !released.empty(); }));
    EXPECT_EQ(released, std::vector<std::string>{"menu"});
    EXPECT_EQ(bank.LoopsHeld(), 1u);
    EXPECT_TRUE(out.LoopSounding()) << "the game's";

    // Asked for, then not wanted before it is made: the making is given up, the game's plays on.
    out.PlayLoop("other", 1, 0.3);
    out.PlayLoop("game", 1, 0.3);
    out.Update();
    EXPECT_EQ(released, (std::vector<std::string>{"menu", "other"}));
    EXPECT_TRUE(out.LoopSounding());

    out.StopLoop(0);
    EXPECT_EQ(released, (std::vector<std::string>{"menu", "other", "game"})) << "cut at once";
    EXPECT_TRUE(until([&] { return bank.LoopsHeld() == 0; }));
}

// Without a device nothing plays the fades: the music changes at once, and what is not heard is
// let go at once.
TEST_F(SdlAudioOutputTest, WithoutADeviceTheLoopThatIsNotHeardIsLetGoAtOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SoundBank bank(SdlAudioOutput::kSampleRate);
    bank.AddLoop("menu", "loop beats=8 tempo=120\ntriangle notes=C5:2,E5:2,G5:4");
    bank.AddLoop("game", "loop beats=8 tempo=120\nsine notes=A4:4,C5:4");
    for (const char* name : {"menu", "game"})
        while (!bank.LoopToPlay(name)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::vector<std::string> released;
    testing::internal::CaptureStderr();
    SdlAudioOutput out(
        Clips(), [&](const std::string& name) { return bank.LoopToPlay(name); },
        [&](const std::string& name) { released.push_back(name); });
    testing::internal::GetCapturedStderr();
    ASSERT_FALSE(out.HasDevice());
    out.PlayLoop("menu", 1, 0.5);
    out.PlayLoop("game", 1, 0.5);
    EXPECT_TRUE(out.LoopSounding());
    out.Update();
    EXPECT_EQ(released, std::vector<std::string>{"menu"});
}

}  // namespace
}  // namespace farm
