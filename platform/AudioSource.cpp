/*
 * Records each play and stop as an engine event first, then passes it to the audio output if there
 * is one.
 */
#include "AudioSource.h"

#include "AudioOutput.h"
#include "Engine.h"

namespace farm {

// A copied source is a voice group of its own.
AudioSource::AudioSource(const AudioSource& other) : ComponentOf(other), volume(other.volume) {}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (clip.empty()) return;
    Engine& e = engine();
    // Id 0 means nothing played yet; Stop then records its event but leaves the output alone.
    if (_id == 0) _id = e.NewAudioSourceId();
    e.Record("sfx", clip.name);
    if (AudioOutput* out = e.audio()) out->Play(clip.name, _id, volume);
}

void AudioSource::Stop() {
    Engine& e = engine();
    e.Record("sfx-stop", object().name);
    if (AudioOutput* out = e.audio(); out && _id != 0) out->Stop(_id);
}

}  // namespace farm
