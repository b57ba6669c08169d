// Test support: what a speaker beside the app would hear. An audio output that mixes what the
// app plays from the shipped recipes, as the desktop's does, and records it in step with the
// game's time: Hear(seconds) after each frame. Beside the whole mix it keeps the music alone as
// it is heard (stepped back under effects, faded), so that a test can measure the one apart
// from the other.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "AssetsDirectory.h"
#include "AudioMixer.h"
#include "AudioOutput.h"
#include "SoundBank.h"
#include "SoundSynth.h"

namespace farm::testing {

class HeardAudio : public AudioOutput {
public:
    static constexpr int kRate = 22050;

    HeardAudio() { _bank.LoadDirectory(AssetsDirectory() + "/sounds"); }

    void Play(const std::string& clipName, int sourceId, float volume) override {
        const std::vector<int16_t>* pcm = _bank.Pcm(clipName);
        if (!pcm) return;
        _all.Play(*pcm, sourceId, volume);
        auto [silence, added] = _silences.try_emplace(clipName);
        if (added) silence->second.assign(pcm->size(), 0);
        _music.Play(silence->second, sourceId, volume);  // sounds nothing, and ducks the music alike
    }
    void Stop(int sourceId) override {
        _all.Stop(sourceId);
        _music.Stop(sourceId);
    }
    void SetMuted(bool muted) override {
        _all.SetMuted(muted);
        _music.SetMuted(muted);
    }
    // The desktop makes a loop on a thread and starts it when made; here the game waits for it,
    // so that a test's times do not hang on how busy the machine is.
    void PlayLoop(const std::string& loopName, float volume, double fadeSeconds) override {
        const std::vector<int16_t>* pcm = nullptr;
        for (int tries = 0; !pcm && tries < 20000 && !_bank.LoopMade(loopName); ++tries) {
            pcm = _bank.LoopPcm(loopName);
            if (!pcm) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!pcm) return;
        _all.PlayLoop(*pcm, volume, fadeSeconds);
        _music.PlayLoop(*pcm, volume, fadeSeconds);
    }
    void StopLoop(double fadeSeconds) override {
        _all.StopLoop(fadeSeconds);
        _music.StopLoop(fadeSeconds);
    }
    void SetLoopVolume(float volume) override {
        _all.SetLoopVolume(volume);
        _music.SetLoopVolume(volume);
    }

    // Mixes the next `seconds` onto the recordings.
    void Hear(double seconds) {
        _owed += seconds * kRate;
        const int frames = static_cast<int>(_owed);
        _owed -= frames;
        std::vector<int16_t> block(static_cast<size_t>(frames));
        _all.Mix(block.data(), frames);
        _heard.insert(_heard.end(), block.begin(), block.end());
        _music.Mix(block.data(), frames);
        _heardMusic.insert(_heardMusic.end(), block.begin(), block.end());
    }

    double seconds() const { return double(_heard.size()) / kRate; }
    // What was heard between two times (seconds since the output was set).
    std::vector<int16_t> Heard(double from, double to) const { return Slice(_heard, from, to); }
    std::vector<int16_t> HeardMusic(double from, double to) const { return Slice(_heardMusic, from, to); }

    SoundBank& bank() { return _bank; }

private:
    static std::vector<int16_t> Slice(const std::vector<int16_t>& pcm, double from, double to) {
        const auto at = [&](double t) {
            return std::min(pcm.size(), static_cast<size_t>(std::max(0.0, std::round(t * kRate))));
        };
        return {pcm.begin() + static_cast<long>(at(from)), pcm.begin() + static_cast<long>(at(to))};
    }

    SoundBank _bank{kRate};
    AudioMixer _all{kRate}, _music{kRate};
    std::map<std::string, std::vector<int16_t>> _silences;
    std::vector<int16_t> _heard, _heardMusic;
    double _owed = 0;
};

}  // namespace farm::testing
