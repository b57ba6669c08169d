// WebAudioOutput: sound effects through the browser's Web Audio. A clip is synthesized by the
// sound bank and handed to the browser the first time it is needed (or earlier, through
// Prepare); each AudioSource is a voice group that Stop cuts. Its browser half is
// WebAudioOutput.js.
//
// Browsers keep audio asleep until the first touch or key; until then sounds are dropped,
// not saved up to burst out all at once at the first tap. The music asked for waits, and starts
// as soon as the audio wakes. A loop is made a piece a frame (Update) and then handed over; the
// browser keeps it, and the bank lets its own samples go.
#pragma once

#include <map>
#include <optional>
#include <string>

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
    void PlayLoop(const std::string& loopName, float volume, double fadeSeconds) override;
    void StopLoop(double fadeSeconds) override;
    void SetLoopVolume(float volume) override;
    // Once a frame, after the first one is drawn: makes a piece of the loop asked for, and
    // starts it once it is made.
    void Update();
    // A loop asked for is still being made (a piece a frame): the page keeps its frames coming.
    bool makingLoop() const { return _wantedLoop && !_wantedLoop->started; }

private:
    struct WantedLoop {
        std::string name;
        float volume = 1;
        double fadeSeconds = 0;
        bool started = false;
    };

    SoundBank& _sounds;
    std::map<std::string, int> _loops;  // name -> the browser's buffer
    std::optional<WantedLoop> _wantedLoop;
    std::map<std::string, int> _clips;  // name -> the browser's buffer, -1 when it has none
};

}  // namespace farm
