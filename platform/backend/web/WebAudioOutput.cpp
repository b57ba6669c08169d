#include "WebAudioOutput.h"

extern "C" {
void farm_audio_init();
int farm_audio_add_clip(const float* samples, int count, int sampleRate);
void farm_audio_play(int clip, int source, float volume);
void farm_audio_stop(int source);
void farm_audio_set_muted(int muted);
}

namespace farm {

WebAudioOutput::WebAudioOutput() { farm_audio_init(); }

void WebAudioOutput::AddClip(const std::string& name, const float* samples, size_t count, int sampleRate) {
    const int clip = farm_audio_add_clip(samples, static_cast<int>(count), sampleRate);
    if (clip >= 0) clips_[name] = clip;
}

void WebAudioOutput::Play(const std::string& clipName, int sourceId, float volume) {
    if (auto it = clips_.find(clipName); it != clips_.end()) farm_audio_play(it->second, sourceId, volume);
}

void WebAudioOutput::Stop(int sourceId) { farm_audio_stop(sourceId); }

void WebAudioOutput::SetMuted(bool muted) { farm_audio_set_muted(muted); }

}  // namespace farm
