// DrawBatcher: turns a DrawList into one vertex array and a short list of GPU steps.
//
// All quads of a frame land in one vertex array, already in clip space (each pass's rectangle
// is folded into the vertices), so passes do not cost a state change. Neighbouring quads that
// meet the stencil the same way and draw from the same atlas page share one draw; a frame of
// world and UI quads with a mask or two thus costs a handful of draws. This half knows no OpenGL, so it is
// measured and tested on its own.
#pragma once

#include <cstdint>
#include <vector>

#include "Atlas.h"
#include "DrawList.h"

namespace farm {

struct QuadVertex {
    float x, y;  // clip space
    float u, v;
    uint8_t r, g, b, a;  // tint, premultiplied
    uint8_t flat;        // 255: ignore the atlas and draw the tint alone
    uint8_t padding[3];
};

// How the sprites of an atlas page are drawn: with their art, left out while it is on its
// way, or as placeholders when it cannot be had.
enum class PageArt : uint8_t { Shown, Pending, Missing };

struct RenderStep {
    enum class Type { Clear, Draw };
    Type type = Type::Draw;
    // Clear
    bool clearColor = false, clearStencil = false;
    Color color;  // premultiplied
    // Draw
    StencilMode stencil = StencilMode::None;
    uint8_t stencilBits = kSharedMaskBit;
    int firstQuad = 0, quadCount = 0;
    int page = -1;      // the atlas page it samples; -1 when it draws placeholders only
    bool blend = true;  // false: every pixel it draws is solid, so it replaces what is there
    bool flat = false;  // some of its quads show their tint alone, not the atlas
};

class DrawBatcher {
public:
    // 16-bit indices reach 65536 vertices, so one draw holds at most this many quads.
    static constexpr int kMaxQuadsPerDraw = 16384;

    // Where each sprite is in the atlas pages; every page starts Shown.
    void SetAtlas(Atlas atlas);
    void SetPageArt(int page, PageArt art) { _pageArt[page] = art; }
    const Atlas& atlas() const { return _atlas; }

    void Build(const DrawList& list);

    const std::vector<QuadVertex>& vertices() const { return _vertices; }
    const std::vector<RenderStep>& steps() const { return _steps; }
    // The mask writes left out because nothing read them, in order: they draw nothing, but a
    // mask that only went unread has not changed the picture where it is.
    const std::vector<RenderStep>& unreadMasks() const { return _unreadMasks; }
    int quadCount() const { return static_cast<int>(_vertices.size() / 4); }
    // Sprites of the last frame that the atlas does not hold; they were drawn as flat quads.
    int missingSprites() const { return _missingSprites; }
    // Sprites of the last frame left out because their page is Pending.
    int pendingSprites() const { return _pendingSprites; }
    // The pages the last frame drew from or would have, by page number.
    const std::vector<bool>& pagesDrawn() const { return _pagesDrawn; }

private:
    struct PassMapping {
        float scaleX, scaleY, offsetX, offsetY;  // pass units to clip space
    };
    void BeginPass(const DrawPass& pass, bool first);
    // The sprite's art, or null for a placeholder; false when it is left out.
    bool FindArt(const DrawItem& item, const AtlasEntry*& art);
    // False when nothing of the item is left to draw.
    bool AddQuad(const DrawItem& item, const AtlasEntry* art, const PassMapping& mapping);
    void AddClear(bool color, Color clearColor, bool stencil);
    void AddToDraw(StencilMode stencil, uint8_t stencilBits, int page, bool blend, bool flat);
    bool CoversTheScreen() const;  // the quad just added
    // Leaves out what a later solid quad over the whole screen hides.
    void DropCoveredDraws();
    // Leaves out mask writes whose bits no later draw looks at before the stencil is cleared.
    void DropUnreadMasks();

    Atlas _atlas;
    std::vector<PageArt> _pageArt;
    std::vector<bool> _pagesDrawn;
    std::vector<QuadVertex> _vertices;
    std::vector<RenderStep> _steps, _unreadMasks;
    bool _stencilDirty = false;
    int _lastCovering = -1;  // the last solid quad over the whole screen, by quad number
    int _missingSprites = 0, _pendingSprites = 0;
};

}  // namespace farm
