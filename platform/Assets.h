// Sprite and AudioClip: references to art and sound by name. The art files carry the names the
// games match on (order pictures, grain names, juice names), so a sprite *is* its name; the
// renderer and the mixer look the pixels and samples up.
#pragma once

#include <string>

namespace farm {

struct Sprite {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

struct AudioClip {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace farm
