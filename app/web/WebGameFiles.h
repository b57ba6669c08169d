// The files the game reads at start, built into the wasm (app/web/embed.mjs writes them out of
// the build's atlas index and the sound recipes), so that the page needs no file system.
#pragma once

#include <span>
#include <string_view>

namespace farm {

struct GameFile {
    std::string_view name;  // "atlas" for the atlas index, "music:" and its name for a loop, else a sound's name
    std::string_view text;
};

// The atlas index first, then the sound recipes in the order of their names.
std::span<const GameFile> WebGameFiles();

}  // namespace farm
