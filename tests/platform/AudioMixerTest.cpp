/*
 * Plays clips of one repeated sample value and reads the mixed output, so each sum shows which
 * voices are sounding. Play adds a voice under a source number, Mix moves all voices on by the
 * frames asked for, and Stop removes the voices of one source. Each test has its own mixer, and
 * its Mix calls continue where the last one stopped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AudioMixer.h"

namespace farm {
namespace {

std::vector<int16_t> Constant(int16_t value, size_t length) {
    return std::vector<int16_t>(length, value);
}

std::vector<int16_t> Mix(AudioMixer& mixer, int frames) {
    // Filled with -1 so that silence must really be written as zeros and not just left in the
    // buffer.
    std::vector<int16_t> out(frames, -1);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixerTest, OneShotsOnOneSourceSoundTogetherEachToItsOwnEnd) {
    AudioMixer mixer;
    const auto longClip = Constant(1000, 6), shortClip = Constant(200, 2);
    mixer.Play(longClip, 1, 1);
    mixer.Play(shortClip, 1, 1);
    // The short clip ends after two samples, 1000 + 200 and then 1000 alone. The long one has two
    // samples left for the next call.
    EXPECT_EQ(Mix(mixer, 4), (std::vector<int16_t>{1200, 1200, 1000, 1000}));
    EXPECT_EQ(mixer.VoiceCount(1), 1u);
    EXPECT_EQ(Mix(mixer, 4), (std::vector<int16_t>{1000, 1000, 0, 0}));
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(AudioMixerTest, StopCutsOneSourceAndLeavesTheOthers) {
    AudioMixer mixer;
    const auto a = Constant(1000, 100), b = Constant(30, 100);
    mixer.Play(a, 1, 1);
    mixer.Play(a, 1, 1);
    mixer.Play(b, 2, 1);
    Mix(mixer, 10);
    mixer.Stop(1);
    EXPECT_EQ(mixer.VoiceCount(1), 0u);
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t>{30, 30}));
}

TEST(AudioMixerTest, VolumeScalesAndLoudOverlapsSaturateInsteadOfWrapping) {
    AudioMixer mixer;
    const auto loud = Constant(30000, 4), negative = Constant(-30000, 4);
    mixer.Play(loud, 1, 0.5f);
    EXPECT_EQ(Mix(mixer, 1)[0], 15000);
    mixer.Play(loud, 1, 1);
    mixer.Play(loud, 1, 1);
    // The half-volume voice is still playing, so the sum is 15000 + 30000 + 30000 = 75000, far
    // above what 16 bits can hold.
    EXPECT_EQ(Mix(mixer, 1)[0], INT16_MAX);
    mixer.Stop(1);
    mixer.Play(negative, 1, 1);
    mixer.Play(negative, 1, 2);  // more than full volume is full volume
    EXPECT_EQ(Mix(mixer, 1)[0], INT16_MIN);
}

TEST(AudioMixerTest, MutedItIsSilentWhileClipsRunOn) {
    AudioMixer mixer;
    const auto clip = Constant(500, 6);
    mixer.Play(clip, 1, 1);
    mixer.SetMuted(true);
    // Four of the six samples pass unheard, which leaves two to sound after unmuting.
    EXPECT_EQ(Mix(mixer, 4), (std::vector<int16_t>{0, 0, 0, 0}));
    mixer.SetMuted(false);
    // Back where the clip would be had it sounded all along, not at its start.
    EXPECT_EQ(Mix(mixer, 4), (std::vector<int16_t>{500, 500, 0, 0}));
}

TEST(AudioMixerTest, EndlessTappingKeepsOnlyTheNewestVoices) {
    AudioMixer mixer;
    const auto first = Constant(7, 10), later = Constant(1, 10);
    mixer.Play(first, 1, 1);
    // One voice more than the limit, so the oldest has to go. Each later voice adds 1 to the sum;
    // had the first stayed in place of one of them, the result would be 6 higher.
    for (size_t i = 0; i < AudioMixer::kMaxVoices; ++i) mixer.Play(later, 1, 1);
    EXPECT_EQ(mixer.VoiceCount(), AudioMixer::kMaxVoices);
    EXPECT_EQ(Mix(mixer, 1)[0], static_cast<int16_t>(AudioMixer::kMaxVoices));
}

TEST(AudioMixerTest, EmptyClipIsNoVoice) {
    AudioMixer mixer;
    const std::vector<int16_t> empty;
    mixer.Play(empty, 1, 1);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

}  // namespace
}  // namespace farm
