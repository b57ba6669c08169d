/*
 * Voices sit in one list, oldest first, each a read position into borrowed samples. Mix adds the
 * next stretch of each voice into a 32-bit sum, moves the positions on, drops the finished voices
 * and clamps the sum to 16 bits.
 */
#include "AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace farm {

void AudioMixer::Play(const std::vector<int16_t>& samples, int sourceId, float volume) {
    if (samples.empty()) return;
    if (_voices.size() >= kMaxVoices) _voices.erase(_voices.begin());
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    // The gain is fixed point: volume 0.5 gives 2048, so a sample of 1000 mixes in as (1000 *
    // 2048) >> 12 = 500.
    _voices.push_back({&samples, 0, static_cast<int32_t>(std::lround(clamped * (1 << kGainBits))), sourceId});
}

void AudioMixer::Stop(int sourceId) {
    std::erase_if(_voices, [sourceId](const Voice& v) { return v.sourceId == sourceId; });
}

size_t AudioMixer::VoiceCount(int sourceId) const {
    return std::count_if(_voices.begin(), _voices.end(),
                         [sourceId](const Voice& v) { return v.sourceId == sourceId; });
}

void AudioMixer::Mix(int16_t* out, int frames) {
    const auto count = static_cast<size_t>(std::max(frames, 0));
    _sum.assign(count, 0);
    for (Voice& v : _voices) {
        // Empty clips are refused and finished voices erased, so position stays below size and the
        // unsigned subtraction cannot wrap.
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
