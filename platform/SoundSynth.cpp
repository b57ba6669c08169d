#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>

#include "TextWords.h"

namespace farm {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kEdgeFade = 0.003;  // seconds faded at both ends, so no clip starts or stops with a click

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

struct Envelope {
    double attack = 0.005, decay = 0.05, sustain = 1, release = 0.05;

    // Level at time t of a note held for `held` seconds; a note released before its attack
    // or decay ends releases from the level it had reached.
    double Level(double t, double held) const {
        if (t < 0) return 0;
        if (t < held) return Rising(t);
        // With an attack of 0.1 and a hold of 0.05 the note has reached 0.5; with a release of 0.2
        // it is at 0.25 when half of that has passed.
        double fromLevel = Rising(held);
        double since = t - held;
        return since >= release ? 0 : fromLevel * (1 - since / release);
    }

private:
    // Attack and decay are divisors, as release is in Level, so they must stay above zero;
    // ApplySetting accepts nothing below 0.0001. With a sustain of 0.4, the level halfway through
    // the decay is 1 - 0.6 * 0.5 = 0.7.
    double Rising(double t) const {
        if (t < attack) return t / attack;
        t -= attack;
        if (t < decay) return 1 - (1 - sustain) * (t / decay);
        return sustain;
    }
};

struct Note {
    double offset = 0, held = 0;  // seconds from the layer's start
    double freq = 0;              // 0 is a rest
};

// The defaults stand for settings that a recipe line leaves out.
struct Layer {
    int line = 0;  // in the recipe, for what is said about it
    Wave wave = Wave::Sine;
    double at = 0, len = 0.2, freq = 440;
    // Unset means a steady pitch. It bends only the single note of a layer without a tune.
    std::optional<double> to;
    bool expGlide = true;
    Envelope envelope;
    double gain = 1, duty = 0.5;
    double vib = 0, vibDepth = 0.02, trem = 0, tremDepth = 0.5;
    FilterKind filter = FilterKind::None;
    double cutoff = 1000, q = 0.707;
    std::optional<double> cutoffTo;
    std::vector<Note> notes;  // empty: one note of `len` at `freq`
    // Beat is the length of one beat in seconds, and legato the share of a note's time for which
    // it is held.
    double beat = 0.15, legato = 0.85;
    int repeat = 1;
    // Seconds between the starts of two repeats, the largest relative pitch change of a repeat,
    // and the most seconds by which its start may be delayed.
    double every = 0.1, jitter = 0, scatter = 0;
};

// One sounding note: where it starts, how long it is held, its pitch glide.
struct Voice {
    double start = 0, held = 0, freqFrom = 0, freqTo = 0;
};

// A small deterministic generator, so noise and jitter never change between runs.
class Xorshift {
public:
    // A state of zero would stay zero through all the shifts, so that seed is replaced.
    explicit Xorshift(uint32_t seed) : _state(seed ? seed : 0x9e3779b9u) {}
    double Unit() {  // [0, 1)
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // Dividing the 32-bit state by 2^32 keeps the result below 1.
        return _state / 4294967296.0;
    }
    double Signed() { return Unit() * 2 - 1; }

private:
    uint32_t _state;
};

// A resonant two-pole filter (the usual audio-cookbook biquad) whose cutoff may move.
class Biquad {
public:
    Biquad(FilterKind kind, double q, int sampleRate) : _kind(kind), _q(q), _sampleRate(sampleRate) {}

    void SetCutoff(double hz) {
        // The cutoff must stay below half the sample rate for the formulas to hold: at 8000
        // samples a second, 20000 Hz becomes 3600. The past samples are not reset here, so a
        // moving cutoff does not interrupt the sound.
        double w = kTwoPi * std::clamp(hz, 10.0, _sampleRate * 0.45) / _sampleRate;
        double alpha = std::sin(w) / (2 * _q), c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (_kind) {
            case FilterKind::Lowpass:
                b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
                break;
            case FilterKind::Highpass:
                b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
                break;
            case FilterKind::Bandpass:
                b0 = alpha, b1 = 0, b2 = -alpha;
                break;
            case FilterKind::None:
                return;  // unfiltered layers never get here
        }
        // Dividing by a0 here saves a division for each sample in Process.
        double a0 = 1 + alpha;
        _b0 = b0 / a0, _b1 = b1 / a0, _b2 = b2 / a0, _a1 = -2 * c / a0, _a2 = (1 - alpha) / a0;
    }

    double Process(double x) {
        double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        // The older value must be shifted before the newer one is overwritten, or both would end
        // up the same.
        _x2 = _x1, _x1 = x, _y2 = _y1, _y1 = y;
        return y;
    }

private:
    FilterKind _kind;
    double _q;
    int _sampleRate;
    // Until SetCutoff is called these values pass the input through unchanged.
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// ---- parsing ----

bool ParseNumber(std::string_view text, double& out) {
    return ParseDouble(text, out);
}

// "C5", "F#4", "Bb3" to Hz (A4 = 440).
std::optional<double> NoteFrequency(std::string_view name) {
    // Semitones above C, where an octave starts; this is why A and B have the largest numbers.
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kSemitoneOfLetter[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    double octave = 0;
    if (i >= name.size() || !ParseNumber(name.substr(i), octave) || octave < 0 || octave > 9)
        return std::nullopt;
    // Numbers semitones so that A4 is 69. Bb3 gives 11 - 1 = 10, then (3 + 1) * 12 + 10 = 58,
    // which is 11 below A4 or about 233 Hz.
    int midi = int(octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct NoteText {
    std::string_view name;
    double beats = 0;
};

std::optional<std::vector<NoteText>> SplitNotes(std::string_view text) {
    std::vector<NoteText> notes;
    while (!text.empty()) {
        size_t comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        size_t colon = item.find(':');
        NoteText note{item.substr(0, colon), 1};
        if (colon != std::string_view::npos && !ParseNumber(item.substr(colon + 1), note.beats))
            return std::nullopt;
        if (note.beats <= 0) return std::nullopt;
        notes.push_back(note);
        if (notes.size() > kMaxLoopNotes) break;  // too many already; the caller says so
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return notes;
}

// The times that place notes; a loop counts them in beats of its tempo.
bool IsBeatTime(std::string_view key) {
    return key == "at" || key == "len" || key == "every" || key == "beat";
}

// Reads one key=value setting into the layer; returns what went wrong, or an empty string.
// `secondsPerBeat` is 1 in a one-shot, where every time is in seconds.
std::string ApplySetting(Layer& layer, std::string_view key, std::string_view value, double secondsPerBeat) {
    if (key == "glide") {
        if (value != "exp" && value != "lin") return "glide must be exp or lin";
        layer.expGlide = value == "exp";
        return {};
    }
    if (key == "filter") {
        if (value == "lowpass")
            layer.filter = FilterKind::Lowpass;
        else if (value == "highpass")
            layer.filter = FilterKind::Highpass;
        else if (value == "bandpass")
            layer.filter = FilterKind::Bandpass;
        else
            return "unknown filter '" + std::string(value) + "'";
        return {};
    }
    double number = 0;
    if (!ParseNumber(value, number)) return std::string("'").append(value).append("' is not a number");
    struct Field {
        std::string_view key;
        double min, max;
        double Layer::*field;
    };
    static const Field kFields[] = {
        {"at", 0, 60, &Layer::at},
        {"len", 0.001, 60, &Layer::len},
        {"freq", 1, 20000, &Layer::freq},
        {"gain", 0, 10, &Layer::gain},
        {"duty", 0.01, 0.99, &Layer::duty},
        {"vib", 0, 100, &Layer::vib},
        {"vibdepth", 0, 1, &Layer::vibDepth},
        {"trem", 0, 200, &Layer::trem},
        {"tremdepth", 0, 1, &Layer::tremDepth},
        {"cutoff", 10, 20000, &Layer::cutoff},
        {"q", 0.1, 30, &Layer::q},
        {"beat", 0.01, 10, &Layer::beat},
        {"legato", 0.05, 1, &Layer::legato},
        {"every", 0.001, 60, &Layer::every},
        {"jitter", 0, 0.9, &Layer::jitter},
        {"scatter", 0, 10, &Layer::scatter},
    };
    struct EnvelopeField {
        std::string_view key;
        double min, max;
        double Envelope::*field;
    };
    static const EnvelopeField kEnvelopeFields[] = {
        {"attack", 0.0001, 10, &Envelope::attack},
        {"decay", 0.0001, 10, &Envelope::decay},
        {"sustain", 0, 1, &Envelope::sustain},
        {"release", 0.0001, 10, &Envelope::release},
    };
    auto outOfRange = [&](double min, double max) {
        return std::string(key) + " must be between " + FormatNumber(min) + " and " + FormatNumber(max);
    };
    for (const Field& f : kFields) {
        if (f.key != key) continue;
        const double unit = IsBeatTime(key) ? secondsPerBeat : 1;
        if (number * unit < f.min || number * unit > f.max) return outOfRange(f.min / unit, f.max / unit);
        layer.*f.field = number * unit;
        return {};
    }
    for (const EnvelopeField& f : kEnvelopeFields) {
        if (f.key != key) continue;
        if (number < f.min || number > f.max) return outOfRange(f.min, f.max);
        layer.envelope.*f.field = number;
        return {};
    }
    if (key == "to" || key == "cutoffto") {
        if (number < 1 || number > 20000) return outOfRange(1, 20000);
        (key == "to" ? layer.to : layer.cutoffTo) = number;
        return {};
    }
    if (key == "repeat") {
        if (number < 1 || number > 200 || number != std::floor(number))
            return "repeat must be a whole number 1..200";
        layer.repeat = int(number);
        return {};
    }
    return "unknown setting '" + std::string(key) + "'";
}

std::optional<Wave> ParseWave(std::string_view word) {
    if (word == "sine") return Wave::Sine;
    if (word == "triangle") return Wave::Triangle;
    if (word == "square") return Wave::Square;
    if (word == "saw") return Wave::Saw;
    if (word == "noise") return Wave::Noise;
    return std::nullopt;
}

std::string ParseLayer(std::string_view line, Layer& layer, double secondsPerBeat) {
    const std::vector<std::string_view> words = SplitWords(line);
    const std::string_view first = words.empty() ? std::string_view() : words.front();
    if (first == "loop") return "the loop line comes before the first layer";
    std::optional<Wave> wave = ParseWave(first);
    if (!wave) return "unknown waveform '" + std::string(first) + "'";
    layer.wave = *wave;
    std::string notesText;  // read last: the tune needs the layer's beat and legato
    for (size_t w = 1; w < words.size(); ++w) {
        const std::string_view word = words[w];
        size_t equals = word.find('=');
        if (equals == std::string::npos || equals == 0)
            return "expected key=value, got '" + std::string(word) + "'";
        std::string_view key(word.data(), equals), value(word.data() + equals + 1, word.size() - equals - 1);
        if (key == "notes") {
            // A long tune may be given a bar or a phrase at a time: each notes= goes on from the last.
            if (!notesText.empty()) notesText += ',';
            notesText += value;
            if (notesText.size() > kMaxRecipeBytes) return "notes too long";
            continue;
        }
        std::string problem = ApplySetting(layer, key, value, secondsPerBeat);
        if (!problem.empty()) return problem;
    }
    if (notesText.empty()) return {};
    auto notes = SplitNotes(notesText);
    if (!notes || notes->empty()) return "notes must look like C5:1,E5:0.5,-:1";
    if (notes->size() > kMaxLoopNotes) return "more than " + std::to_string(kMaxLoopNotes) + " notes";
    double offset = 0;
    for (const NoteText& n : *notes) {
        double seconds = n.beats * layer.beat;
        if (n.name != "-") {
            auto freq = NoteFrequency(n.name);
            if (!freq) return "unknown note '" + std::string(n.name) + "'";
            layer.notes.push_back({offset, seconds * layer.legato, *freq});
        }
        offset += seconds;
    }
    return {};
}

// A line of the recipe with the indented lines that continue it, and where it starts.
struct RecipeLine {
    int number = 0;
    std::string text;
};

std::optional<RecipeProblem> JoinContinuedLines(std::string_view recipe, std::vector<RecipeLine>& lines) {
    int lineNumber = 0;
    while (!recipe.empty()) {
        size_t newline = recipe.find('\n');
        std::string_view line = recipe.substr(0, newline);
        recipe = newline == std::string_view::npos ? std::string_view{} : recipe.substr(newline + 1);
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        if (line.front() == ' ' || line.front() == '\t') {
            if (lines.empty())
                return RecipeProblem{lineNumber, "an indented line continues a layer, and none is above"};
            lines.back().text.append(" ").append(line);
            continue;
        }
        lines.push_back({lineNumber, std::string(line)});
    }
    return std::nullopt;
}

// "loop beats=64 tempo=96": the recipe is a piece of music that repeats without a seam.
std::optional<RecipeProblem> ParseLoopLine(const RecipeLine& line, LoopShape& loop) {
    const auto problem = [&](std::string what) { return RecipeProblem{line.number, std::move(what)}; };
    const std::vector<std::string_view> words = SplitWords(line.text);
    bool hasBeats = false, hasTempo = false;
    for (size_t w = 1; w < words.size(); ++w) {
        const std::string_view word = words[w];
        const size_t equals = word.find('=');
        if (equals == std::string::npos || equals == 0)
            return problem("expected key=value, got '" + std::string(word) + "'");
        const std::string_view key = word.substr(0, equals), value = word.substr(equals + 1);
        double number = 0;
        if (!ParseNumber(value, number))
            return problem(std::string("'").append(value).append("' is not a number"));
        if (key == "beats") {
            if (number < 1 || number > kMostLoopBeats || number != std::floor(number))
                return problem("beats must be a whole number 1.." + std::to_string(kMostLoopBeats));
            loop.beats = int(number);
            hasBeats = true;
        } else if (key == "tempo") {
            if (number < 20 || number > 300)
                return problem("tempo must be between 20 and 300 beats a minute");
            loop.tempo = number;
            hasTempo = true;
        } else {
            return problem("unknown setting '" + std::string(key) + "'");
        }
    }
    if (!hasBeats || !hasTempo) return problem("a loop needs beats=N and tempo=N");
    if (loop.Seconds() > kLongestLoopSeconds + 1e-9)
        return problem("the loop would last " + FormatNumber(loop.Seconds()) + " s; a loop lasts at most " +
                       FormatNumber(kLongestLoopSeconds) + " s");
    return std::nullopt;
}

std::optional<RecipeProblem> ParseRecipe(std::string_view recipe, std::vector<Layer>& layers,
                                         std::optional<LoopShape>& loop) {
    if (recipe.size() > kMaxRecipeBytes)
        return RecipeProblem{0, "the recipe is longer than " + std::to_string(kMaxRecipeBytes) + " bytes"};
    std::vector<RecipeLine> lines;
    if (auto problem = JoinContinuedLines(recipe, lines)) return problem;
    size_t first = 0;
    if (!lines.empty() && SplitWords(lines.front().text).front() == "loop") {
        loop.emplace();
        if (auto problem = ParseLoopLine(lines.front(), *loop)) return problem;
        first = 1;
    }
    const double secondsPerBeat = loop ? loop->SecondsPerBeat() : 1;
    for (size_t i = first; i < lines.size(); ++i) {
        if (layers.size() == kMaxLayers)
            return RecipeProblem{lines[i].number, "more than " + std::to_string(kMaxLayers) + " layers"};
        Layer layer;
        layer.line = lines[i].number;
        if (loop) layer.len = layer.beat = layer.every = secondsPerBeat;  // a beat, unless said otherwise
        std::string problem = ParseLayer(lines[i].text, layer, secondsPerBeat);
        if (!problem.empty()) return RecipeProblem{lines[i].number, problem};
        layers.push_back(std::move(layer));
    }
    if (layers.empty()) {
        const int last = lines.empty() ? 1 : lines.back().number;
        return RecipeProblem{last, "the recipe has no layer"};
    }
    return std::nullopt;
}

// ---- rendering ----

std::vector<Voice> VoicesOf(const Layer& layer, Xorshift& random) {
    std::vector<Voice> voices;
    for (int copy = 0; copy < layer.repeat; ++copy) {
        // Both random numbers are drawn even when scatter or jitter is 0, so changing one setting
        // leaves the effect of the other as it was.
        double start = layer.at + copy * layer.every + random.Unit() * layer.scatter;
        // One factor serves the whole repeat, so a tune stays in tune with itself. With a jitter
        // of 0.1, a draw of -0.5 gives 0.95 and turns 440 Hz into 418. The limit of 0.9 on jitter
        // keeps the factor above zero.
        double pitch = 1 + random.Signed() * layer.jitter;
        if (layer.notes.empty()) {
            double to = layer.to.value_or(layer.freq);
            voices.push_back({start, layer.len, layer.freq * pitch, to * pitch});
        }
        for (const Note& note : layer.notes)
            voices.push_back({start + note.offset, note.held, note.freq * pitch, note.freq * pitch});
    }
    return voices;
}

double Oscillator(Wave wave, double phase, double duty, Xorshift& noise) {
    // Phase counts whole cycles, and only the place within the current one shapes the wave.
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Triangle:
            // Climbs from -1 to 1 over the first half of the cycle and falls back over the second.
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Square:
            return p < duty ? 1 : -1;
        case Wave::Saw:
            return 2 * p - 1;
        case Wave::Noise:
            // Noise takes a new number for each sample and ignores the phase, so pitch settings do
            // not change it.
            return noise.Signed();
    }
    return 0;
}

// An exponential glide covers equal ratios in equal times: halfway from 200 to 800 it is at 400,
// where a linear one is at 500. It needs both ends above zero. The clamp holds the end value once
// the glide is over, as during a note's release.
double Glide(double from, double to, double fraction, bool exponential) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    return exponential ? from * std::pow(to / from, fraction) : from + (to - from) * fraction;
}

// One note, rendered a stretch at a time: its oscillator's phase, its filter and its noise go
// on from one stretch to the next, so a note made in pieces is sample for sample the note made
// in one go.
class VoiceRender {
public:
    VoiceRender(const Layer& layer, const Voice& voice, int sampleRate, uint32_t noiseSeed)
        : first(size_t(std::llround(voice.start * sampleRate))),
          count(size_t(std::ceil((voice.held + layer.envelope.release) * sampleRate))),
          _layer(&layer),
          _voice(voice),
          _sampleRate(sampleRate),
          _length(voice.held + layer.envelope.release),
          _cutoffTo(layer.cutoffTo.value_or(layer.cutoff)),
          _noise(noiseSeed),
          _filter(layer.filter, layer.q, sampleRate) {}

    // Where the note starts in the clip, and how many samples it sounds for.
    size_t first, count;
    size_t rendered() const { return _next; }
    bool finished() const { return _next == count; }

    // Adds the next `n` samples of the note to out[0..n).
    void AddTo(double* out, size_t n) { Render<true>(out, n); }
    // Renders the next `n` samples for nothing: where the note will be from then on is all that
    // is wanted.
    void Skip(size_t n) { Render<false>(nullptr, n); }

private:
    template <bool kAdd>
    void Render(double* out, size_t n) {
        const Layer& layer = *_layer;
        const double rate = _sampleRate;
        // A note that holds its pitch or its cutoff skips the glide's power: the same value.
        const bool pitchGlides = _voice.freqFrom != _voice.freqTo;
        const bool cutoffGlides = layer.cutoff != _cutoffTo;
        constexpr size_t kCutoffStep = 32;  // samples between filter updates while the cutoff moves
        for (size_t k = 0; k < n; ++k, ++_next) {
            const size_t i = _next;
            double t = double(i) / rate;
            double freq = pitchGlides ? Glide(_voice.freqFrom, _voice.freqTo, t / _voice.held, layer.expGlide)
                                      : _voice.freqFrom;
            if (layer.vib > 0) freq *= 1 + layer.vibDepth * std::sin(kTwoPi * layer.vib * t);
            _phase += freq / rate;
            double sample = Oscillator(layer.wave, _phase, layer.duty, _noise);
            if (layer.filter != FilterKind::None) {
                if (i % kCutoffStep == 0 && (cutoffGlides || i == 0))
                    _filter.SetCutoff(Glide(layer.cutoff, _cutoffTo, t / _length, true));
                sample = _filter.Process(sample);
            }
            if constexpr (kAdd) {
                double level = layer.envelope.Level(t, _voice.held) * layer.gain;
                if (layer.trem > 0)
                    level *= 1 - layer.tremDepth * (0.5 - 0.5 * std::cos(kTwoPi * layer.trem * t));
                out[k] += sample * level;
            }
        }
    }

    const Layer* _layer;
    Voice _voice;
    int _sampleRate;
    double _length, _cutoffTo;
    Xorshift _noise;
    Biquad _filter;
    double _phase = 0;
    size_t _next = 0;
};

// The whole note into a buffer of the whole clip. In a loop (`loopFrames` above zero) a note
// that rings past the end goes on at the start, so that the seam is as smooth as any other
// moment of the piece.
void RenderVoice(VoiceRender note, std::vector<double>& mix, size_t loopFrames) {
    if (loopFrames == 0) {
        if (mix.size() < note.first + note.count) mix.resize(note.first + note.count, 0.0);
        note.AddTo(mix.data() + note.first, note.count);
        return;
    }
    while (!note.finished()) {
        const size_t at = (note.first + note.rendered()) % loopFrames;
        const size_t n = std::min(note.count - note.rendered(), loopFrames - at);
        note.AddTo(mix.data() + at, n);
    }
}

// ---- loudness ----

// One fixed two-pole section, a0 already divided out.
struct Section {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Process(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The weighting of broadcast loudness meters, at any rate: a shelf that lifts everything above
// about 1.5 kHz by 4 dB (the ear is keener there, and a bright squeak sounds louder than a
// thump of the same level) and a cut below about 40 Hz (felt more than heard).
class KWeighting {
public:
    explicit KWeighting(int sampleRate) {
        const double rate = sampleRate;
        {
            // The shelf formulas take the square root of the amplitude gain: squared, 10^(4/40) is
            // 10^(4/20), about 1.58 or 4 dB.
            const double gain = std::pow(10.0, 4.0 / 40), w = kTwoPi * 1500 / rate;
            const double c = std::cos(w), alpha = std::sin(w) / 2 * std::sqrt(2.0);
            const double root = 2 * std::sqrt(gain) * alpha;
            const double a0 = (gain + 1) - (gain - 1) * c + root;
            _shelf.b0 = gain * ((gain + 1) + (gain - 1) * c + root) / a0;
            _shelf.b1 = -2 * gain * ((gain - 1) + (gain + 1) * c) / a0;
            _shelf.b2 = gain * ((gain + 1) + (gain - 1) * c - root) / a0;
            _shelf.a1 = 2 * ((gain - 1) - (gain + 1) * c) / a0;
            _shelf.a2 = ((gain + 1) - (gain - 1) * c - root) / a0;
        }
        {
            const double w = kTwoPi * 38 / rate, c = std::cos(w), alpha = std::sin(w) / (2 * 0.5);
            const double a0 = 1 + alpha;
            _rumble.b0 = (1 + c) / 2 / a0, _rumble.b1 = -(1 + c) / a0, _rumble.b2 = (1 + c) / 2 / a0;
            _rumble.a1 = -2 * c / a0, _rumble.a2 = (1 - alpha) / a0;
        }
    }
    // Both sections remember past samples, so each clip needs a new KWeighting.
    double Process(double x) { return _rumble.Process(_shelf.Process(x)); }

private:
    Section _shelf, _rumble;
};

// The loudest tenth of a second, weighted as the ear hears, as a mean square. A tenth of a
// second is about as long as the ear sums a short sound over: a tick much shorter than that
// sounds quieter than a note of the same level, and is measured so.
template <class Sample>
double LoudestWindowPower(const std::vector<Sample>& samples, double unit, int sampleRate) {
    // At least one sample, since the window is a divisor below.
    const size_t window = std::max<size_t>(1, size_t(kLoudnessWindowSeconds * sampleRate));
    KWeighting weighting(sampleRate);
    // With running sums the energy of a window is one subtraction, so the search takes time in
    // proportion to the clip and not to clip times window.
    std::vector<double> energy(samples.size() + 1, 0.0);  // running sum of the weighted squares
    for (size_t i = 0; i < samples.size(); ++i) {
        const double w = weighting.Process(double(samples[i]) * unit);
        energy[i + 1] = energy[i] + w * w;
    }
    double loudest = 0;
    // With a window of 3, end = 5 gives energy[5] - energy[2], which covers samples 2 to 4. Near
    // the start the window reaches back only to the first sample.
    for (size_t end = 1; end <= samples.size(); ++end)
        loudest = std::max(loudest, energy[end] - energy[end > window ? end - window : 0]);
    // Divided by the full window even for a shorter clip: one that fills half of it with the same
    // mean power measures 3 dB lower.
    return loudest / double(window);
}

double PowerToDecibels(double power) {
    return power > 0 ? 10 * std::log10(power) : -std::numeric_limits<double>::infinity();
}

// Every clip is levelled to the same loudness, not the same peak: a short tick and a held
// note of the same peak sound far apart. A clip that would peak above the ceiling on the
// way stops there, quieter than the rest, rather than clip.
std::vector<int16_t> Normalise(std::vector<double>& mix, int sampleRate) {
    // At most half the clip, so the two fades do not overlap. At 44100 samples a second each is
    // 132 samples long, and the outermost sample becomes 0.
    const size_t fade = std::min(mix.size() / 2, size_t(kEdgeFade * sampleRate));
    for (size_t i = 0; i < fade; ++i) {
        double gain = double(i) / double(fade);
        mix[i] *= gain;
        mix[mix.size() - 1 - i] *= gain;
    }
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    // Next to nothing to hear would otherwise be scaled up enormously. The empty result is how
    // Synthesize learns that the recipe is silent.
    if (peak < 1e-9) return {};
    const double power = LoudestWindowPower(mix, 1.0, sampleRate);
    if (power <= 0) return {};
    // The root of the power is the level as an amplitude, and the target in decibels is turned
    // into an amplitude too; their ratio is the factor wanted.
    const double toLoudness = std::pow(10.0, kSoundLoudness / 20) / std::sqrt(power);
    // The smaller factor wins, so the peak lands at kSoundCeiling or below. The conversion to
    // int16_t relies on that ceiling being at most 1.
    const double scale = std::min(toLoudness, kSoundCeiling / peak) * 32767.0;
    std::vector<int16_t> pcm(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) pcm[i] = int16_t(std::lround(mix[i] * scale));
    return pcm;
}

// A loop is levelled by its mean loudness over the whole piece: music is heard as a whole, not
// by its loudest moment. Its ends are not faded: they meet.
double ScaleOfLoop(double meanPower, double peak) {
    if (peak < 1e-9 || meanPower <= 0) return 0;
    const double toLoudness = std::pow(10.0, kSoundLoudness / 20) / std::sqrt(meanPower);
    return std::min(toLoudness, kSoundCeiling / peak) * 32767.0;
}

// Every voice of the recipe, and the seeds its rendering draws on, within the limits.
struct Plan {
    struct LayerVoices {
        // Points into Plan::layers, which must not grow once parts exist. A copied Plan would
        // still point into the one it was copied from.
        const Layer* layer;
        std::vector<Voice> voices;
        uint32_t firstNoiseSeed;
    };
    std::vector<Layer> layers;
    std::vector<LayerVoices> parts;
    std::optional<LoopShape> loop;
};

std::optional<RecipeProblem> MakePlan(std::string_view recipe, Plan& plan) {
    if (auto problem = ParseRecipe(recipe, plan.layers, plan.loop)) return problem;
    const auto tooMuch = [](int line, std::string what) { return RecipeProblem{line, std::move(what)}; };
    const size_t mostVoices = plan.loop ? kMaxLoopNotes : kMaxVoices;
    const double mostSounding = plan.loop ? kMostLoopSoundingSeconds : kMostSoundingSeconds;
    size_t voices = 0;
    double sounding = 0, end = 0;
    uint32_t seed = 1;
    for (const Layer& layer : plan.layers) {
        // Counted before they are made: a recipe may ask for millions.
        voices += size_t(layer.repeat) * std::max<size_t>(1, layer.notes.size());
        if (voices > mostVoices)
            return tooMuch(layer.line, "more than " + std::to_string(mostVoices) + " notes");
        Xorshift random(seed++ * 2654435761u);
        Plan::LayerVoices part{&layer, VoicesOf(layer, random), seed};
        seed += uint32_t(part.voices.size());
        for (const Voice& v : part.voices) {
            const double length = v.held + layer.envelope.release;
            sounding += length;
            end = std::max(end, plan.loop ? v.start : v.start + length);
        }
        if (plan.loop && end >= plan.loop->Seconds() - 1e-9) {
            return tooMuch(layer.line, "a note starts at " + FormatNumber(end) +
                                           " s, after the loop's end at " +
                                           FormatNumber(plan.loop->Seconds()) + " s");
        }
        if (!plan.loop && end > kLongestClipSeconds) {
            return tooMuch(layer.line, "the clip would last " + FormatNumber(end) +
                                           " s; a clip lasts at most " + FormatNumber(kLongestClipSeconds) +
                                           " s");
        }
        if (sounding > mostSounding)
            return tooMuch(layer.line, "more than " + FormatNumber(mostSounding) + " s of notes in all");
        plan.parts.push_back(std::move(part));
    }
    return std::nullopt;
}

}  // namespace

double ClipLoudness(const std::vector<int16_t>& pcm, int sampleRate) {
    if (pcm.empty() || sampleRate <= 0) return -std::numeric_limits<double>::infinity();
    // Dividing by 32767 undoes the scale of Normalise, so both measure on the same footing.
    return PowerToDecibels(LoudestWindowPower(pcm, 1.0 / 32767.0, sampleRate));
}

std::optional<RecipeProblem> CheckRecipe(std::string_view recipe) {
    Plan plan;
    // Nothing is rendered, so a recipe that turns out silent passes here and is refused only by
    // Synthesize.
    return MakePlan(recipe, plan);
}

namespace {

// Every note of the plan, with the seed of its noise, in the recipe's order.
std::vector<VoiceRender> NotesOf(const Plan& plan, int sampleRate) {
    std::vector<VoiceRender> notes;
    for (const Plan::LayerVoices& part : plan.parts)
        for (size_t v = 0; v < part.voices.size(); ++v)
            notes.emplace_back(*part.layer, part.voices[v], sampleRate,
                               (part.firstNoiseSeed + uint32_t(v)) * 2246822519u);
    return notes;
}

// What of a note rings on past the loop's end, added onto the loop's start in `wrapped` (as
// long as the longest overhang, at most the loop).
void FoldOverTheEnd(VoiceRender note, std::vector<double>& wrapped, size_t loopFrames) {
    note.Skip(loopFrames > note.first ? loopFrames - note.first : 0);
    while (!note.finished()) {
        const size_t at = (note.first + note.rendered()) % loopFrames;
        const size_t n = std::min(note.count - note.rendered(), std::min(wrapped.size(), loopFrames) - at);
        if (at >= wrapped.size() || n == 0) return;  // cannot be: the overhang was measured
        note.AddTo(wrapped.data() + at, n);
    }
}

// The loop's level from its loudness over the whole piece and its peak.
struct LoopLevel {
    explicit LoopLevel(int sampleRate) : weighting(sampleRate) {}
    void Measure(const double* samples, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            const double weighted = weighting.Process(samples[i]);
            power += weighted * weighted;
            peak = std::max(peak, std::abs(samples[i]));
        }
    }
    double Scale(size_t frames) const {
        return ScaleOfLoop(power / double(std::max<size_t>(frames, 1)), peak);
    }

    KWeighting weighting;
    double power = 0, peak = 0;
};

// How many samples of a loop are made at a time: its working buffers stay this small.
constexpr size_t kLoopBlock = 4096;

// Where a loop's making is, block by block: the notes that sound in the block, each where it
// left off, and the next block's start. Round the loop again, it starts over from the same notes.
struct BlockCursor {
    size_t next = 0;  // the next note to start sounding
    size_t blockStart = 0;
    std::vector<VoiceRender> sounding;  // the notes heard in the block, each where it left off
    std::vector<double> block = std::vector<double>(kLoopBlock);

    void Restart() {
        next = 0, blockStart = 0;
        sounding.clear();
    }

    // The loop's next block into `block`, every note that sounds in it carried on; returns the
    // block's length and adds the work done to `spent`. `notes` are by where they start.
    size_t Render(const std::vector<VoiceRender>& notes, const std::vector<double>& wrapped,
                  size_t loopFrames, size_t& spent) {
        const size_t from = blockStart, n = std::min(kLoopBlock, loopFrames - from);
        std::fill(block.begin(), block.begin() + long(n), 0.0);
        for (size_t j = from; j < std::min(from + n, wrapped.size()); ++j) block[j - from] = wrapped[j];
        while (next < notes.size() && notes[next].first < from + n) sounding.push_back(notes[next++]);
        const auto endOf = [loopFrames](const VoiceRender& note) {
            return std::min(note.first + note.count, loopFrames);
        };
        for (VoiceRender& note : sounding) {
            const size_t at = note.first + note.rendered(), to = std::min(endOf(note), from + n);
            if (to <= at) continue;
            note.AddTo(block.data() + (at - from), to - at);
            spent += to - at;
        }
        std::erase_if(sounding,
                      [&](const VoiceRender& note) { return note.first + note.rendered() >= endOf(note); });
        spent += n;
        blockStart += n;
        return n;
    }
};

}  // namespace

// A one-shot (a few seconds at most) is made whole, a note at a time into a buffer of the whole
// clip, then levelled. A loop (up to a minute) is made a block of kLoopBlock samples at a time,
// twice over: once to measure its loudness and once to write its samples at the level found,
// so that only its 16-bit samples are ever held whole.
struct ClipMaker::Work {
    enum class Step { Render, Wrap, Measure, Write, Done };
    int sampleRate = 0;
    Plan plan;
    Step step = Step::Done;
    std::vector<VoiceRender> notes;  // a loop's by where they start
    size_t next = 0;                 // the next note to render, fold or start sounding
    std::vector<double> mix;         // a one-shot's, whole
    size_t loopFrames = 0;
    std::vector<double> wrapped;  // what rings on past the loop's end, folded onto its start
    BlockCursor cursor;           // Measure, then Write
    std::optional<LoopLevel> level;
    double scale = 0;
    std::vector<int16_t> pcm;
    bool measureOnly = false;  // a loop to be heard as it is made: it stops once measured
};

ClipMaker::ClipMaker(std::string_view recipe, int sampleRate, LoopMaking making)
    : _work(std::make_unique<Work>()) {
    Work& w = *_work;
    w.sampleRate = sampleRate;
    w.measureOnly = making == LoopMaking::Measured;
    if (sampleRate < 8000 || sampleRate > 192000) {
        _error = "sample rate out of range";
        return;
    }
    if (auto problem = MakePlan(recipe, w.plan)) {
        _error = problem->line > 0 ? "line " + std::to_string(problem->line) + ": " + problem->what
                                   : problem->what;
        return;
    }
    w.notes = NotesOf(w.plan, sampleRate);
    w.step = Work::Step::Render;
    if (!w.plan.loop) return;
    _loopSeconds = w.plan.loop->Seconds();
    w.loopFrames = size_t(std::llround(_loopSeconds * sampleRate));
    if (w.loopFrames == 0) {
        _error = "the loop is shorter than a sample";
        w.step = Work::Step::Done;
        return;
    }
    std::stable_sort(w.notes.begin(), w.notes.end(),
                     [](const VoiceRender& a, const VoiceRender& b) { return a.first < b.first; });
    size_t overhang = 0;
    for (const VoiceRender& note : w.notes)
        if (note.first + note.count > w.loopFrames)
            overhang = std::max(overhang, std::min(w.loopFrames, note.first + note.count - w.loopFrames));
    w.wrapped.assign(overhang, 0.0);
    w.level.emplace(sampleRate);
    w.step = Work::Step::Wrap;
}

ClipMaker::~ClipMaker() = default;
ClipMaker::ClipMaker(ClipMaker&&) noexcept = default;
ClipMaker& ClipMaker::operator=(ClipMaker&&) noexcept = default;

bool ClipMaker::done() const {
    return _work->step == Work::Step::Done;
}

bool ClipMaker::Make(size_t work) {
    Work& w = *_work;
    using Step = Work::Step;
    size_t spent = 0;
    while (w.step != Step::Done && spent < work) {
        if (w.step == Step::Render) {  // one-shots: a note at a time, then levelled in one go
            if (w.next == w.notes.size()) {
                w.pcm = Normalise(w.mix, w.sampleRate);
                spent += w.mix.size();
                Finish();
                continue;
            }
            spent += w.notes[w.next].count + 1;
            RenderVoice(w.notes[w.next++], w.mix, 0);
        } else if (w.step == Step::Wrap) {  // loops: the notes that ring past the end, first
            if (w.next == w.notes.size()) {
                w.next = 0;
                w.step = Step::Measure;
                continue;
            }
            const VoiceRender& note = w.notes[w.next++];
            spent += 1;
            if (note.first + note.count <= w.loopFrames) continue;
            FoldOverTheEnd(note, w.wrapped, w.loopFrames);
            spent += note.count;
        } else {  // Measure, then Write: the loop a block at a time
            const size_t from = w.cursor.blockStart;
            const size_t n = w.cursor.Render(w.notes, w.wrapped, w.loopFrames, spent);
            if (w.step == Step::Measure) {
                w.level->Measure(w.cursor.block.data(), n);
            } else {
                for (size_t k = 0; k < n; ++k)
                    w.pcm[from + k] = int16_t(std::lround(w.cursor.block[k] * w.scale));
            }
            if (w.cursor.blockStart < w.loopFrames) continue;
            if (w.step == Step::Write) {
                Finish();
                continue;
            }
            w.scale = w.level->Scale(w.loopFrames);
            w.cursor.Restart();
            if (w.scale <= 0 || w.measureOnly) {
                Finish();
                continue;
            }
            w.pcm.resize(w.loopFrames);
            w.step = Step::Write;
        }
    }
    return done();
}

void ClipMaker::Finish() {
    Work& w = *_work;
    w.step = Work::Step::Done;
    std::vector<double>().swap(w.mix);
    w.cursor = BlockCursor{};
    std::vector<double>().swap(w.cursor.block);
    if (!w.measureOnly || w.scale <= 0) {
        std::vector<double>().swap(w.wrapped);
        std::vector<VoiceRender>().swap(w.notes);
    }
    if (w.pcm.empty() && w.scale <= 0 && _error.empty()) {
        const int line = w.plan.layers.empty() ? 1 : w.plan.layers.back().line;
        _error = "line " + std::to_string(line) + ": the recipe is silent";
    }
}

std::vector<int16_t> ClipMaker::TakeClip() {
    return std::move(_work->pcm);
}

std::unique_ptr<MeasuredLoop> ClipMaker::TakeMeasuredLoop() {
    Work& w = *_work;
    if (!done() || !w.measureOnly || w.scale <= 0 || w.loopFrames == 0) return nullptr;
    auto loop = std::unique_ptr<MeasuredLoop>(new MeasuredLoop);
    loop->_work = std::move(_work);
    _work = std::make_unique<Work>();
    return loop;
}

MeasuredLoop::~MeasuredLoop() = default;

size_t MeasuredLoop::frames() const {
    return _work->loopFrames;
}

struct LoopPlayer::State {
    BlockCursor cursor;
};

LoopPlayer::LoopPlayer(const MeasuredLoop& loop)
    : _loop(&loop), _state(std::make_unique<State>()), _samples(kLoopBlock) {
    _state->cursor.sounding.reserve(64);
}

LoopPlayer::~LoopPlayer() = default;

// The next block at the loop's level, as the whole loop's Write step makes it; past the end the
// making starts over from the loop's start.
void LoopPlayer::Refill() {
    const ClipMaker::Work& w = *_loop->_work;
    BlockCursor& cursor = _state->cursor;
    if (cursor.blockStart >= w.loopFrames) cursor.Restart();
    size_t spent = 0;
    const size_t n = cursor.Render(w.notes, w.wrapped, w.loopFrames, spent);
    for (size_t k = 0; k < n; ++k) _samples[k] = int16_t(std::lround(cursor.block[k] * w.scale));
    _at = 0, _made = n;
}

std::vector<int16_t> SynthesizeInOneBuffer(std::string_view recipe, int sampleRate) {
    Plan plan;
    if (sampleRate < 8000 || sampleRate > 192000 || MakePlan(recipe, plan)) return {};
    const size_t loopFrames = plan.loop ? size_t(std::llround(plan.loop->Seconds() * sampleRate)) : 0;
    std::vector<double> mix(loopFrames, 0.0);
    for (const VoiceRender& note : NotesOf(plan, sampleRate)) RenderVoice(note, mix, loopFrames);
    if (!plan.loop) return Normalise(mix, sampleRate);
    LoopLevel level(sampleRate);
    level.Measure(mix.data(), mix.size());
    const double scale = level.Scale(mix.size());
    if (scale <= 0) return {};
    std::vector<int16_t> pcm(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) pcm[i] = int16_t(std::lround(mix[i] * scale));
    return pcm;
}

std::vector<int16_t> Synthesize(std::string_view recipe, int sampleRate, std::string* error) {
    ClipMaker maker(recipe, sampleRate);
    maker.Make(SIZE_MAX);
    if (error) *error = maker.error();
    return maker.TakeClip();
}

double MeanLoudness(const std::vector<int16_t>& pcm, int sampleRate) {
    if (pcm.empty() || sampleRate <= 0) return -std::numeric_limits<double>::infinity();
    KWeighting weighting(sampleRate);
    double sum = 0;
    for (int16_t s : pcm) {
        const double w = weighting.Process(s / 32767.0);
        sum += w * w;
    }
    return PowerToDecibels(sum / double(pcm.size()));
}

}  // namespace farm
