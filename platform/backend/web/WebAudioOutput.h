// WebAudioOutput: sound effects through the browser's Web Audio. A clip is synthesized by the
// sound bank and handed to the browser the first time it is needed (or earlier, through
// Prepare); each AudioSource is a voice group that Stop cuts. Its browser half is
// WebAudioOutput.js.
//
// Browsers keep audio asleep until the first touch or key; until then sounds are dropped,
// not saved up to burst out all at once at the first tap.
#pragma once

#include <string>
#include <unordered_map>

#include "AudioOutput.h"

namespace farm {

class SoundBank;

class WebAudioOutput : public AudioOutput {
public:
    // The bank must outlive this.
    explicit WebAudioOutput(SoundBank& sounds);

    // Hands a clip to the browser ahead of its first play; false for an unknown clip.
    bool Prepare(const std::string& clipName);

    void Play(const std::string& clipName, int sourceId, float volume) override;
    void Stop(int sourceId) override;
    void SetMuted(bool muted) override;

private:
    SoundBank& _sounds;
    std::unordered_map<std::string, int> _clips;  // name -> the browser's buffer, -1 when it has none
};

}  // namespace farm
