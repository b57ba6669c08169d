// SoundSynth: turns a short text recipe into a mono 16-bit clip, so the game's sound effects are
// a few lines of text instead of recorded files.
//
// A recipe is one layer a line; the layers are mixed and the sum is peak-normalised, so every
// clip reaches the same peak (kSoundPeak of full scale) and none is louder than the others.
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
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace farm {

// The peak every clip is normalised to, as a fraction of full scale. It leaves headroom for a few
// effects sounding at once.
inline constexpr double kSoundPeak = 0.5;

// The limits of a recipe: no clip needs more than a few seconds (the win tune is the longest,
// about 4 s), and a recipe beyond them would take minutes and gigabytes to make.
inline constexpr double kLongestClipSeconds = 10;
inline constexpr double kMostSoundingSeconds = 60;  // the lengths of all its notes, added up
inline constexpr size_t kMaxVoices = 512;           // notes and repeats, in all
inline constexpr size_t kMaxLayers = 32;
inline constexpr size_t kMaxRecipeBytes = 16384;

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

}  // namespace farm
