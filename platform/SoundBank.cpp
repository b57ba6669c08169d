#include "SoundBank.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SoundSynth.h"

namespace farm {

int SoundBank::LoadDirectory(const std::string& dir) {
    std::error_code error;
    int added = 0;
    for (const auto& file : std::filesystem::directory_iterator(dir, error)) {
        if (!file.is_regular_file() || file.path().extension() != ".sfx") continue;
        std::ifstream in(file.path(), std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        AddRecipe(file.path().stem().string(), text.str());
        ++added;
    }
    return added;
}

void SoundBank::AddRecipe(const std::string& name, std::string recipe) {
    sounds_[name] = Sound{std::move(recipe), std::nullopt};
}

const std::vector<int16_t>* SoundBank::Pcm(const std::string& name) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        // Said once per name: a game that stays silent without a word is a fault nobody finds.
        if (unknown_.insert(name).second) std::fprintf(stderr, "farm: no sound %s\n", name.c_str());
        return nullptr;
    }
    Sound& sound = it->second;
    if (!sound.pcm) {
        std::string error;
        sound.pcm = Synthesize(sound.recipe, sampleRate_, &error);
        if (sound.pcm->empty())
            std::fprintf(stderr, "farm: sound %s cannot be made: %s\n", name.c_str(), error.c_str());
    }
    return sound.pcm->empty() ? nullptr : &*sound.pcm;
}

std::vector<std::string> SoundBank::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, sound] : sounds_) names.push_back(name);
    return names;
}

}  // namespace farm
