/*
 * Clips with easily recognised sample values are played through an AudioMixer, and the mixed
 * samples are compared with sums worked out by hand. One-shot clips belong to a numbered source
 * and are stopped by it, while loops form a separate strand with fades, ducking and a volume of
 * their own. Each mixing call moves the playing voices on, so the order and length of the calls
 * decide what the next one returns. The last test runs two mixers side by side, one fed whole
 * loops and one fed measured loops, and requires identical output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "AudioMixer.h"
#include "SoundSynth.h"

namespace farm {
namespace {

// A flat clip makes every mixed sample a plain sum of levels, so the voices sounding can be read
// off the result.
std::vector<int16_t> Constant(int16_t value, size_t length) {
    return std::vector<int16_t>(length, value);
}

std::vector<int16_t> Mix(AudioMixer& mixer, int frames) {
    // The buffer starts at -1 so that a frame the mixer failed to write can't pass for silence,
    // which must be written as 0.
    std::vector<int16_t> out(frames, -1);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixerTest, OneShotsOnOneSourceSoundTogetherEachToItsOwnEnd) {
    AudioMixer mixer;
    const auto longClip = Constant(1000, 6), shortClip = Constant(200, 2);
    mixer.Play(longClip, 1, 1);
    mixer.Play(shortClip, 1, 1);
    // Both voices sound for two frames, 1000 + 200, then the short clip is over. Four of the long
    // clip's six samples are used here, which leaves two for the next call.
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
    // Both voices of source 1 go at once, so the level falls from 2030 to the 30 of source 2.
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
    // The half-volume voice is still sounding, so the sum is 15000 + 30000 + 30000 = 75000, which
    // must be held at 32767. Cut to 16 bits instead, it would wrap to some unrelated value.
    EXPECT_EQ(Mix(mixer, 1)[0], INT16_MAX);
    // The loud clips still have samples left and would cancel the negative ones, so they are
    // stopped first.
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
    // Four of the six samples pass unheard, which is why only two are left after unmuting.
    EXPECT_EQ(Mix(mixer, 4), (std::vector<int16_t>{0, 0, 0, 0}));
    mixer.SetMuted(false);
    // Back where the clip would be had it sounded all along, not at its start.
    EXPECT_EQ(Mix(mixer, 4), (std::vector<int16_t>{500, 500, 0, 0}));
}

TEST(AudioMixerTest, EndlessTappingKeepsOnlyTheNewestVoices) {
    AudioMixer mixer;
    const auto first = Constant(7, 10), later = Constant(1, 10);
    mixer.Play(first, 1, 1);
    // One voice more than the limit is started, so the oldest has to give way. With each later
    // clip adding 1, the sum equals the voice count; if the first clip had survived, its 7 would
    // push the sum higher.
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

// ---- the music ----

constexpr int kLoopRate = 1000;  // a sample a millisecond, so that times read as counts

TEST(AudioMixerLoopTest, ALoopGoesRoundAndRoundUntilStopped) {
    AudioMixer mixer(kLoopRate);
    const std::vector<int16_t> loop = {10, 20, 30};
    // A fade of 0 gives full level from the first sample. Seven frames over three samples end on
    // 10, so the next call has to begin at 20, even though the same loop is requested again in
    // between.
    mixer.PlayLoop(loop, 1, 0);
    EXPECT_EQ(Mix(mixer, 7), (std::vector<int16_t>{10, 20, 30, 10, 20, 30, 10}));
    mixer.PlayLoop(loop, 1, 0);  // asked again, it goes on where it is
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t>{20, 30}));
    mixer.StopLoop(0);
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(mixer.LoopVoiceCount(), 0u);
}

TEST(AudioMixerLoopTest, ANewLoopFadesInAsTheOldOneFadesOut) {
    AudioMixer mixer(kLoopRate);
    const auto first = Constant(1000, 50), second = Constant(3000, 70);
    // At this rate 0.1 s is 100 samples, so index 49 is the middle of the fade and index 99 its
    // end. The loops are 50 and 70 samples long, so the fades must carry on across the point where
    // a loop starts over.
    mixer.PlayLoop(first, 1, 0.1);
    const auto rising = Mix(mixer, 100);
    EXPECT_NEAR(rising[49], 500, 15);
    EXPECT_EQ(rising[99], 1000);
    mixer.PlayLoop(second, 1, 0.1);
    const auto crossing = Mix(mixer, 100);
    EXPECT_NEAR(crossing[49], 500 + 1500, 30) << "half of each";
    EXPECT_EQ(crossing[99], 3000);
    // The mixer reports a loop by the address of the vector it was given, so the object itself is
    // compared and not its samples.
    EXPECT_EQ(mixer.loop(), &second);
    // One frame past the end of the fade is mixed before the faded voice is expected to be gone.
    Mix(mixer, 1);
    EXPECT_EQ(mixer.LoopVoiceCount(), 1u) << "the faded one is gone";
    mixer.StopLoop(0.2);
    const auto falling = Mix(mixer, 200);
    EXPECT_NEAR(falling[99], 1500, 30);
    EXPECT_EQ(falling[199], 0);
    EXPECT_EQ(mixer.loop(), nullptr);
}

// Under an effect the music steps back by kDuckDecibels within a tenth of a second, and comes
// back over a second or two after the effect; the effect itself is not touched.
TEST(AudioMixerLoopTest, TheMusicStepsBackWhileAnEffectSoundsAndComesBackAfter) {
    AudioMixer mixer(kLoopRate);
    const auto music = Constant(2000, 100), effect = Constant(1000, 500);
    mixer.PlayLoop(music, 1, 0);
    EXPECT_EQ(Mix(mixer, 10).back(), 2000);
    mixer.Play(effect, 7, 1);
    const auto under = Mix(mixer, 500);
    // Decibels become an amplitude factor as 10 to the power of dB / 20; -20 would give a tenth,
    // 200 here. Sample 300 lies well past the step back, and the effect's 1000 is added in full.
    const double stepped = 2000 * std::pow(10.0, AudioMixer::kDuckDecibels / 20);
    EXPECT_NEAR(under[300], stepped + 1000, 20);
    // The effect's 500 samples were used up by the previous call, so from here on the music is
    // alone and rising.
    Mix(mixer, 1);
    EXPECT_LT(Mix(mixer, 50).front(), 2000 - 200) << "comes back softly";
    EXPECT_NEAR(Mix(mixer, 2500).back(), 2000, 5);
}

TEST(AudioMixerLoopTest, ItsVolumeGlidesAndMutedItHoldsItsPlace) {
    AudioMixer mixer(kLoopRate);
    std::vector<int16_t> ramp(100);
    // Each sample tells its own position, value / 100. After ten frames the next is index 10, or
    // 1000; had the loop run on through the 30 muted frames, it would be index 40, or 4000.
    // One-shot clips do run on while muted.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = int16_t(100 * i);
    mixer.PlayLoop(ramp, 1, 0);
    Mix(mixer, 10);
    mixer.SetMuted(true);
    EXPECT_EQ(Mix(mixer, 30), std::vector<int16_t>(30, 0));
    mixer.SetMuted(false);
    EXPECT_EQ(Mix(mixer, 1)[0], 1000) << "on from where it was, not from where it would be";

    const auto flat = Constant(4000, 10);
    mixer.PlayLoop(flat, 1, 0);
    Mix(mixer, 10);
    mixer.SetLoopVolume(0.25f);
    // The target is 4000 * 0.25 = 1000. The first sample must still be close to 4000, since a
    // sudden change of level would be heard as a click.
    const auto gliding = Mix(mixer, 400);
    EXPECT_GT(gliding[0], 3900) << "no step";
    EXPECT_NEAR(gliding[399], 1000, 5);
}

// ---- the music heard as it is made ----

std::unique_ptr<MeasuredLoop> Measured(const std::string& recipe, int rate) {
    ClipMaker maker(recipe, rate, LoopMaking::Measured);
    // The whole loop is asked for in one call before it is taken. The caller owns the result and
    // has to keep it while a mixer plays it.
    maker.Make(SIZE_MAX);
    return maker.TakeMeasuredLoop();
}

// Two mixers given the same things to do, one the loops' whole samples, the other the loops
// measured (their samples made a block at a time as they are mixed): a speaker could not tell
// them apart, sample for sample, over rounds and seams, fades, ducking, mute and a loop asked
// for again.
TEST(AudioMixerLoopTest, ALoopMadeAsItIsHeardSoundsAsTheWholeLoop) {
    constexpr int kRate = 22050;
    // The sine starts at 3.9 in a loop of four beats and lasts 0.3 with a release after it, so it
    // runs over the loop's end and puts the seam to the test.
    const std::string menuRecipe =
        "loop beats=4 tempo=120\ntriangle notes=C5:1,E5:1,G5:2\nsine at=3.9 len=0.3 freq=220 release=0.5";
    const std::string gameRecipe = "loop beats=3 tempo=100\nsaw notes=A3:1,C4:2 filter=lowpass cutoff=900";
    const std::vector<int16_t> menu = Synthesize(menuRecipe, kRate), game = Synthesize(gameRecipe, kRate);
    const auto menuMeasured = Measured(menuRecipe, kRate), gameMeasured = Measured(gameRecipe, kRate);
    ASSERT_FALSE(menu.empty());
    ASSERT_TRUE(menuMeasured && gameMeasured);
    const auto effect = Constant(3000, 5000);

    AudioMixer whole(kRate), made(kRate);
    struct Step {
        const char* what;
        std::function<void(AudioMixer&, bool measured)> act;
        int frames;  // mixed after, in pieces of 1000 (not a block's size)
    };
    // The flag picks the form of the loop that suits the mixer, with volume and fade the same for
    // both.
    const auto playMenu = [&](AudioMixer& m, bool measured, double fade) {
        measured ? m.PlayLoop(*menuMeasured, 0.8f, fade) : m.PlayLoop(menu, 0.8f, fade);
    };
    const auto playGame = [&](AudioMixer& m, bool measured, double fade) {
        measured ? m.PlayLoop(*gameMeasured, 0.8f, fade) : m.PlayLoop(game, 0.8f, fade);
    };
    // The steps build on each other: each starts from the positions, fades and mute state the one
    // before left behind, so moving or removing one changes what the later ones test.
    const std::vector<Step> steps = {
        {"three rounds of the menu's loop, across its seams",
         [&](AudioMixer& m, bool measured) { playMenu(m, measured, 0.2); }, int(menu.size()) * 3 + 777},
        {"asked for again while it plays: it goes on",
         [&](AudioMixer& m, bool measured) { playMenu(m, measured, 0.2); }, 5000},
        {"an effect over it: it steps back and comes back",
         [&](AudioMixer& m, bool) { m.Play(effect, 3, 1); }, 40000},
        {"muted, it holds its place", [&](AudioMixer& m, bool) { m.SetMuted(true); }, 9000},
        {"unmuted, on from there", [&](AudioMixer& m, bool) { m.SetMuted(false); }, 6000},
        {"the game's loop fades in over the menu's",
         [&](AudioMixer& m, bool measured) { playGame(m, measured, 1); }, int(game.size()) * 2},
        {"the menu's asked for again while the game's fades out: heard from its start",
         [&](AudioMixer& m, bool measured) {
             // No frame is mixed between these two calls, so the game's loop is wanted back at the
             // very moment its fade-out begins.
             playMenu(m, measured, 0.5);
             playGame(m, measured, 0.5);
         },
         30000},
        {"stopped", [&](AudioMixer& m, bool) { m.StopLoop(0.3); }, 10000},
        {"asked for after it stopped: from its start",
         [&](AudioMixer& m, bool measured) { playGame(m, measured, 0); }, int(game.size()) + 500},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(whole, false);
        step.act(made, true);
        std::vector<int16_t> fromWhole, fromMade;
        // Both mixers get pieces of the same size, the last one holding what remains; 777 frames
        // over a multiple of 1000 would end in a piece of 777.
        for (int left = step.frames; left > 0; left -= 1000) {
            const auto a = Mix(whole, std::min(left, 1000)), b = Mix(made, std::min(left, 1000));
            fromWhole.insert(fromWhole.end(), a.begin(), a.end());
            fromMade.insert(fromMade.end(), b.begin(), b.end());
        }
        // A mismatch ends the test here, because mixers that have drifted apart would make the
        // later steps fail as well.
        ASSERT_EQ(fromMade, fromWhole);
        EXPECT_EQ(made.LoopVoiceCount(), whole.LoopVoiceCount());
        EXPECT_EQ(made.loop() != nullptr, whole.loop() != nullptr);
    }
    EXPECT_EQ(made.loop(), gameMeasured.get());
}

}  // namespace
}  // namespace farm
