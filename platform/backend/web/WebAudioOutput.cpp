/*
 * Plays clips by the numbers the browser gives them, converting each clip's samples and handing
 * them over once, on first use.
 */
#include "WebAudioOutput.h"

#include <vector>

#include "SoundBank.h"

extern "C" {
void farm_audio_init();
int farm_audio_add_clip(const float* samples, int count, int sampleRate);
void farm_audio_play(int clip, int source, float volume);
void farm_audio_stop(int source);
void farm_audio_set_muted(int muted);
}

namespace farm {

WebAudioOutput::WebAudioOutput(SoundBank& sounds) : _sounds(sounds) {
    farm_audio_init();
}

bool WebAudioOutput::Prepare(const std::string& clipName) {
    // The name goes in as -1 before the lookup, so a clip the bank doesn't know is remembered and
    // not looked up again.
    auto [it, added] = _clips.try_emplace(clipName, -1);
    if (!added) return it->second >= 0;
    if (const std::vector<int16_t>* pcm = _sounds.Pcm(clipName)) {
        std::vector<float> samples(pcm->size());
        // Scales 16-bit samples to Web Audio's range: -32768 becomes -1 and 16384 becomes 0.5.
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = (*pcm)[i] / 32768.0f;
        it->second =
            farm_audio_add_clip(samples.data(), static_cast<int>(samples.size()), _sounds.SampleRate());
    }
    return it->second >= 0;
}

void WebAudioOutput::Play(const std::string& clipName, int sourceId, float volume) {
    // Prepare has already entered the name, so the index here finds it and adds nothing.
    if (Prepare(clipName)) farm_audio_play(_clips[clipName], sourceId, volume);
}

void WebAudioOutput::Stop(int sourceId) {
    farm_audio_stop(sourceId);
}

void WebAudioOutput::SetMuted(bool muted) {
    farm_audio_set_muted(muted);
}

}  // namespace farm
