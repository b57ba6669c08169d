#include "AssetsDirectory.h"

#include <SDL.h>

namespace farm {

std::string AssetsDirectory() {
    char* base = SDL_GetBasePath();  // ends with the path separator
    if (!base) return "assets";
    std::string dir = std::string(base) + "assets";
    SDL_free(base);
    return dir;
}

}  // namespace farm
