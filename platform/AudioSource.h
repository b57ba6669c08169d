// AudioSource: plays one-shot clips over each other; Stop cuts them all. Every clip played is
// recorded as an "sfx <clip>" event, and every stop as "sfx-stop <object>", whether or not a
// sound device is there to hear it.
#pragma once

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

private:
    int _id = 0;
};

}  // namespace farm
