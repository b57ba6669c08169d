// Sprite and AudioClip: references to art and sound by name. The art files carry the names the
// games match on (order pictures, grain names, juice names), so a sprite *is* its name; the
// renderer and the mixer look the pixels and samples up.
#pragma once

#include <string>
#include <utility>

namespace farm {

struct Sprite {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

struct AudioClip {
    AudioClip() = default;
    // Out of line: a scene names dozens of clips, and each name made in place costs the web
    // build a string's construction at every one of them.
    AudioClip(const char* clip);
    AudioClip(std::string clip) : name(std::move(clip)) {}

    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace farm
