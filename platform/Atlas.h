// Atlas: the index of the packed art (atlas.txt, written by the asset build), so that a
// sprite's name gives its page, its place in that page's picture and its size in the world. It
// decodes no image and touches no GPU: the renderer loads a page when it first draws from it.
//
// atlas.txt, the one definition of the format (tools/atlaspack writes it):
//   atlas SCALE PAGES                          SCALE atlas pixels per design pixel for most art
//   FILE W H                                   PAGES lines: each page's picture, beside atlas.txt
//   name page x y w h designW designH [opaque | L T R B]
//                                              one sprite a line; "opaque": no see-through pixel;
//                                              L T R B: its see-through margins (page pixels)
// A sprite line gives the sprite's page (counted from 0 in the order of the page lines), its
// pixel rectangle in that page (origin top-left) and the size its art was drawn at. One world
// unit is 100 design pixels. The margins, left, top, right and bottom, hold nothing to see: a
// renderer may leave them out of the quad it draws.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Vec2.h"

namespace farm {

struct AtlasPage {
    std::string file;  // the PNG, a name beside atlas.txt
    int width = 0, height = 0;
};

struct AtlasEntry {
    std::string name;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;  // pixels in the page, origin top-left
    // The same rectangle in texture coordinates 0..1, v growing downwards like the image rows.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    Vec2 designSize;      // pixels at the design size
    Vec2 worldSize;       // world units: designSize / 100
    bool opaque = false;  // every pixel solid, so it can be drawn without blending
    // The share of its width (left, right) and height (top, bottom) at each side that is
    // see-through: nothing to draw there.
    float clearLeft = 0, clearTop = 0, clearRight = 0, clearBottom = 0;
};

class Atlas {
public:
    static constexpr float kDesignPixelsPerUnit = 100;

    // Limits a real index never reaches, so that a damaged one costs nothing: a page is a PNG
    // beside the index, of at most this many pixels a side (a texture every phone takes twice).
    static constexpr int kMaxPageSide = 8192;
    static constexpr int kMaxPages = 64;
    static constexpr size_t kMaxIndexBytes = 4 << 20;

    // Both replace whatever was loaded; on failure the atlas is left empty, error() says where
    // and why in one line, and false is returned.
    bool Load(const std::string& path);
    bool Parse(std::string_view text);
    const std::string& error() const { return _error; }

    const AtlasEntry* Find(std::string_view name) const;
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    const std::vector<AtlasPage>& pages() const { return _pages; }
    int Scale() const { return _scale; }  // atlas pixels per design pixel for most art

private:
    bool ParseSprite(const std::vector<std::string_view>& words);
    void Clear();

    // Ordered, not hashed: the program holds no hash table, whose code the web build would carry.
    std::map<std::string, AtlasEntry, std::less<>> _entries;
    std::vector<AtlasPage> _pages;
    int _scale = 0;
    std::string _error;
};

}  // namespace farm
