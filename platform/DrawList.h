// DrawList: what one frame shows, flattened by the engine for the renderer. The engine
// knows objects and sorting rules; the renderer knows only quads, the atlas and the stencil.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Color.h"

namespace farm {

// How a quad meets the stencil buffer, where masks leave their shape.
enum class StencilMode {
    None,         // drawn regardless of masks
    WriteMask,    // writes the mask's shape (where the sprite's alpha is solid); draws no colour
    InsideMask,   // drawn only where a mask was written
    OutsideMask,  // drawn only where no mask was written
};

// A 2-D affine transform from the unit quad to the target space: p' = (a*x + c*y + tx, b*x + d*y + ty).
// The unit quad spans [-0.5, 0.5] on both axes with its texture upright; a sprite's pivot and
// pixel size are already folded in.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// The stencil bit that masks without a scope share; scoped masks each get one of the others.
constexpr uint8_t kSharedMaskBit = 0x80;

struct DrawItem {
    std::string sprite;  // atlas entry, named after its art file; empty draws a flat colour
    Affine2 transform;
    Color color;
    StencilMode stencil = StencilMode::None;
    // WriteMask: the bit(s) this mask writes. Inside/OutsideMask: the bits of the masks that
    // apply to this quad (inside any of them, or outside all of them).
    uint8_t stencilBits = kSharedMaskBit;
    // The part of the sprite's width shown, 0 its left edge and 1 its right (a piece of a bar).
    float u0 = 0, u1 = 1;
};

// One pass per space, drawn in order: the world through the camera, then the UI over it.
struct DrawPass {
    // The visible rectangle in this pass's units; the renderer maps it onto the whole viewport.
    float left = -1, right = 1, bottom = -1, top = 1;
    Color clear{0, 0, 0, 0};
    bool clearColor = false;
    bool clearStencil = true;     // each pass starts with no masks
    std::vector<DrawItem> items;  // already in drawing order
};

struct DrawList {
    int viewportWidth = 0, viewportHeight = 0;  // pixels
    std::vector<DrawPass> passes;
};

}  // namespace farm
