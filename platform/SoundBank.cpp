#include "SoundBank.h"

#include <cstdio>
#include <filesystem>

#include "SoundSynth.h"
#include "TextWords.h"

namespace farm {

int SoundBank::LoadDirectory(const std::string& dir) {
    std::error_code error;
    int added = 0;
    for (const auto& file : std::filesystem::directory_iterator(dir, error)) {
        if (!file.is_regular_file() || file.path().extension() != ".sfx") continue;
        // Judged by its size before a byte is read: a huge file (a sparse one costs no disk) would
        // be read whole into memory at start-up.
        const auto bytes = file.file_size(error);
        if (error || bytes > kMaxRecipeBytes) {
            std::fprintf(stderr, "farm: sound recipe %s left out: %s\n", file.path().string().c_str(),
                         error ? error.message().c_str()
                               : (std::to_string(bytes) + " bytes, far more than any recipe").c_str());
            error.clear();
            continue;
        }
        std::string text;
        if (!ReadWholeFile(file.path().string(), text)) continue;
        AddRecipe(file.path().stem().string(), std::move(text));
        ++added;
    }
    return added;
}

void SoundBank::AddRecipe(const std::string& name, std::string recipe) {
    _sounds[name] = Sound{std::move(recipe), std::nullopt};
}

const std::vector<int16_t>* SoundBank::Pcm(const std::string& name) {
    auto it = _sounds.find(name);
    if (it == _sounds.end()) {
        // Said once per name: a game that stays silent without a word is a fault nobody finds.
        if (_unknown.insert(name).second) std::fprintf(stderr, "farm: no sound %s\n", name.c_str());
        return nullptr;
    }
    Sound& sound = it->second;
    if (!sound.pcm) {
        std::string error;
        sound.pcm = Synthesize(sound.recipe, _sampleRate, &error);
        if (sound.pcm->empty())
            std::fprintf(stderr, "farm: sound %s cannot be made: %s\n", name.c_str(), error.c_str());
    }
    return sound.pcm->empty() ? nullptr : &*sound.pcm;
}

std::vector<std::string> SoundBank::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, sound] : _sounds) names.push_back(name);
    return names;
}

}  // namespace farm
