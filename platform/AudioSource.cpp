/*
 * Turns away empty clips and a loop this source already plays, records what is left as events,
 * then passes it to the engine's audio output if there is one.
 */
#include "AudioSource.h"

#include "AudioOutput.h"
#include "Engine.h"

namespace farm {

// A copied source is a voice group of its own.
AudioSource::AudioSource(const AudioSource& other) : ComponentOf(other), volume(other.volume) {}

void AudioSource::PlayLoop(const AudioClip& clip, double fadeSeconds) {
    if (clip.empty() || clip.name == _loop) return;
    _loop = clip.name;
    Engine& e = engine();
    e.Record("music", clip.name);
    if (AudioOutput* out = e.audio()) out->PlayLoop(clip.name, volume, fadeSeconds);
}

void AudioSource::StopLoop(double fadeSeconds) {
    // Unlike Stop, this records nothing when there is nothing to stop.
    if (_loop.empty()) return;
    _loop.clear();
    Engine& e = engine();
    e.Record("music-stop", object().name);
    if (AudioOutput* out = e.audio()) out->StopLoop(fadeSeconds);
}

void AudioSource::SetVolume(float newVolume) {
    // Kept even without a loop, since the next PlayOneShot or PlayLoop passes it on.
    volume = newVolume;
    if (AudioOutput* out = engine().audio(); out && !_loop.empty()) out->SetLoopVolume(volume);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (clip.empty()) return;
    Engine& e = engine();
    // The number is taken at the first one-shot and kept; while it is 0 nothing was played, and
    // Stop has no group to cut.
    if (_id == 0) _id = e.NewAudioSourceId();
    e.Record("sfx", clip.name);
    e.RequestPicture();  // what answers with a sound is seen with it, at rest too
    if (AudioOutput* out = e.audio()) out->Play(clip.name, _id, volume);
}

void AudioSource::Stop() {
    Engine& e = engine();
    e.Record("sfx-stop", object().name);
    if (AudioOutput* out = e.audio(); out && _id != 0) out->Stop(_id);
}

}  // namespace farm
