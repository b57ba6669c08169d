#include "DrawBatcher.h"

#include <algorithm>

namespace farm {

namespace {

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color Premultiplied(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return {c.r * a, c.g * a, c.b * a, a};
}

constexpr Color kOpaqueBlack{0, 0, 0, 1};

}  // namespace

void DrawBatcher::Build(const DrawList& list) {
    vertices_.clear();
    steps_.clear();
    missingSprites_ = 0;
    // Whatever the previous frame left behind is unknown, so the frame starts from a clean slate.
    stencilDirty_ = true;
    for (size_t i = 0; i < list.passes.size(); ++i) BeginPass(list.passes[i], i == 0);
    if (list.passes.empty()) AddClear(true, kOpaqueBlack, true);
}

void DrawBatcher::BeginPass(const DrawPass& pass, bool first) {
    if (first)
        AddClear(true, pass.clearColor ? pass.clear : kOpaqueBlack, true);
    else
        AddClear(pass.clearColor, pass.clear, pass.clearStencil);

    const float width = pass.right - pass.left, height = pass.top - pass.bottom;
    if (width == 0 || height == 0) return;  // nothing of this pass can be seen
    const PassMapping mapping{2 / width, 2 / height, -1 - 2 * pass.left / width,
                              -1 - 2 * pass.bottom / height};
    vertices_.reserve(vertices_.size() + pass.items.size() * 4);
    for (const DrawItem& item : pass.items) {
        AddQuad(item, mapping);
        AddToDraw(item.stencil, item.stencilBits);
    }
}

void DrawBatcher::AddQuad(const DrawItem& item, const PassMapping& m) {
    const Affine2& t = item.transform;
    // The item's affine followed by the pass's mapping, as one affine into clip space.
    const float a = t.a * m.scaleX, b = t.b * m.scaleY, c = t.c * m.scaleX, d = t.d * m.scaleY;
    const float tx = t.tx * m.scaleX + m.offsetX, ty = t.ty * m.scaleY + m.offsetY;

    const AtlasEntry* art = item.sprite.empty() ? nullptr : atlas_.Find(item.sprite);
    // A placeholder box in the tint keeps a scene readable while its art is missing.
    if (!art && !item.sprite.empty()) ++missingSprites_;
    const AtlasEntry none;
    const AtlasEntry& uv = art ? *art : none;
    const Color tint = Premultiplied(item.color);
    QuadVertex v{};
    v.r = ToByte(tint.r), v.g = ToByte(tint.g), v.b = ToByte(tint.b), v.a = ToByte(tint.a);
    v.flat = art ? 0 : 255;

    // Counter-clockwise from the bottom left; the texture is upright on the unit quad.
    static constexpr float kCornerX[4] = {-0.5f, 0.5f, 0.5f, -0.5f};
    static constexpr float kCornerY[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
    const float cornerU[4] = {uv.u0, uv.u1, uv.u1, uv.u0};
    const float cornerV[4] = {uv.v1, uv.v1, uv.v0, uv.v0};
    for (int i = 0; i < 4; ++i) {
        v.x = a * kCornerX[i] + c * kCornerY[i] + tx;
        v.y = b * kCornerX[i] + d * kCornerY[i] + ty;
        v.u = cornerU[i];
        v.v = cornerV[i];
        vertices_.push_back(v);
    }
}

void DrawBatcher::AddClear(bool color, Color clearColor, bool stencil) {
    stencil = stencil && stencilDirty_;  // a stencil nobody wrote since the last clear is still clean
    if (!color && !stencil) return;
    if (stencil) stencilDirty_ = false;
    RenderStep step;
    step.type = RenderStep::Type::Clear;
    step.clearColor = color;
    step.clearStencil = stencil;
    step.color = Premultiplied(clearColor);
    steps_.push_back(step);
}

void DrawBatcher::AddToDraw(StencilMode stencil, uint8_t stencilBits) {
    if (stencil == StencilMode::WriteMask) stencilDirty_ = true;
    const int quad = quadCount() - 1;
    if (!steps_.empty()) {
        RenderStep& last = steps_.back();
        const bool sameBits = stencil == StencilMode::None || last.stencilBits == stencilBits;
        if (last.type == RenderStep::Type::Draw && last.stencil == stencil && sameBits &&
            last.quadCount < kMaxQuadsPerDraw) {
            ++last.quadCount;
            return;
        }
    }
    RenderStep step;
    step.stencil = stencil;
    step.stencilBits = stencilBits;
    step.firstQuad = quad;
    step.quadCount = 1;
    steps_.push_back(step);
}

}  // namespace farm
