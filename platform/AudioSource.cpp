#include "AudioSource.h"

#include "AudioOutput.h"
#include "Engine.h"

namespace farm {

// A copied source is a voice group of its own.
AudioSource::AudioSource(const AudioSource& other) : ComponentOf(other), volume(other.volume) {}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (clip.empty()) return;
    Engine& e = engine();
    if (id_ == 0) id_ = e.NewAudioSourceId();
    e.Record("sfx", clip.name);
    if (AudioOutput* out = e.audio()) out->Play(clip.name, id_, volume);
}

void AudioSource::Stop() {
    Engine& e = engine();
    e.Record("sfx-stop", object().name);
    if (AudioOutput* out = e.audio(); out && id_ != 0) out->Stop(id_);
}

}  // namespace farm
