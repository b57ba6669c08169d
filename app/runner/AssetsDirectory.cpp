#include "AssetsDirectory.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace farm {

// FARM_ASSETS names another folder; otherwise "assets" beside the binary, or beside its
// folder (the test programs live in build/tests/).
std::string AssetsDirectory() {
    if (const char* chosen = std::getenv("FARM_ASSETS"); chosen && *chosen) return chosen;
    char* base = SDL_GetBasePath();  // ends with the path separator
    if (!base) return "assets";
    const std::filesystem::path dir(base);
    SDL_free(base);
    std::error_code ignored;
    if (std::filesystem::is_directory(dir / "assets", ignored)) return (dir / "assets").string();
    return (dir / ".." / "assets").lexically_normal().string();
}

}  // namespace farm
