/*
 * Turns sound names into the browser's buffer numbers, kept in one map for effects and one for
 * loops, so a name is converted and handed over once. Effects go straight through: Play calls
 * Prepare, then starts the clip. Loops take two steps: PlayLoop records what is wanted, and
 * repeated calls of Update fetch the samples and start it.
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
void farm_audio_play_loop(int clip, float volume, double fadeSeconds);
void farm_audio_stop_loop(double fadeSeconds);
void farm_audio_set_loop_volume(float volume);
}

namespace farm {

WebAudioOutput::WebAudioOutput(SoundBank& sounds) : _sounds(sounds) {
    farm_audio_init();
}

namespace {
// Scales 16-bit samples to floats from -1 up to just under 1: -32768 gives -1.0 and 16384 gives
// 0.5. The float buffer is freed on return, so the pointer is good only during the call.
int HandOver(const std::vector<int16_t>& pcm, int sampleRate) {
    std::vector<float> samples(pcm.size());
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = pcm[i] / 32768.0f;
    return farm_audio_add_clip(samples.data(), static_cast<int>(samples.size()), sampleRate);
}
}  // namespace

bool WebAudioOutput::Prepare(const std::string& clipName) {
    // The name goes in as -1 first, so a clip the bank does not know stays -1 and is not looked up
    // again.
    auto [it, added] = _clips.try_emplace(clipName, -1);
    if (!added) return it->second >= 0;
    if (const std::vector<int16_t>* pcm = _sounds.Pcm(clipName))
        it->second = HandOver(*pcm, _sounds.SampleRate());
    return it->second >= 0;
}

void WebAudioOutput::PlayLoop(const std::string& loopName, float volume, double fadeSeconds) {
    // Asking again for the same loop must not restart it; just the volume is taken over.
    if (_wantedLoop && _wantedLoop->name == loopName) {
        SetLoopVolume(volume);
        return;
    }
    // Whatever was heard fades now; the new loop starts once it is made.
    farm_audio_stop_loop(fadeSeconds);
    _wantedLoop = WantedLoop{loopName, volume, fadeSeconds, false};
}

void WebAudioOutput::StopLoop(double fadeSeconds) {
    // Also drops a loop still being made, which Update would otherwise start later.
    _wantedLoop.reset();
    farm_audio_stop_loop(fadeSeconds);
}

void WebAudioOutput::SetLoopVolume(float volume) {
    // Remembered so that a loop not yet started begins at the latest volume.
    if (_wantedLoop) _wantedLoop->volume = volume;
    farm_audio_set_loop_volume(volume);
}

void WebAudioOutput::Update() {
    if (!_wantedLoop || _wantedLoop->started) return;
    auto it = _loops.find(_wantedLoop->name);
    if (it == _loops.end()) {
        const std::vector<int16_t>* pcm = _sounds.LoopPcm(_wantedLoop->name);
        // Not made yet: the wish stays, and the next call asks again.
        if (!pcm) return;
        it = _loops.emplace(_wantedLoop->name, HandOver(*pcm, _sounds.SampleRate())).first;
        // The browser plays its own copy: the bank's samples (megabytes of the page's memory)
        // are not needed again.
        _sounds.ReleaseLoop(_wantedLoop->name);
    }
    // Set even when the browser gave no buffer, so makingLoop() turns false and the wish is not
    // tried again every frame.
    _wantedLoop->started = true;
    if (it->second >= 0) farm_audio_play_loop(it->second, _wantedLoop->volume, _wantedLoop->fadeSeconds);
}

void WebAudioOutput::Play(const std::string& clipName, int sourceId, float volume) {
    if (Prepare(clipName)) farm_audio_play(_clips[clipName], sourceId, volume);
}

void WebAudioOutput::Stop(int sourceId) {
    farm_audio_stop(sourceId);
}

void WebAudioOutput::SetMuted(bool muted) {
    farm_audio_set_muted(muted);
}

}  // namespace farm
