// AudioMixer: sums one-shot clips into one mono 16-bit stream. A backend calls Mix from its
// audio thread and the other operations from the main thread, under its own lock.
//
// Each voice plays one clip once and points at samples the caller keeps alive (the sound
// bank), so starting a sound copies nothing. Voices are grouped by source: Stop cuts all the
// voices of one source and leaves the others sounding.
//
// Beside them plays the music: one loop at a time, round and round until stopped. A new loop
// fades in while the last one fades out; while any effect sounds the music steps back
// (kDuckDecibels) and comes back when the effects are over. Muted, the music holds its place.
// A loop is either samples held whole, or a MeasuredLoop whose samples each of its voices makes
// a block at a time as they are mixed (LoopPlayer): the same sound, some kilobytes held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "SoundSynth.h"

namespace farm {

class AudioMixer {
public:
    // A child hammering a button must not pile up voices without end; the oldest make way.
    static constexpr size_t kMaxVoices = 32;
    // How far the music steps back under an effect, and how quickly it goes and comes back.
    static constexpr double kDuckDecibels = -6;
    static constexpr double kDuckSeconds = 0.06;
    static constexpr double kUnduckSeconds = 0.4;
    // A change of the music's volume glides over this long, so that a slider makes no zipper.
    static constexpr double kVolumeGlideSeconds = 0.05;

    explicit AudioMixer(int sampleRate = 44100) : _sampleRate(sampleRate) {}

    void Play(const std::vector<int16_t>& samples, int sourceId, float volume);
    void Stop(int sourceId);
    void StopAll() { _voices.clear(); }
    // Muted, voices still run their course, so unmuting does not bring back old sounds.
    void SetMuted(bool muted) { _muted = muted; }
    bool muted() const { return _muted; }

    // Starts the loop (the same loop already playing goes on where it is, at the new volume).
    void PlayLoop(const std::vector<int16_t>& samples, float volume, double fadeSeconds);
    void PlayLoop(const MeasuredLoop& loop, float volume, double fadeSeconds);
    void StopLoop(double fadeSeconds);
    void SetLoopVolume(float volume);
    // The loop heard now (not one fading out): its samples or its MeasuredLoop; or null.
    const void* loop() const;
    size_t LoopVoiceCount() const { return _loops.size(); }
    // Whether these samples are played, heard or fading out: while they are, they must live.
    bool HoldsLoop(const void* loop) const;

    void Mix(int16_t* out, int frames);
    size_t VoiceCount() const { return _voices.size(); }
    size_t VoiceCount(int sourceId) const;

private:
    struct LoopVoice {
        const void* source;                   // the samples or the MeasuredLoop
        const std::vector<int16_t>* samples;  // null when made as heard, by `player`
        std::unique_ptr<LoopPlayer> player;
        size_t position = 0;
        double gain = 0, step = 0;  // the fade: gain moves by step a sample, to 1 or to 0
        bool leaving = false;       // fading out, and gone at 0
    };
    size_t Frames(double seconds) const;
    void StartLoop(LoopVoice voice, float volume, double fadeSeconds);
    void MixLoops(int frames, bool effectsSounding);

    struct Voice {
        const std::vector<int16_t>* samples;
        size_t position;
        int32_t gain;  // 1 << kGainBits is full volume
        int sourceId;
    };
    static constexpr int kGainBits = 12;

    int _sampleRate;
    std::vector<Voice> _voices;
    std::vector<int32_t> _sum;
    bool _muted = false;
    std::vector<LoopVoice> _loops;  // the one heard last; those before it fading out
    double _loopVolume = 1, _loopVolumeTarget = 1;
    double _duck = 1;
};

}  // namespace farm
