// SdlAudioOutput: the desktop's sound, an AudioMixer fed to SDL's audio callback.
//
// No sound device, one that fails to open, or one unplugged while playing all leave the game
// running in silence; a device plugged in later is picked up again.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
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

    explicit SdlAudioOutput(ClipLookup clips);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Play(const std::string& clipName, int sourceId, float volume) override;
    void Stop(int sourceId) override;
    void SetMuted(bool muted) override;

    // Device arrivals and removals, forwarded from the event loop.
    void HandleEvent(const SDL_Event& event);
    bool HasDevice() const { return _device != 0; }
    SDL_AudioDeviceID deviceId() const { return _device; }
    size_t VoiceCount() const;

private:
    class Lock;
    void Open();
    void Close();
    static void Callback(void* self, Uint8* stream, int bytes);

    ClipLookup _clips;
    AudioMixer _mixer;
    SDL_AudioDeviceID _device = 0;
    bool _subsystemUp = false;
};

}  // namespace farm
