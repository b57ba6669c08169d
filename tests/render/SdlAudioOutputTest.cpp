#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "SdlAudioOutput.h"

namespace farm {
namespace {

// Clips long enough to outlast any test, so voices are still sounding when looked at.
class SdlAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    SdlAudioOutput::ClipLookup Clips() {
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
    EXPECT_EQ(out.VoiceCount(), 3u);
    out.Stop(1);
    EXPECT_EQ(out.VoiceCount(), 1u);
    out.SetMuted(true);
    out.Play("moo", 2, 1);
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
    const std::vector<int16_t> tune(SdlAudioOutput::kSampleRate * 30, 500);
    SdlAudioOutput out(Clips(), [&](const std::string& name) -> const std::vector<int16_t>* {
        return name == "tune" && made ? &tune : nullptr;
    });
    ASSERT_TRUE(out.HasDevice());
    out.PlayLoop("tune", 0.25f, 0.5);
    out.Update();
    EXPECT_FALSE(out.LoopSounding());
    made = true;
    out.Update();
    EXPECT_TRUE(out.LoopSounding());
    out.PlayLoop("tune", 0.5f, 0.5);
    EXPECT_TRUE(out.LoopSounding());
    out.StopLoop(0);
    EXPECT_FALSE(out.LoopSounding());
    out.PlayLoop("no_such_loop", 1, 0);
    out.Update();
    EXPECT_FALSE(out.LoopSounding());
}

}  // namespace
}  // namespace farm
