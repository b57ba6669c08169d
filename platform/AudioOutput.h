// AudioOutput: where sound effects go. Each AudioSource is one voice group: Play adds a
// one-shot over whatever the group is sounding; Stop cuts the whole group. The headless
// runner uses none (the event log records what sounded); desktop and web mix for real.
#pragma once

#include <string>

namespace farm {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(const std::string& clipName, int sourceId, float volume) = 0;
    virtual void Stop(int sourceId) = 0;
    virtual void SetMuted(bool muted) = 0;
};

}  // namespace farm
