// AudioOutput: where sound effects and music go. Each AudioSource is one voice group: Play adds
// a one-shot over whatever the group is sounding; Stop cuts the whole group. The music is one
// loop at a time for the whole output: PlayLoop starts one (fading over the last), StopLoop
// fades it away; an output steps the music back while an effect sounds. The headless runner
// uses none (the event log records what sounded); desktop and web mix for real.
#pragma once

#include <string>

namespace farm {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(const std::string& clipName, int sourceId, float volume) = 0;
    virtual void Stop(int sourceId) = 0;
    virtual void SetMuted(bool muted) = 0;
    // A loop not made yet starts when it is (an output makes its music off the frame's way).
    virtual void PlayLoop(const std::string& loopName, float volume, double fadeSeconds) = 0;
    virtual void StopLoop(double fadeSeconds) = 0;
    virtual void SetLoopVolume(float volume) = 0;
};

}  // namespace farm
