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
        double fromLevel = Rising(held);
        double since = t - held;
        return since >= release ? 0 : fromLevel * (1 - since / release);
    }

private:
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

struct Layer {
    int line = 0;  // in the recipe, for what is said about it
    Wave wave = Wave::Sine;
    double at = 0, len = 0.2, freq = 440;
    std::optional<double> to;
    bool expGlide = true;
    Envelope envelope;
    double gain = 1, duty = 0.5;
    double vib = 0, vibDepth = 0.02, trem = 0, tremDepth = 0.5;
    FilterKind filter = FilterKind::None;
    double cutoff = 1000, q = 0.707;
    std::optional<double> cutoffTo;
    std::vector<Note> notes;  // empty: one note of `len` at `freq`
    double beat = 0.15, legato = 0.85;
    int repeat = 1;
    double every = 0.1, jitter = 0, scatter = 0;
};

// One sounding note: where it starts, how long it is held, its pitch glide.
struct Voice {
    double start = 0, held = 0, freqFrom = 0, freqTo = 0;
};

// A small deterministic generator, so noise and jitter never change between runs.
class Xorshift {
public:
    explicit Xorshift(uint32_t seed) : _state(seed ? seed : 0x9e3779b9u) {}
    double Unit() {  // [0, 1)
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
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
        double a0 = 1 + alpha;
        _b0 = b0 / a0, _b1 = b1 / a0, _b2 = b2 / a0, _a1 = -2 * c / a0, _a2 = (1 - alpha) / a0;
    }

    double Process(double x) {
        double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1, _x1 = x, _y2 = _y1, _y1 = y;
        return y;
    }

private:
    FilterKind _kind;
    double _q;
    int _sampleRate;
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// ---- parsing ----

bool ParseNumber(std::string_view text, double& out) {
    return ParseDouble(text, out);
}

// "C5", "F#4", "Bb3" to Hz (A4 = 440).
std::optional<double> NoteFrequency(std::string_view name) {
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
        if (notes.size() > kMaxVoices) break;  // too many already; the caller says so
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return notes;
}

// Reads one key=value setting into the layer; returns what went wrong, or an empty string.
std::string ApplySetting(Layer& layer, std::string_view key, std::string_view value) {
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
        if (number < f.min || number > f.max) return outOfRange(f.min, f.max);
        layer.*f.field = number;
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

std::string ParseLayer(std::string_view line, Layer& layer) {
    const std::vector<std::string_view> words = SplitWords(line);
    const std::string_view first = words.empty() ? std::string_view() : words.front();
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
            notesText = value;
            continue;
        }
        std::string problem = ApplySetting(layer, key, value);
        if (!problem.empty()) return problem;
    }
    if (notesText.empty()) return {};
    auto notes = SplitNotes(notesText);
    if (!notes || notes->empty()) return "notes must look like C5:1,E5:0.5,-:1";
    if (notes->size() > kMaxVoices) return "more than " + std::to_string(kMaxVoices) + " notes";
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

std::optional<RecipeProblem> ParseRecipe(std::string_view recipe, std::vector<Layer>& layers) {
    if (recipe.size() > kMaxRecipeBytes)
        return RecipeProblem{0, "the recipe is longer than " + std::to_string(kMaxRecipeBytes) + " bytes"};
    int lineNumber = 0;
    while (!recipe.empty()) {
        size_t newline = recipe.find('\n');
        std::string_view line = recipe.substr(0, newline);
        recipe = newline == std::string_view::npos ? std::string_view{} : recipe.substr(newline + 1);
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        if (layers.size() == kMaxLayers)
            return RecipeProblem{lineNumber, "more than " + std::to_string(kMaxLayers) + " layers"};
        Layer layer;
        layer.line = lineNumber;
        std::string problem = ParseLayer(line, layer);
        if (!problem.empty()) return RecipeProblem{lineNumber, problem};
        layers.push_back(std::move(layer));
    }
    if (layers.empty()) return RecipeProblem{std::max(lineNumber, 1), "the recipe has no layer"};
    return std::nullopt;
}

// ---- rendering ----

std::vector<Voice> VoicesOf(const Layer& layer, Xorshift& random) {
    std::vector<Voice> voices;
    for (int copy = 0; copy < layer.repeat; ++copy) {
        double start = layer.at + copy * layer.every + random.Unit() * layer.scatter;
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
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Triangle:
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Square:
            return p < duty ? 1 : -1;
        case Wave::Saw:
            return 2 * p - 1;
        case Wave::Noise:
            return noise.Signed();
    }
    return 0;
}

double Glide(double from, double to, double fraction, bool exponential) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    return exponential ? from * std::pow(to / from, fraction) : from + (to - from) * fraction;
}

void RenderVoice(const Layer& layer, const Voice& voice, int sampleRate, Xorshift& noise,
                 std::vector<double>& mix) {
    const double length = voice.held + layer.envelope.release;
    const size_t first = size_t(std::llround(voice.start * sampleRate));
    const size_t count = size_t(std::ceil(length * sampleRate));
    if (mix.size() < first + count) mix.resize(first + count, 0.0);
    Biquad filter(layer.filter, layer.q, sampleRate);
    const double cutoffTo = layer.cutoffTo.value_or(layer.cutoff);
    constexpr size_t kCutoffStep = 32;  // samples between filter updates while the cutoff moves
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        double t = double(i) / sampleRate;
        double freq = Glide(voice.freqFrom, voice.freqTo, t / voice.held, layer.expGlide);
        if (layer.vib > 0) freq *= 1 + layer.vibDepth * std::sin(kTwoPi * layer.vib * t);
        phase += freq / sampleRate;
        double sample = Oscillator(layer.wave, phase, layer.duty, noise);
        if (layer.filter != FilterKind::None) {
            if (i % kCutoffStep == 0) filter.SetCutoff(Glide(layer.cutoff, cutoffTo, t / length, true));
            sample = filter.Process(sample);
        }
        double level = layer.envelope.Level(t, voice.held) * layer.gain;
        if (layer.trem > 0) level *= 1 - layer.tremDepth * (0.5 - 0.5 * std::cos(kTwoPi * layer.trem * t));
        mix[first + i] += sample * level;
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
    double Process(double x) { return _rumble.Process(_shelf.Process(x)); }

private:
    Section _shelf, _rumble;
};

// The loudest tenth of a second, weighted as the ear hears, as a mean square. A tenth of a
// second is about as long as the ear sums a short sound over: a tick much shorter than that
// sounds quieter than a note of the same level, and is measured so.
template <class Sample>
double LoudestWindowPower(const std::vector<Sample>& samples, double unit, int sampleRate) {
    const size_t window = std::max<size_t>(1, size_t(kLoudnessWindowSeconds * sampleRate));
    KWeighting weighting(sampleRate);
    std::vector<double> energy(samples.size() + 1, 0.0);  // running sum of the weighted squares
    for (size_t i = 0; i < samples.size(); ++i) {
        const double w = weighting.Process(double(samples[i]) * unit);
        energy[i + 1] = energy[i] + w * w;
    }
    double loudest = 0;
    for (size_t end = 1; end <= samples.size(); ++end)
        loudest = std::max(loudest, energy[end] - energy[end > window ? end - window : 0]);
    return loudest / double(window);
}

double PowerToDecibels(double power) {
    return power > 0 ? 10 * std::log10(power) : -std::numeric_limits<double>::infinity();
}

// Every clip is levelled to the same loudness, not the same peak: a short tick and a held
// note of the same peak sound far apart. A clip that would peak above the ceiling on the
// way stops there, quieter than the rest, rather than clip.
std::vector<int16_t> Normalise(std::vector<double>& mix, int sampleRate) {
    const size_t fade = std::min(mix.size() / 2, size_t(kEdgeFade * sampleRate));
    for (size_t i = 0; i < fade; ++i) {
        double gain = double(i) / double(fade);
        mix[i] *= gain;
        mix[mix.size() - 1 - i] *= gain;
    }
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    if (peak < 1e-9) return {};
    const double power = LoudestWindowPower(mix, 1.0, sampleRate);
    if (power <= 0) return {};
    const double toLoudness = std::pow(10.0, kSoundLoudness / 20) / std::sqrt(power);
    const double scale = std::min(toLoudness, kSoundCeiling / peak) * 32767.0;
    std::vector<int16_t> pcm(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) pcm[i] = int16_t(std::lround(mix[i] * scale));
    return pcm;
}

// Every voice of the recipe, and the seeds its rendering draws on, within the limits.
struct Plan {
    struct LayerVoices {
        const Layer* layer;
        std::vector<Voice> voices;
        uint32_t firstNoiseSeed;
    };
    std::vector<Layer> layers;
    std::vector<LayerVoices> parts;
};

std::optional<RecipeProblem> MakePlan(std::string_view recipe, Plan& plan) {
    if (auto problem = ParseRecipe(recipe, plan.layers)) return problem;
    const auto tooMuch = [](int line, std::string what) { return RecipeProblem{line, std::move(what)}; };
    size_t voices = 0;
    double sounding = 0, end = 0;
    uint32_t seed = 1;
    for (const Layer& layer : plan.layers) {
        // Counted before they are made: a recipe may ask for millions.
        voices += size_t(layer.repeat) * std::max<size_t>(1, layer.notes.size());
        if (voices > kMaxVoices)
            return tooMuch(layer.line, "more than " + std::to_string(kMaxVoices) + " notes");
        Xorshift random(seed++ * 2654435761u);
        Plan::LayerVoices part{&layer, VoicesOf(layer, random), seed};
        seed += uint32_t(part.voices.size());
        for (const Voice& v : part.voices) {
            const double length = v.held + layer.envelope.release;
            sounding += length;
            end = std::max(end, v.start + length);
        }
        if (end > kLongestClipSeconds) {
            return tooMuch(layer.line, "the clip would last " + FormatNumber(end) +
                                           " s; a clip lasts at most " + FormatNumber(kLongestClipSeconds) +
                                           " s");
        }
        if (sounding > kMostSoundingSeconds) {
            return tooMuch(layer.line,
                           "more than " + FormatNumber(kMostSoundingSeconds) + " s of notes in all");
        }
        plan.parts.push_back(std::move(part));
    }
    return std::nullopt;
}

}  // namespace

double ClipLoudness(const std::vector<int16_t>& pcm, int sampleRate) {
    if (pcm.empty() || sampleRate <= 0) return -std::numeric_limits<double>::infinity();
    return PowerToDecibels(LoudestWindowPower(pcm, 1.0 / 32767.0, sampleRate));
}

std::optional<RecipeProblem> CheckRecipe(std::string_view recipe) {
    Plan plan;
    return MakePlan(recipe, plan);
}

std::vector<int16_t> Synthesize(std::string_view recipe, int sampleRate, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::vector<int16_t>{};
    };
    if (sampleRate < 8000 || sampleRate > 192000) return fail("sample rate out of range");
    Plan plan;
    if (auto problem = MakePlan(recipe, plan))
        return fail(problem->line > 0 ? "line " + std::to_string(problem->line) + ": " + problem->what
                                      : problem->what);

    std::vector<double> mix;
    for (const Plan::LayerVoices& part : plan.parts) {
        uint32_t seed = part.firstNoiseSeed;
        for (const Voice& voice : part.voices) {
            Xorshift noise(seed++ * 2246822519u);
            RenderVoice(*part.layer, voice, sampleRate, noise, mix);
        }
    }
    std::vector<int16_t> pcm = Normalise(mix, sampleRate);
    if (pcm.empty())
        return fail("line " + std::to_string(plan.layers.back().line) + ": the recipe is silent");
    if (error) error->clear();
    return pcm;
}

}  // namespace farm
