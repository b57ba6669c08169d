// SoundBank: the game's sound effects by name. It reads the recipe texts of a folder
// (<dir>/<name>.sfx) up front, which is cheap, and synthesizes each clip the first time it is
// asked for, keeping the samples for every later play.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace farm {

class SoundBank {
public:
    explicit SoundBank(int sampleRate) : _sampleRate(sampleRate) {}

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

private:
    struct Sound {
        std::string recipe;
        std::optional<std::vector<int16_t>> pcm;  // set once synthesized (empty when broken)
    };
    int _sampleRate;
    std::map<std::string, Sound> _sounds;
    std::set<std::string> _unknown;  // names asked for without a recipe, already said
};

}  // namespace farm
