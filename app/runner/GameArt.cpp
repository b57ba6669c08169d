/*
 * Loads the art index once and answers the engine's questions about sprite sizes from it, with 1 x
 * 1 for a sprite it lacks.
 */
#include "GameArt.h"

#include <cstdio>

#include "Engine.h"

namespace farm {

GameArt::GameArt(const std::string& assetsDir) : picturePath_(assetsDir + "/atlas.png") {
    const std::string index = assetsDir + "/atlas.txt";
    if (!atlas_.Load(index))
        std::fprintf(stderr, "farm: no art index at %s; drawing placeholders\n", index.c_str());
}

void GameArt::SizeSprites(Engine& engine) const {
    // The callback holds this object, which must outlive its use by the engine.
    engine.SetSpriteSizes([this](const std::string& sprite) {
        const AtlasEntry* entry = atlas_.Find(sprite);
        return entry ? entry->worldSize : Vec2{1, 1};
    });
}

}  // namespace farm
