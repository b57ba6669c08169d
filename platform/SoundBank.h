// SoundBank: the game's sound effects and music by name. It reads the recipe texts of a folder
// (<dir>/<name>.sfx, <dir>/<name>.music) up front, which is cheap, and synthesizes each clip the
// first time it is asked for, keeping the samples for every later play.
//
// A piece of music (a loop, see SoundSynth.h) takes a good part of a second to make, so it is
// never made in the way of a frame: on its own thread where there are threads, otherwise a
// piece at a time, each LoopPcm call doing a little more. A loop's samples are megabytes (a
// minute of them), so they are kept only while the player needs them: it lets a loop go
// (ReleaseLoop) once the music has moved on, and a loop asked for again is made again. The
// desktop does not even hold them: it takes a loop measured (LoopToPlay) and its mixer makes the
// samples as they are heard; the web hands the whole loop (LoopPcm) to the browser.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SoundSynth.h"

namespace farm {

class SoundBank {
public:
    explicit SoundBank(int sampleRate);
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Adds every *.sfx of the folder (replacing recipes of the same name); returns how many. A
    // file longer than any recipe may be (kMaxRecipeBytes) is left out unread, said in a line.
    int LoadDirectory(const std::string& dir);
    void AddRecipe(const std::string& name, std::string recipe);

    // The clip's mono samples at SampleRate(), or none for an unknown name or a broken recipe;
    // either is said once, in one line on stderr.
    const std::vector<int16_t>* Pcm(const std::string& name);

    bool Has(const std::string& name) const { return _sounds.count(name) > 0; }
    std::vector<std::string> Names() const;
    int SampleRate() const { return _sampleRate; }

    void AddLoop(const std::string& name, std::string recipe);
    bool HasLoop(const std::string& name) const { return _loops.count(name) > 0; }
    std::vector<std::string> LoopNames() const;
    // The loop's samples once made; null until then (each call moves the making on), and for an
    // unknown or broken loop, which is said once in one line on stderr.
    const std::vector<int16_t>* LoopPcm(const std::string& name);
    // The loop measured, to be heard as it is made (LoopPlayer): a few hundred kilobytes in
    // place of its samples. Made and let go as LoopPcm's samples are; a loop is asked for one
    // way or the other until it is let go.
    const MeasuredLoop* LoopToPlay(const std::string& name);
    // Made, or found wrong: LoopPcm answers the same until the loop is let go. True for an
    // unknown name.
    bool LoopMade(const std::string& name) const;
    // Frees the loop's samples, or gives up its making: nothing may point at them any more. A
    // loop found wrong stays known as wrong (and is not said again).
    void ReleaseLoop(const std::string& name);
    // Loops whose samples are held or being made (for tests).
    size_t LoopsHeld() const;
    // How much of the making one LoopPcm call does without threads: about 3 ms of a phone.
    static constexpr size_t kLoopWorkPerCall = 80000;
    // On a thread, the making looks between pieces of this much whether it was given up.
    static constexpr size_t kLoopWorkOnAThread = 1 << 19;

private:
    struct Loop;
    Loop* MakeLoop(const std::string& name, LoopMaking making);  // null until made, or unknown
    void SayLoopBroken(const std::string& name, Loop& loop, const std::string& why);
    void ForgetGivenUpMakings();

    struct Sound {
        std::string recipe;
        std::optional<std::vector<int16_t>> pcm;  // set once synthesized (empty when broken)
    };
    int _sampleRate;
    std::map<std::string, Sound> _sounds;
    std::map<std::string, std::unique_ptr<Loop>> _loops;
    std::set<std::string> _unknown;  // names asked for without a recipe, already said
    struct GivenUp;
    std::vector<std::unique_ptr<GivenUp>> _givenUp;  // makings let go whose threads still run
};

}  // namespace farm
