/*
 * Adds the sounding clips and the music into a 32-bit sum, then clamps it to 16 bits. Play and
 * Stop edit the list of voices, StartLoop and StopLoop the list of loops, and Mix moves them on by
 * one block and drops what has ended. StopLoop marks the loops as leaving before StartLoop appends
 * a new one, so at most one loop is not leaving, and it is the last.
 */
#include "AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace farm {

void AudioMixer::Play(const std::vector<int16_t>& samples, int sourceId, float volume) {
    if (samples.empty()) return;
    if (_voices.size() >= kMaxVoices) _voices.erase(_voices.begin());
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    // Fixed point: volume 0.5 becomes 2048, and Mix turns a sample of 1000 into 1000 * 2048 >> 12
    // = 500.
    _voices.push_back({&samples, 0, static_cast<int32_t>(std::lround(clamped * (1 << kGainBits))), sourceId});
}

void AudioMixer::Stop(int sourceId) {
    std::erase_if(_voices, [sourceId](const Voice& v) { return v.sourceId == sourceId; });
}

size_t AudioMixer::VoiceCount(int sourceId) const {
    return std::count_if(_voices.begin(), _voices.end(),
                         [sourceId](const Voice& v) { return v.sourceId == sourceId; });
}

size_t AudioMixer::Frames(double seconds) const {
    return static_cast<size_t>(std::max(0.0, std::round(seconds * _sampleRate)));
}

void AudioMixer::PlayLoop(const std::vector<int16_t>& samples, float volume, double fadeSeconds) {
    if (samples.empty()) return;
    StartLoop({&samples, &samples, nullptr}, volume, fadeSeconds);
}

void AudioMixer::PlayLoop(const MeasuredLoop& loop, float volume, double fadeSeconds) {
    // Each voice has its own player: a loop fading out and asked for again is heard twice over.
    const bool playing = !_loops.empty() && !_loops.back().leaving && _loops.back().source == &loop;
    // A player is built only when StartLoop will keep it. The test must match the one there: were
    // a voice with neither player nor samples added, MixLoops would follow a null pointer.
    StartLoop({&loop, nullptr, playing ? nullptr : std::make_unique<LoopPlayer>(loop)}, volume, fadeSeconds);
}

void AudioMixer::StartLoop(LoopVoice voice, float volume, double fadeSeconds) {
    // Comes before the early return, so asking for the loop already playing still changes its
    // volume.
    SetLoopVolume(volume);
    if (!_loops.empty() && !_loops.back().leaving && _loops.back().source == voice.source) return;
    StopLoop(fadeSeconds);
    // Three fading at once is already a blur; the oldest goes.
    if (_loops.size() >= 3) _loops.erase(_loops.begin());
    const size_t fade = Frames(fadeSeconds);
    voice.gain = fade ? 0.0 : 1.0;
    voice.step = fade ? 1.0 / double(fade) : 0.0;
    _loops.push_back(std::move(voice));
}

void AudioMixer::StopLoop(double fadeSeconds) {
    const size_t fade = Frames(fadeSeconds);
    for (LoopVoice& v : _loops) {
        if (v.leaving) continue;
        v.leaving = true;
        // The step is for a full gain: a loop only half faded in is gone in half the time. A step
        // of -1 means no fade, and the erase below removes the loop without waiting for Mix.
        v.step = fade ? -1.0 / double(fade) : -1.0;
    }
    std::erase_if(_loops, [](const LoopVoice& v) { return v.leaving && v.step <= -1.0; });
}

void AudioMixer::SetLoopVolume(float volume) {
    _loopVolumeTarget = std::clamp(static_cast<double>(volume), 0.0, 1.0);
    // With no loop to glide under, the next one starts straight at its volume.
    if (_loops.empty()) _loopVolume = _loopVolumeTarget;
}

const void* AudioMixer::loop() const {
    return !_loops.empty() && !_loops.back().leaving ? _loops.back().source : nullptr;
}

bool AudioMixer::HoldsLoop(const void* loop) const {
    return std::any_of(_loops.begin(), _loops.end(), [&](const LoopVoice& v) { return v.source == loop; });
}

// One-pole glides, a sample at a time: the music's volume and its stepping back under effects.
void AudioMixer::MixLoops(int frames, bool effectsSounding) {
    if (_loops.empty()) return;
    const double duckTarget = effectsSounding ? std::pow(10.0, kDuckDecibels / 20) : 1.0;
    // In the given time about 63% of the way is covered: at 44100 Hz, 2646 samples going down and
    // 17640 coming back.
    const double duckRate =
        1 - std::exp(-1.0 / ((effectsSounding ? kDuckSeconds : kUnduckSeconds) * _sampleRate));
    const double volumeRate = 1 - std::exp(-1.0 / (kVolumeGlideSeconds * _sampleRate));
    for (int i = 0; i < frames; ++i) {
        _duck += (duckTarget - _duck) * duckRate;
        _loopVolume += (_loopVolumeTarget - _loopVolume) * volumeRate;
        double sample = 0;
        for (LoopVoice& v : _loops) {
            v.gain = std::clamp(v.gain + v.step, 0.0, 1.0);
            if (v.player) {
                sample += v.player->Next() * v.gain;
                continue;
            }
            sample += (*v.samples)[v.position] * v.gain;
            if (++v.position == v.samples->size()) v.position = 0;
        }
        _sum[i] += static_cast<int32_t>(std::lround(sample * _duck * _loopVolume));
    }
    // Gain alone would not do: a loop fading in starts at 0 too, and a block of no frames would
    // drop it.
    std::erase_if(_loops, [](const LoopVoice& v) { return v.leaving && v.gain <= 0; });
}

void AudioMixer::Mix(int16_t* out, int frames) {
    const auto count = static_cast<size_t>(std::max(frames, 0));
    _sum.assign(count, 0);
    // Read before the voices move on, so a clip ending in this block holds the music down to the
    // block's end.
    const bool effectsSounding = !_voices.empty();
    // Muted, the music waits where it is: a minimised window comes back to the same bar.
    if (!_muted) MixLoops(static_cast<int>(count), effectsSounding);
    for (Voice& v : _voices) {
        const size_t n = std::min(count, v.samples->size() - v.position);
        const int16_t* in = v.samples->data() + v.position;
        for (size_t i = 0; i < n; ++i) _sum[i] += (in[i] * v.gain) >> kGainBits;
        v.position += n;
    }
    std::erase_if(_voices, [](const Voice& v) { return v.position >= v.samples->size(); });
    // Overlapping loud clips saturate rather than wrap around into a crack.
    for (size_t i = 0; i < count; ++i)
        out[i] =
            _muted ? int16_t{0} : static_cast<int16_t>(std::clamp<int32_t>(_sum[i], INT16_MIN, INT16_MAX));
}

}  // namespace farm
