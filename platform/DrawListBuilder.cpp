/*
 * Turns the live scene into the quads of one frame. Build appends the world pass and then the
 * canvas passes, and passes are drawn in the order they are pushed, so the UI lands over the
 * world. Both kinds of pass place their quads through QuadTransform. OrderOf builds the same key
 * the world pass sorts by, so pointer picking agrees with what is seen.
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

DrawOrderKey DrawListBuilder::OrderOf(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (const auto* r = o->GetComponent<SpriteRenderer>())
            return {r->sortingLayer, r->sortingOrder, r->serial()};
    return {};
}

Affine2 DrawListBuilder::QuadTransform(const Mat4& m, float w, float h, float pivotX, float pivotY) {
    // The unit quad is centred; shift it so the pivot lands on the object's origin.
    const float ox = (0.5f - pivotX) * w, oy = (0.5f - pivotY) * h;
    // Elements 0 and 1 are the x axis, 4 and 5 the y axis, 12 and 13 the translation. With w 2, h
    // 4, pivot (0, 0) and an unrotated object at (10, 5), the offset is (1, 2) and the centre
    // lands on (11, 7), so the quad's lower left corner sits on (10, 5).
    return {m.m[0] * w,
            m.m[1] * w,
            m.m[4] * h,
            m.m[5] * h,
            m.m[0] * ox + m.m[4] * oy + m.m[12],
            m.m[1] * ox + m.m[5] * oy + m.m[13]};
}

void DrawListBuilder::AddWorldPass(DrawList& list) const {
    const Camera* cam = _engine.mainCamera();
    // With no camera there is no world pass; the canvases are still drawn.
    if (!cam) return;
    DrawPass pass;
    const Vec2 c = cam->object().position().xy();
    // orthographicSize is half the visible height: 5 with an aspect of 2 shows 20 by 10 units.
    const float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
    pass.left = c.x - halfW, pass.right = c.x + halfW, pass.bottom = c.y - halfH, pass.top = c.y + halfH;
    pass.clear = cam->backgroundColor;
    pass.clearColor = true;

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
            // The modulo keeps to bits 0 to 6, so 0x80 stays with the masks that have no scope. An
            // eighth scoped mask takes the first one's bit again.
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
        // Nested scopes add up: below scopes with bits 1 and 2 the result is 3.
        uint8_t bits = 0;
        for (const ScopedMask& m : scoped)
            for (const Object* at = &o; at; at = at->parent())
                if (at == m.scope) bits |= m.bit;
        return bits ? bits : kSharedMaskBit;
    };
    std::vector<const SpriteRenderer*> renderers;
    for (const SpriteRenderer* r : _engine.AllOfKind<SpriteRenderer>(EngineKind::SpriteRenderer))
        if (r->enabled && !r->sprite.empty() && r->color.a > 0) renderers.push_back(r);
    // std::sort is not stable; the serial breaks ties, so equal layers and orders do not flicker
    // between frames.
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

void DrawListBuilder::AddCanvasPasses(DrawList& list) const {
    for (const UiCanvas* canvas : UiCanvas::InDrawOrder(_engine)) {
        DrawPass pass;
        const Vec2 size = canvas->Size();
        pass.left = -size.x / 2, pass.right = size.x / 2, pass.bottom = -size.y / 2, pass.top = size.y / 2;
        for (const UiCanvas::Element& e : canvas->Elements()) {
            // A fully transparent mask is kept, since it still writes its shape.
            if (e.image->color.a <= 0 && e.stencil != StencilMode::WriteMask) continue;
            pass.items.push_back({e.image->sprite.name,
                                  QuadTransform(e.toCanvas, e.image->size.x, e.image->size.y,
                                                e.image->pivot.x, e.image->pivot.y),
                                  e.image->color, e.stencil});
        }
        // An empty pass is dropped. A kept one leaves clearColor false, or it would wipe out the
        // world beneath it.
        if (!pass.items.empty()) list.passes.push_back(std::move(pass));
    }
}

}  // namespace farm
