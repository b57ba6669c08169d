/*
 * Turns the engine's cameras, sprites, masks and canvases into passes of plain quads. Build reads
 * the engine and adds the world pass first, then the canvas passes, because passes are drawn in
 * list order and the UI must land on top. Both kinds place whole pictures with QuadTransform,
 * while bar images go through AddBarPieces, which works out its own offsets. Nothing is kept
 * between calls, so each list reflects the engine's state at the moment of the call.
 */
#include "DrawListBuilder.h"

#include <algorithm>

#include "Camera.h"
#include "Engine.h"
#include "SpriteRenderer.h"
#include "UiCanvas.h"
#include "UiImage.h"

namespace farm {

DrawList DrawListBuilder::Build() const {
    DrawList list;
    list.viewportWidth = _engine.screenWidth();
    list.viewportHeight = _engine.screenHeight();
    AddWorldPass(list);
    AddCanvasPasses(list);
    return list;
}

// Walks up from the object itself and takes the first sprite renderer found, enabled or not. With
// none on the way up, the key is all zeros: layer 0, order 0, serial 0.
DrawOrderKey DrawListBuilder::OrderOf(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (const auto* r = o->GetComponent<SpriteRenderer>())
            return {r->sortingLayer, r->sortingOrder, r->serial()};
    return {};
}

Affine2 DrawListBuilder::QuadTransform(const Mat4& m, float w, float h, float pivotX, float pivotY) {
    // The unit quad is centred; shift it so the pivot lands on the object's origin.
    const float ox = (0.5f - pivotX) * w, oy = (0.5f - pivotY) * h;
    // The x axis is in m[0] and m[1], the y axis in m[4] and m[5], and the origin in m[12] and
    // m[13]. With w = 2 and pivotX = 0, ox is 1, so the quad spans 0 to 2 from the origin instead
    // of -1 to 1.
    return {m.m[0] * w,
            m.m[1] * w,
            m.m[4] * h,
            m.m[5] * h,
            m.m[0] * ox + m.m[4] * oy + m.m[12],
            m.m[1] * ox + m.m[5] * oy + m.m[13]};
}

void DrawListBuilder::AddWorldPass(DrawList& list) const {
    const Camera* cam = _engine.mainCamera();
    // Without a camera there is no world pass, but the canvases are still drawn.
    if (!cam) return;
    DrawPass pass;
    const Vec2 c = cam->object().position().xy();
    const float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
    pass.left = c.x - halfW, pass.right = c.x + halfW, pass.bottom = c.y - halfH, pass.top = c.y + halfH;
    pass.clear = cam->backgroundColor;
    pass.clearColor = true;

    // Only the width decides: a size whose x is 0 or less gives way, height included, to the
    // sprite's own size.
    auto sized = [&](const Sprite& sprite, Vec2 size) {
        return size.x > 0 ? size : _engine.SpriteSize(sprite.name);
    };
    struct ScopedMask {
        const Object* scope;
        uint8_t bit;
    };
    std::vector<ScopedMask> scoped;
    for (const SpriteMask* mask : _engine.AllOfKind<SpriteMask>(EngineKind::SpriteMask)) {
        if (!mask->enabled || mask->sprite.empty()) continue;
        uint8_t bit = kSharedMaskBit;
        if (const Object* scope = mask->scope.get()) {
            // Scoped masks take bits 0 to 6 in turn, so none takes the shared bit 0x80; the eighth
            // gets bit 0 again.
            bit = static_cast<uint8_t>(1u << (scoped.size() % 7));
            scoped.push_back({scope, bit});
        }
        const Vec2 s = sized(mask->sprite, mask->size);
        pass.items.push_back({mask->sprite.name,
                              QuadTransform(mask->object().localToWorld(), s.x, s.y),
                              {},
                              StencilMode::WriteMask,
                              bit});
    }
    // A masked renderer answers to the scoped masks above it, or else to the shared ones.
    auto masksOf = [&](const Object& o) {
        // The search starts at the object itself, so a scope covers its own renderer as well as
        // those below it. Several scopes may add their bits together.
        uint8_t bits = 0;
        for (const ScopedMask& m : scoped)
            for (const Object* at = &o; at; at = at->parent())
                if (at == m.scope) bits |= m.bit;
        return bits ? bits : kSharedMaskBit;
    };
    std::vector<const SpriteRenderer*> renderers;
    for (const SpriteRenderer* r : _engine.AllOfKind<SpriteRenderer>(EngineKind::SpriteRenderer))
        if (r->enabled && !r->sprite.empty() && r->color.a > 0) renderers.push_back(r);
    // std::sort does not keep equal elements in place, so the serial settles ties; otherwise
    // sprites of one layer and order could swap between frames.
    std::sort(renderers.begin(), renderers.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return DrawOrderKey{a->sortingLayer, a->sortingOrder, a->serial()} <
               DrawOrderKey{b->sortingLayer, b->sortingOrder, b->serial()};
    });
    for (const SpriteRenderer* r : renderers) {
        const Vec2 s = sized(r->sprite, r->size);
        const StencilMode stencil =
            r->maskInteraction == MaskInteraction::VisibleInsideMask    ? StencilMode::InsideMask
            : r->maskInteraction == MaskInteraction::VisibleOutsideMask ? StencilMode::OutsideMask
                                                                        : StencilMode::None;
        const uint8_t bits = stencil == StencilMode::None ? kSharedMaskBit : masksOf(r->object());
        pass.items.push_back(
            {r->sprite.name, QuadTransform(r->object().localToWorld(), s.x, s.y), r->color, stencil, bits});
    }
    list.passes.push_back(std::move(pass));
}

namespace {

// A bar image (UiImage::barEnds) as pieces of its picture laid along its length: the left end,
// the middle in pieces that start at fixed places (the same quads frame after frame) and the
// last one cut where the right end begins, and the right end. Shorter than its two ends, the
// bar is the left half of the first and the right half of the second.
void AddBarPieces(std::vector<DrawItem>& items, const UiImage& image, const Mat4& toCanvas,
                  StencilMode stencil) {
    const float width = image.size.x, height = image.size.y;
    const float length = width * std::clamp(image.fill, 0.0f, 1.0f);
    // Also catches a width of 0, before the divisions by width below.
    if (length <= 0) return;
    // Each end is at most half the picture, so the two never overlap in the texture.
    const float end = std::min(image.barEnds, 0.5f) * width;
    const float left = -image.pivot.x * width, middleY = (0.5f - image.pivot.y) * height;
    const Mat4& m = toCanvas;
    auto piece = [&](float x0, float x1, float u0, float u1) {
        if (x1 <= x0) return;
        // x0 and x1 are measured from the bar's left edge; left moves them to be relative to the
        // pivot.
        const float w = x1 - x0, cx = left + (x0 + x1) / 2;
        DrawItem item{image.sprite.name,
                      {m.m[0] * w, m.m[1] * w, m.m[4] * height, m.m[5] * height,
                       m.m[0] * cx + m.m[4] * middleY + m.m[12], m.m[1] * cx + m.m[5] * middleY + m.m[13]},
                      image.color,
                      stencil};
        item.u0 = u0, item.u1 = u1;
        items.push_back(std::move(item));
    };
    // Width 100, ends of 10 and a fill of 0.1 give a length of 10: two pieces 5 wide, showing 0 to
    // 0.05 and 0.95 to 1 of the picture.
    if (length <= 2 * end) {
        const float half = length / 2;
        piece(0, half, 0, half / width);
        piece(half, length, 1 - half / width, 1);
        return;
    }
    piece(0, end, 0, end / width);
    const float middleEnd = length - end;
    // Without a piece length the whole middle is one piece. The step is above 0 here because the
    // length exceeds both ends.
    const float step = image.barPiece > 0 ? image.barPiece : middleEnd - end;
    for (int k = 0;; ++k) {
        const float x0 = end + static_cast<float>(k) * step;
        if (x0 >= middleEnd) break;
        // Both edges come from k rather than a running sum, so a piece ends exactly where the next
        // starts. At width 100, fill 0.8, ends of 10 and pieces of 25, the middle is cut at 10,
        // 35, 60 and 70.
        const float x1 = std::min(end + static_cast<float>(k + 1) * step, middleEnd);
        piece(x0, x1, x0 / width, x1 / width);
    }
    piece(middleEnd, length, 1 - end / width, 1);
}

}  // namespace

void DrawListBuilder::AddCanvasPasses(DrawList& list) const {
    for (const UiCanvas* canvas : UiCanvas::InDrawOrder(_engine)) {
        DrawPass pass;
        const Vec2 size = canvas->Size();
        // Canvas space has its origin at the centre, and the pass keeps clearColor false so the
        // world stays visible beneath.
        pass.left = -size.x / 2, pass.right = size.x / 2, pass.bottom = -size.y / 2, pass.top = size.y / 2;
        for (const UiCanvas::Element& e : canvas->Elements()) {
            // A fully transparent mask still counts, since it writes its shape and no colour.
            if (e.image->color.a <= 0 && e.stencil != StencilMode::WriteMask) continue;
            // A mask is written as one whole quad even when its image is a bar, so its fill plays
            // no part.
            if (e.image->barEnds > 0 && e.stencil != StencilMode::WriteMask) {
                AddBarPieces(pass.items, *e.image, e.toCanvas, e.stencil);
                continue;
            }
            pass.items.push_back({e.image->sprite.name,
                                  QuadTransform(e.toCanvas, e.image->size.x, e.image->size.y,
                                                e.image->pivot.x, e.image->pivot.y),
                                  e.image->color, e.stencil});
        }
        if (!pass.items.empty()) list.passes.push_back(std::move(pass));
    }
}

}  // namespace farm
