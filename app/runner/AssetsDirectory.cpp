#include "AssetsDirectory.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace farm {

namespace {
bool HasAtlas(const std::filesystem::path& dir) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(dir / "atlas.txt", ignored);
}
}  // namespace

// FARM_ASSETS names another folder. Otherwise the binary's own location decides, so that a
// build tree, an installed tree under any prefix and a moved one all find their art:
//   build/farm              -> build/assets/
//   build/tests/x_tests     -> build/assets/ (the test programs sit one folder down)
//   P/bin/farm              -> P/share/farm-minigames/
std::string AssetsDirectory() {
    if (const char* chosen = std::getenv("FARM_ASSETS"); chosen && *chosen) return chosen;
    char* base = SDL_GetBasePath();  // ends with the path separator; follows /proc/self/exe
    if (!base) return "assets";
    const std::filesystem::path dir(base);
    SDL_free(base);
    for (const std::filesystem::path& candidate :
         {dir / "assets", dir / ".." / "assets", dir / ".." / "share" / "farm-minigames"})
        if (HasAtlas(candidate)) return candidate.lexically_normal().string();
    // Nothing found: name the build tree's folder, so that the error says where art was expected.
    return (dir / "assets").lexically_normal().string();
}

}  // namespace farm
