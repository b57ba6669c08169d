// SoundBank: the game's sound effects and music by name. It reads the recipe texts of a folder
// (<dir>/<name>.sfx, <dir>/<name>.music) up front, which is cheap, and synthesizes each clip the
// first time it is asked for, keeping the samples for every later play.
//
// A piece of music (a loop, see SoundSynth.h) takes a good part of a second to make, so it is
// never made in the way of a frame: on its own thread where there are threads, otherwise a
// piece at a time, each LoopPcm call doing a little more.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
    // Made, or found wrong: LoopPcm answers the same from now on. True for an unknown name.
    bool LoopMade(const std::string& name) const;
    // How much of the making one LoopPcm call does without threads: about 3 ms of a phone.
    static constexpr size_t kLoopWorkPerCall = 40000;

private:
    struct Loop;
    void SayLoopBroken(const std::string& name, Loop& loop, const std::string& why);

    struct Sound {
        std::string recipe;
        std::optional<std::vector<int16_t>> pcm;  // set once synthesized (empty when broken)
    };
    int _sampleRate;
    std::map<std::string, Sound> _sounds;
    std::map<std::string, std::unique_ptr<Loop>> _loops;
    std::set<std::string> _unknown;  // names asked for without a recipe, already said
};

}  // namespace farm
