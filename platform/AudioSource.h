// AudioSource: plays one-shot clips over each other; Stop cuts them all. Every clip played is
// recorded as an "sfx <clip>" event, and every stop as "sfx-stop <object>", whether or not a
// sound device is there to hear it.
//
// It may also play a loop, the app's music (there is one loop at a time in the whole app):
// PlayLoop records "music <loop>", StopLoop "music-stop <object>"; the volume follows `volume`.
#pragma once

#include <string>

#include "Assets.h"
#include "Component.h"

namespace farm {

class AudioSource : public ComponentOf<AudioSource> {
public:
    float volume = 1;

    AudioSource() = default;
    AudioSource(const AudioSource& other);

    void PlayOneShot(const AudioClip& clip);
    void Stop();

    // Starts the loop, fading in over the one before (the loop already playing goes on).
    void PlayLoop(const AudioClip& clip, double fadeSeconds);
    void StopLoop(double fadeSeconds);
    void SetVolume(float newVolume);
    // The loop this source plays, or empty.
    const std::string& loop() const { return _loop; }

private:
    int _id = 0;
    std::string _loop;
};

}  // namespace farm
