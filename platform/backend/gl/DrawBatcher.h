// DrawBatcher: turns a DrawList into one vertex array and a short list of GPU steps.
//
// All quads of a frame land in one vertex array, already in clip space (each pass's rectangle
// is folded into the vertices), so passes do not cost a state change. Neighbouring quads that
// meet the stencil the same way share one draw; a frame of world and UI quads with a mask or
// two thus costs a handful of draws. This half knows no OpenGL, so it is measured and tested
// on its own.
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
};

class DrawBatcher {
public:
    // 16-bit indices reach 65536 vertices, so one draw holds at most this many quads.
    static constexpr int kMaxQuadsPerDraw = 16384;

    // Where each sprite is in the atlas picture.
    void SetAtlas(Atlas atlas) { atlas_ = std::move(atlas); }

    void Build(const DrawList& list);

    const std::vector<QuadVertex>& vertices() const { return vertices_; }
    const std::vector<RenderStep>& steps() const { return steps_; }
    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }
    // Sprites of the last frame that the atlas does not hold; they were drawn as flat quads.
    int missingSprites() const { return missingSprites_; }

private:
    struct PassMapping {
        float scaleX, scaleY, offsetX, offsetY;  // pass units to clip space
    };
    void BeginPass(const DrawPass& pass, bool first);
    void AddQuad(const DrawItem& item, const PassMapping& mapping);
    void AddClear(bool color, Color clearColor, bool stencil);
    void AddToDraw(StencilMode stencil, uint8_t stencilBits);

    Atlas atlas_;
    std::vector<QuadVertex> vertices_;
    std::vector<RenderStep> steps_;
    bool stencilDirty_ = false;
    int missingSprites_ = 0;
};

}  // namespace farm
