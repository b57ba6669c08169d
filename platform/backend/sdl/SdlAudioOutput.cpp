#include "SdlAudioOutput.h"

#include <algorithm>
#include <cstdio>

#include "QuietSystemLibraries.h"

namespace farm {

// Holds the audio thread off the mixer while the main thread changes it.
class SdlAudioOutput::Lock {
public:
    explicit Lock(SDL_AudioDeviceID device) : _device(device) {
        if (_device) SDL_LockAudioDevice(_device);
    }
    ~Lock() {
        if (_device) SDL_UnlockAudioDevice(_device);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SDL_AudioDeviceID _device;
};

SdlAudioOutput::SdlAudioOutput(ClipLookup clips, LoopLookup loops, LoopRelease releaseLoop)
    : _clips(std::move(clips)), _loops(std::move(loops)), _releaseLoop(std::move(releaseLoop)) {
    // Without a sound card ALSA would say so in eight lines of its own before ours.
    QuietAlsa();
    _subsystemUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!_subsystemUp) {
        std::fprintf(stderr, "farm: no sound (%s)\n", SDL_GetError());
        return;
    }
    Open();
}

SdlAudioOutput::~SdlAudioOutput() {
    Close();
    if (_subsystemUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!_device) {
        std::fprintf(stderr, "farm: no sound device (%s); playing silently\n", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(_device, 0);
}

void SdlAudioOutput::Close() {
    if (!_device) return;
    SDL_CloseAudioDevice(_device);
    _device = 0;
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudioOutput*>(self)->_mixer.Mix(reinterpret_cast<int16_t*>(stream),
                                                   bytes / static_cast<int>(sizeof(int16_t)));
}

void SdlAudioOutput::Play(const std::string& clipName, int sourceId, float volume) {
    if (!_device) return;  // silent: nothing would ever drain the voices
    const std::vector<int16_t>* samples = _clips ? _clips(clipName) : nullptr;
    if (!samples) return;
    Lock lock(_device);
    _mixer.Play(*samples, sourceId, volume);
}

void SdlAudioOutput::Stop(int sourceId) {
    Lock lock(_device);
    _mixer.Stop(sourceId);
}

void SdlAudioOutput::SetMuted(bool muted) {
    Lock lock(_device);
    _mixer.SetMuted(muted);
}

// The music goes into the mixer even without a device: it holds one loop, not a growing pile,
// and a device plugged in later plays it on.
void SdlAudioOutput::PlayLoop(const std::string& loopName, float volume, double fadeSeconds) {
    if (_wantedLoop && _wantedLoop->name == loopName) {
        SetLoopVolume(volume);
        return;
    }
    _wantedLoop = WantedLoop{loopName, volume, fadeSeconds, false};
    Update();
}

void SdlAudioOutput::StopLoop(double fadeSeconds) {
    _wantedLoop.reset();
    {
        Lock lock(_device);
        _mixer.StopLoop(Fade(fadeSeconds));
    }
    ReleaseLoopsNotNeeded();
}

void SdlAudioOutput::SetLoopVolume(float volume) {
    if (_wantedLoop) _wantedLoop->volume = volume;
    Lock lock(_device);
    _mixer.SetLoopVolume(volume);
}

void SdlAudioOutput::Update() {
    ReleaseLoopsNotNeeded();
    if (!_wantedLoop || _wantedLoop->started || !_loops) return;
    const std::string& name = _wantedLoop->name;
    auto held =
        std::find_if(_loopsHeld.begin(), _loopsHeld.end(), [&](const auto& h) { return h.first == name; });
    if (held == _loopsHeld.end()) held = _loopsHeld.insert(_loopsHeld.end(), {name, nullptr});
    const MeasuredLoop* loop = _loops(name);
    if (!loop) return;
    held->second = loop;
    _wantedLoop->started = true;
    Lock lock(_device);
    _mixer.PlayLoop(*loop, _wantedLoop->volume, Fade(_wantedLoop->fadeSeconds));
}

// A loop may go once it is neither asked for nor heard, even fading: the mixer lets go of a
// faded loop only on the audio thread, so it is asked here, under the lock, each frame.
void SdlAudioOutput::ReleaseLoopsNotNeeded() {
    if (_loopsHeld.empty()) return;
    std::vector<std::string> gone;
    {
        Lock lock(_device);
        std::erase_if(_loopsHeld, [&](const auto& held) {
            if (_wantedLoop && _wantedLoop->name == held.first) return false;
            if (held.second && _mixer.HoldsLoop(held.second)) return false;
            gone.push_back(held.first);
            return true;
        });
    }
    if (_releaseLoop)
        for (const std::string& name : gone) _releaseLoop(name);
}

bool SdlAudioOutput::LoopSounding() const {
    Lock lock(_device);
    return _mixer.loop() != nullptr;
}

size_t SdlAudioOutput::VoiceCount() const {
    Lock lock(_device);
    return _mixer.VoiceCount();
}

void SdlAudioOutput::HandleEvent(const SDL_Event& event) {
    if (!_subsystemUp) return;
    if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture && event.adevice.which == _device) {
        Close();
        // Voices left behind would all sound at once on the next device.
        _mixer.StopAll();
        std::fprintf(stderr, "farm: the sound device went away; playing silently\n");
    } else if (event.type == SDL_AUDIODEVICEADDED && !event.adevice.iscapture && !_device) {
        Open();
    }
}

}  // namespace farm
