// AudioMixer: sums one-shot clips into one mono 16-bit stream. A backend calls Mix from its
// audio thread and the other operations from the main thread, under its own lock.
//
// Each voice plays one clip once and points at samples the caller keeps alive (the sound
// bank), so starting a sound copies nothing. Voices are grouped by source: Stop cuts all the
// voices of one source and leaves the others sounding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace farm {

class AudioMixer {
public:
    // A child hammering a button must not pile up voices without end; the oldest make way.
    static constexpr size_t kMaxVoices = 32;

    void Play(const std::vector<int16_t>& samples, int sourceId, float volume);
    void Stop(int sourceId);
    void StopAll() { _voices.clear(); }
    // Muted, voices still run their course, so unmuting does not bring back old sounds.
    void SetMuted(bool muted) { _muted = muted; }
    bool muted() const { return _muted; }

    void Mix(int16_t* out, int frames);
    size_t VoiceCount() const { return _voices.size(); }
    size_t VoiceCount(int sourceId) const;

private:
    struct Voice {
        const std::vector<int16_t>* samples;
        size_t position;
        int32_t gain;  // 1 << kGainBits is full volume
        int sourceId;
    };
    static constexpr int kGainBits = 12;

    std::vector<Voice> _voices;
    std::vector<int32_t> _sum;
    bool _muted = false;
};

}  // namespace farm
