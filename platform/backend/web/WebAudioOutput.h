// WebAudioOutput: sound effects through the browser's Web Audio. Clips are handed over once
// as samples and kept by the browser; each AudioSource is a voice group that Stop cuts.
//
// Browsers keep audio asleep until the first touch or key; until then sounds are dropped,
// not saved up to burst out all at once at the first tap. Its browser half is WebAudioOutput.js.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "AudioOutput.h"

namespace farm {

class WebAudioOutput : public AudioOutput {
public:
    WebAudioOutput();

    // Mono samples in [-1, 1]; a clip added again under the same name replaces the first.
    void AddClip(const std::string& name, const float* samples, size_t count, int sampleRate);
    bool HasClip(const std::string& name) const { return clips_.count(name) > 0; }

    void Play(const std::string& clipName, int sourceId, float volume) override;
    void Stop(int sourceId) override;
    void SetMuted(bool muted) override;

private:
    std::unordered_map<std::string, int> clips_;  // name -> the browser's buffer number
};

}  // namespace farm
