// GameArt: the asset build's art index (assets/atlas.txt). The engine sizes sprites by it, and
// the renderer finds each sprite's pixels by it in the atlas picture beside it.
#pragma once

#include <string>

#include "Atlas.h"

namespace farm {

class Engine;

class GameArt {
public:
    // Reads the index; without one (a build without art) sprites are 1 x 1 placeholders.
    explicit GameArt(const std::string& assetsDir);

    const Atlas& atlas() const { return atlas_; }
    const std::string& picturePath() const { return picturePath_; }
    // Sprites take the size their art was drawn at; to be set before any scene is built.
    void SizeSprites(Engine& engine) const;

private:
    Atlas atlas_;
    std::string picturePath_;
};

}  // namespace farm
