// SdlAudioOutput: the desktop's sound, an AudioMixer fed to SDL's audio callback.
//
// No sound device, one that fails to open, or one unplugged while playing all leave the game
// running in silence; a device plugged in later is picked up again.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AudioMixer.h"
#include "AudioOutput.h"

namespace farm {

class SdlAudioOutput : public AudioOutput {
public:
    static constexpr int kSampleRate = 44100;
    // The clip's samples at kSampleRate, kept alive by the caller; null for an unknown clip.
    using ClipLookup = std::function<const std::vector<int16_t>*(const std::string&)>;

    // Told that a loop looked up is needed no more: neither asked for nor in the mixer, even
    // fading out. Its samples may go.
    using LoopRelease = std::function<void(const std::string&)>;
    // The loop measured (SoundBank::LoopToPlay), kept alive by the caller until released; null
    // for an unknown loop and while it is still being measured.
    using LoopLookup = std::function<const MeasuredLoop*(const std::string&)>;

    // A loop is heard as it is made: the mixer's voice makes its samples a block at a time in the
    // audio callback (a block of 4096 takes well under a millisecond, the callback asks for 1024
    // every 23 ms), so a loop that plays holds a block, not a minute of samples. Update asks
    // again until a loop is measured. Once the music has moved on from a loop, `releaseLoop` is
    // told (from Update, or from PlayLoop and StopLoop).
    explicit SdlAudioOutput(ClipLookup clips, LoopLookup loops = nullptr, LoopRelease releaseLoop = nullptr);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Play(const std::string& clipName, int sourceId, float volume) override;
    void Stop(int sourceId) override;
    void SetMuted(bool muted) override;
    void PlayLoop(const std::string& loopName, float volume, double fadeSeconds) override;
    void StopLoop(double fadeSeconds) override;
    void SetLoopVolume(float volume) override;
    // Once a frame: starts a loop asked for as soon as it is made, and lets go of loops that
    // have faded out.
    void Update();
    // The loop heard now, for tests: whether one is in the mixer.
    bool LoopSounding() const;

    // Device arrivals and removals, forwarded from the event loop.
    void HandleEvent(const SDL_Event& event);
    bool HasDevice() const { return _device != 0; }
    SDL_AudioDeviceID deviceId() const { return _device; }
    size_t VoiceCount() const;

private:
    class Lock;
    void Open();
    void Close();
    void ReleaseLoopsNotNeeded();
    // Without a device nothing plays the fades out: the music changes at once.
    double Fade(double seconds) const { return _device ? seconds : 0; }
    static void Callback(void* self, Uint8* stream, int bytes);

    struct WantedLoop {
        std::string name;
        float volume = 1;
        double fadeSeconds = 0;
        bool started = false;
    };

    ClipLookup _clips;
    LoopLookup _loops;
    LoopRelease _releaseLoop;
    // The loops looked up and not yet let go, once measured.
    std::vector<std::pair<std::string, const MeasuredLoop*>> _loopsHeld;
    AudioMixer _mixer{kSampleRate};
    std::optional<WantedLoop> _wantedLoop;
    SDL_AudioDeviceID _device = 0;
    bool _subsystemUp = false;
};

}  // namespace farm
