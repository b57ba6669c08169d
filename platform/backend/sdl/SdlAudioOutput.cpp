#include "SdlAudioOutput.h"

#include <cstdio>

namespace farm {

// Holds the audio thread off the mixer while the main thread changes it.
class SdlAudioOutput::Lock {
public:
    explicit Lock(SDL_AudioDeviceID device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~Lock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

SdlAudioOutput::SdlAudioOutput(ClipLookup clips) : clips_(std::move(clips)) {
    subsystemUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystemUp_) {
        std::fprintf(stderr, "farm: no sound (%s)\n", SDL_GetError());
        return;
    }
    Open();
}

SdlAudioOutput::~SdlAudioOutput() {
    Close();
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Open() {
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;  // about 23 ms: a tap is heard at once, and no pulse server starves
    wanted.callback = &SdlAudioOutput::Callback;
    wanted.userdata = this;
    // SDL converts to whatever the device wants, so the mixer's format holds.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device_) {
        std::fprintf(stderr, "farm: no sound device (%s); playing silently\n", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioOutput::Close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudioOutput*>(self)->mixer_.Mix(reinterpret_cast<int16_t*>(stream),
                                                   bytes / static_cast<int>(sizeof(int16_t)));
}

void SdlAudioOutput::Play(const std::string& clipName, int sourceId, float volume) {
    if (!device_) return;  // silent: nothing would ever drain the voices
    const std::vector<int16_t>* samples = clips_ ? clips_(clipName) : nullptr;
    if (!samples) return;
    Lock lock(device_);
    mixer_.Play(*samples, sourceId, volume);
}

void SdlAudioOutput::Stop(int sourceId) {
    Lock lock(device_);
    mixer_.Stop(sourceId);
}

void SdlAudioOutput::SetMuted(bool muted) {
    Lock lock(device_);
    mixer_.SetMuted(muted);
}

size_t SdlAudioOutput::VoiceCount() const {
    Lock lock(device_);
    return mixer_.VoiceCount();
}

void SdlAudioOutput::HandleEvent(const SDL_Event& event) {
    if (!subsystemUp_) return;
    if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture && event.adevice.which == device_) {
        Close();
        // Voices left behind would all sound at once on the next device.
        mixer_.StopAll();
        std::fprintf(stderr, "farm: the sound device went away; playing silently\n");
    } else if (event.type == SDL_AUDIODEVICEADDED && !event.adevice.iscapture && !device_) {
        Open();
    }
}

}  // namespace farm
