// SoundSynth: turns a short text recipe into a mono 16-bit clip, so the game's sound effects are
// a few lines of text instead of recorded files.
//
// A recipe is one layer a line; the layers are mixed and the sum is levelled by loudness (see
// ClipLoudness), so that no clip sounds louder than the others, whatever its length or pitch.
// '#' starts a comment. A layer is a waveform followed by key=value settings:
//
//   sine | triangle | square | saw | noise
//   at=0          start, seconds
//   len=0.2       how long the note is held, seconds (the release follows)
//   freq=440      pitch in Hz; to=220 glides there over the held part; glide=exp|lin
//   attack=0.005 decay=0.05 sustain=1 release=0.05   envelope, seconds (sustain: level 0..1)
//   gain=1        level of this layer in the mix
//   duty=0.5      pulse width of square
//   vib=0 vibdepth=0.02          vibrato rate (Hz) and depth (fraction of the pitch)
//   trem=0 tremdepth=0.5         tremolo rate (Hz) and depth (0..1)
//   filter=lowpass|highpass|bandpass cutoff=1000 cutoffto=1000 q=0.707
//                                a resonant filter whose cutoff glides over the whole note
//   notes=C5:1,E5:1,-:1,G5:2 beat=0.15 legato=0.85
//                                a tune: note names (or '-' for a rest) with lengths in beats;
//                                each note is held legato x its length and gets its own envelope
//   repeat=1 every=0.1 jitter=0 scatter=0
//                                the layer again every `every` seconds; jitter varies each copy's
//                                pitch by up to that fraction, scatter delays it by up to that
//                                many seconds (seeded, so a recipe always sounds the same)
//
// A line that starts with a space or a tab goes on with the layer above it, and a layer may give
// notes= more than once (the tune goes on), so that a long tune is written a phrase a line.
//
// Music: a recipe whose first line is
//
//   loop beats=64 tempo=96
//
// is a piece that repeats without a seam, beats x 60 / tempo seconds long (at most
// kLongestLoopSeconds). In it at, len, every and beat count beats of the tempo, not seconds
// (beat=0.5 counts the notes in half beats; a layer's beat is one beat unless it says otherwise);
// the envelope's times stay in seconds and the rates in Hz. Every note starts inside the loop,
// and one that rings on past the end sounds on at its start. A loop is levelled by its mean
// loudness (MeanLoudness) to kSoundLoudness, and the player sets it under the effects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace farm {

// The loudness every clip is levelled to, in decibels of full scale (ClipLoudness). It leaves
// headroom for a few effects sounding at once: a clip of ordinary shape peaks near half scale.
inline constexpr double kSoundLoudness = -16;
// No clip peaks above this share of full scale: a sound that would need more to be as loud as
// the others (a very short tick) stays a little quieter instead of clipping.
inline constexpr double kSoundCeiling = 0.8;
// How long a stretch the loudness is measured over: about what the ear sums a short sound over.
inline constexpr double kLoudnessWindowSeconds = 0.1;

// How loud a clip sounds, in decibels of full scale: the mean square of its loudest
// kLoudnessWindowSeconds, weighted as broadcast loudness meters weigh (brighter sounds count a
// little more, rumble less). Synthesize levels every clip to kSoundLoudness by this measure.
double ClipLoudness(const std::vector<int16_t>& pcm, int sampleRate);

// The limits of a recipe: no clip needs more than a few seconds (the win tune is the longest,
// about 4 s), and a recipe beyond them would take minutes and gigabytes to make.
inline constexpr double kLongestClipSeconds = 10;
inline constexpr double kMostSoundingSeconds = 60;  // the lengths of all its notes, added up
inline constexpr size_t kMaxVoices = 512;           // notes and repeats, in all
inline constexpr size_t kMaxLayers = 32;
inline constexpr size_t kMaxRecipeBytes = 16384;
// A loop is music, longer than any effect, with more notes: its own limits, which bound the
// work of making one to about a second of one core at the desktop's rate.
inline constexpr double kLongestLoopSeconds = 60;
inline constexpr int kMostLoopBeats = 256;
inline constexpr double kMostLoopSoundingSeconds = 480;  // eight voices sounding all along
inline constexpr size_t kMaxLoopNotes = 2048;

// The mean loudness of a whole clip, weighted as ClipLoudness is: how loud music sounds.
double MeanLoudness(const std::vector<int16_t>& pcm, int sampleRate);

// The shape of a loop: its length in beats and its tempo in beats a minute.
struct LoopShape {
    int beats = 0;
    double tempo = 0;
    double SecondsPerBeat() const { return 60 / tempo; }
    double Seconds() const { return beats * SecondsPerBeat(); }
};

// What is wrong with a recipe, and on which line (1 is the first).
struct RecipeProblem {
    int line = 0;
    std::string what;
};

// Checks a recipe without making a sample: it parses, it is within the limits and it is not
// empty. Silence is found only by Synthesize.
std::optional<RecipeProblem> CheckRecipe(std::string_view recipe);

// An empty result means the recipe was malformed, beyond the limits or silent; *error (when
// given) says why, "line N: what".
std::vector<int16_t> Synthesize(std::string_view recipe, int sampleRate, std::string* error = nullptr);

// The clip made in one buffer of the whole clip's mix, eight bytes a sample: how a one-shot is
// made. A loop made so holds a minute of it at once; ClipMaker makes one in blocks instead, and
// is held to this, sample for sample within one step of the 16 bits. Empty where Synthesize's is.
std::vector<int16_t> SynthesizeInOneBuffer(std::string_view recipe, int sampleRate);

class MeasuredLoop;
class LoopPlayer;

// How a loop is made: whole (its 16-bit samples, for a player that wants them all), or only
// measured (its level found, its samples left to a LoopPlayer to make as they are heard).
enum class LoopMaking { Whole, Measured };

// Makes a clip a piece at a time, so that a minute of music never holds up a frame: each Make
// does about `work` samples' worth (a note rendered, a stretch measured) and says whether the
// clip is done. Synthesize is one Make with no bound; the pieces give the same samples. A loop
// is made in blocks (see SoundSynth.cpp): while it is made, it holds little more than its samples.
class ClipMaker {
public:
    ClipMaker(std::string_view recipe, int sampleRate, LoopMaking making = LoopMaking::Whole);
    ~ClipMaker();
    ClipMaker(ClipMaker&&) noexcept;
    ClipMaker& operator=(ClipMaker&&) noexcept;

    bool Make(size_t work);
    bool done() const;
    // Above zero for a loop: how long one time round lasts.
    double loopSeconds() const { return _loopSeconds; }
    // Once done: empty when the recipe is wrong or silent, and error() says why ("line N: what").
    const std::string& error() const { return _error; }
    std::vector<int16_t> TakeClip();
    // Once done, a loop made LoopMaking::Measured: what its LoopPlayers play (null when the
    // recipe is wrong or silent, or for a one-shot).
    std::unique_ptr<MeasuredLoop> TakeMeasuredLoop();

private:
    friend class MeasuredLoop;
    friend class LoopPlayer;
    struct Work;
    void Finish();

    std::unique_ptr<Work> _work;
    std::string _error;
    double _loopSeconds = 0;
};

// A loop measured and not made: its notes, what rings on over its seam and its level, a few
// hundred kilobytes where its samples would be megabytes. LoopPlayers play it; it must outlive
// them.
class MeasuredLoop {
public:
    ~MeasuredLoop();
    MeasuredLoop(const MeasuredLoop&) = delete;
    MeasuredLoop& operator=(const MeasuredLoop&) = delete;
    // How many samples one time round holds.
    size_t frames() const;

private:
    friend class ClipMaker;
    friend class LoopPlayer;
    MeasuredLoop() = default;
    std::unique_ptr<ClipMaker::Work> _work;
};

// One hearing of a measured loop, round and round: its samples made a block at a time as they
// are taken, the same, sample for sample, as the loop made whole. It holds a block of them.
class LoopPlayer {
public:
    explicit LoopPlayer(const MeasuredLoop& loop);
    ~LoopPlayer();
    LoopPlayer(const LoopPlayer&) = delete;
    LoopPlayer& operator=(const LoopPlayer&) = delete;

    int16_t Next() {
        if (_at == _made) Refill();
        return _samples[_at++];
    }
    const MeasuredLoop& loop() const { return *_loop; }

private:
    struct State;
    void Refill();

    const MeasuredLoop* _loop;
    std::unique_ptr<State> _state;
    std::vector<int16_t> _samples;
    size_t _at = 0, _made = 0;
};

}  // namespace farm
