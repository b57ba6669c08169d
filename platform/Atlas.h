// Atlas: the index of the packed art texture (atlas.txt, written by the asset build), so that a
// sprite's name gives its place in atlas.png and its size in the world. It decodes no image and
// touches no GPU: the renderer uploads atlas.png and asks this for the rectangles.
//
// atlas.txt: a first line "atlas W H scale", then one sprite a line
// "name x y w h designW designH": its pixel rectangle in atlas.png (origin top-left) and the
// size its art was drawn at. One world unit is 100 design pixels.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "Vec2.h"

namespace farm {

struct AtlasEntry {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // pixels in atlas.png, origin top-left
    // The same rectangle in texture coordinates 0..1, v growing downwards like the image rows.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    Vec2 designSize;  // pixels at the design size
    Vec2 worldSize;   // world units: designSize / 100
};

class Atlas {
public:
    static constexpr float kDesignPixelsPerUnit = 100;

    // Both replace whatever was loaded; on failure the atlas is left empty and false returned.
    bool Load(const std::string& path);
    bool Parse(std::string_view text);

    const AtlasEntry* Find(std::string_view name) const;
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    int Width() const { return width_; }  // atlas.png in pixels
    int Height() const { return height_; }
    int Scale() const { return scale_; }  // atlas pixels per design pixel for most art

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    void Clear();

    std::unordered_map<std::string, AtlasEntry, NameHash, std::equal_to<>> entries_;
    int width_ = 0, height_ = 0, scale_ = 0;
};

}  // namespace farm
