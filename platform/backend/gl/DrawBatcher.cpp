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

// From `from` at 0 to `to` at 1, exactly at both ends (a whole sprite keeps its own corners).
float Mix(float from, float to, float share) {
    return (1 - share) * from + share * to;
}

}  // namespace

void DrawBatcher::SetAtlas(Atlas atlas) {
    _atlas = std::move(atlas);
    _pageArt.assign(_atlas.pages().size(), PageArt::Shown);
}

void DrawBatcher::Build(const DrawList& list) {
    _vertices.clear();
    _steps.clear();
    _unreadMasks.clear();
    _missingSprites = _pendingSprites = 0;
    _pagesDrawn.assign(_pageArt.size(), false);
    // Whatever the previous frame left behind is unknown, so the frame starts from a clean slate.
    _stencilDirty = true;
    _lastCovering = -1;
    for (size_t i = 0; i < list.passes.size(); ++i) BeginPass(list.passes[i], i == 0);
    if (list.passes.empty()) AddClear(true, kOpaqueBlack, true);
    DropCoveredDraws();
    DropUnreadMasks();
}

// A scene's cut-out stays in its pass once the transition has opened, a hole wider than the
// screen with nothing drawn through it: writing it would fill the whole screen's stencil (and
// run the sampling shader there) for no pixel anyone sees. So with masks of their own: the
// masks of the holes whose bunny is down are read by nothing. Its vertices stay, as above.
void DrawBatcher::DropUnreadMasks() {
    uint8_t read = 0;  // the bits read by the draws after the step looked at, before a stencil clear
    std::vector<bool> keep(_steps.size(), true);
    for (size_t i = _steps.size(); i-- > 0;) {
        const RenderStep& step = _steps[i];
        if (step.type == RenderStep::Type::Clear) {
            if (step.clearStencil) read = 0;
            continue;
        }
        if (step.stencil == StencilMode::InsideMask || step.stencil == StencilMode::OutsideMask)
            read |= step.stencilBits;
        if (step.stencil == StencilMode::WriteMask && !(step.stencilBits & read)) keep[i] = false;
    }
    size_t kept = 0;
    for (size_t i = 0; i < _steps.size(); ++i) {
        if (!keep[i]) _unreadMasks.push_back(_steps[i]);
        if (keep[i]) _steps[kept++] = _steps[i];
    }
    _steps.resize(kept);
}

// The quads' vertices stay (so the frame's quad numbers do not change); their draws and the
// colour clears before them go. Mask writes stay: later quads may be drawn through them.
void DrawBatcher::DropCoveredDraws() {
    if (_lastCovering <= 0) return;
    std::vector<RenderStep> kept;
    kept.reserve(_steps.size());
    for (RenderStep step : _steps) {
        if (step.type == RenderStep::Type::Draw && step.stencil != StencilMode::WriteMask &&
            step.firstQuad < _lastCovering) {
            const int hidden = std::min(step.quadCount, _lastCovering - step.firstQuad);
            step.firstQuad += hidden;
            step.quadCount -= hidden;
            if (step.quadCount == 0) continue;
        }
        kept.push_back(step);
    }
    // A colour clear before the covering quad is painted over; its stencil half still counts.
    int quadsSeen = 0;
    for (RenderStep& step : kept) {
        if (step.type == RenderStep::Type::Draw)
            quadsSeen = std::max(quadsSeen, step.firstQuad + step.quadCount);
        if (step.type == RenderStep::Type::Clear && quadsSeen <= _lastCovering) step.clearColor = false;
    }
    std::erase_if(kept, [](const RenderStep& step) {
        return step.type == RenderStep::Type::Clear && !step.clearColor && !step.clearStencil;
    });
    _steps.swap(kept);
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
    _vertices.reserve(_vertices.size() + pass.items.size() * 4);
    for (const DrawItem& item : pass.items) {
        const AtlasEntry* art = nullptr;
        if (!FindArt(item, art)) continue;
        if (!AddQuad(item, art, mapping)) continue;
        // Solid art at full strength needs no blending. Flat colours and placeholders keep it, so
        // that they still join the draws of any page around them (at full strength the two agree).
        const bool solid = (!art || art->opaque) && item.color.a >= 1;
        const bool blend = !(art && solid && item.stencil != StencilMode::WriteMask);
        AddToDraw(item.stencil, item.stencilBits, art ? art->page : -1, blend, !art);
        if (solid && item.stencil == StencilMode::None && CoversTheScreen()) _lastCovering = quadCount() - 1;
    }
}

bool DrawBatcher::FindArt(const DrawItem& item, const AtlasEntry*& art) {
    if (item.sprite.empty()) return true;  // a flat tint by design
    art = _atlas.Find(item.sprite);
    if (art) {
        _pagesDrawn[art->page] = true;
        if (_pageArt[art->page] == PageArt::Pending) {
            ++_pendingSprites;
            return false;
        }
        if (_pageArt[art->page] == PageArt::Missing) art = nullptr;
    }
    // A placeholder box in the tint keeps a scene readable while its art is missing.
    if (!art) ++_missingSprites;
    return true;
}

bool DrawBatcher::AddQuad(const DrawItem& item, const AtlasEntry* art, const PassMapping& m) {
    const Affine2& t = item.transform;
    // The item's affine followed by the pass's mapping, as one affine into clip space.
    const float a = t.a * m.scaleX, b = t.b * m.scaleY, c = t.c * m.scaleX, d = t.d * m.scaleY;
    const float tx = t.tx * m.scaleX + m.offsetX, ty = t.ty * m.scaleY + m.offsetY;

    const AtlasEntry none;
    const AtlasEntry& uv = art ? *art : none;
    // The part of the sprite drawn, in shares of its width and height from its left and bottom:
    // the item's part, less the see-through margins.
    const float left = std::max(item.u0, uv.clearLeft), right = std::min(item.u1, 1 - uv.clearRight);
    const float bottom = uv.clearBottom, top = 1 - uv.clearTop;
    if (right <= left || top <= bottom) return false;
    const Color tint = Premultiplied(item.color);
    QuadVertex v{};
    v.r = ToByte(tint.r), v.g = ToByte(tint.g), v.b = ToByte(tint.b), v.a = ToByte(tint.a);
    v.flat = art ? 0 : 255;

    // Counter-clockwise from the bottom left; the texture is upright on the unit quad, which
    // spans the item's part of the sprite.
    const float span = item.u1 - item.u0;
    const float x0 = (left - item.u0) / span - 0.5f, x1 = (right - item.u0) / span - 0.5f;
    const float y0 = bottom - 0.5f, y1 = top - 0.5f;
    const float cornerX[4] = {x0, x1, x1, x0};
    const float cornerY[4] = {y0, y0, y1, y1};
    const float u0 = Mix(uv.u0, uv.u1, left), u1 = Mix(uv.u0, uv.u1, right);
    const float v0 = Mix(uv.v1, uv.v0, bottom), v1 = Mix(uv.v1, uv.v0, top);
    const float cornerU[4] = {u0, u1, u1, u0};
    const float cornerV[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        v.x = a * cornerX[i] + c * cornerY[i] + tx;
        v.y = b * cornerX[i] + d * cornerY[i] + ty;
        v.u = cornerU[i];
        v.v = cornerV[i];
        _vertices.push_back(v);
    }
    return true;
}

void DrawBatcher::AddClear(bool color, Color clearColor, bool stencil) {
    stencil = stencil && _stencilDirty;  // a stencil nobody wrote since the last clear is still clean
    if (!color && !stencil) return;
    if (stencil) _stencilDirty = false;
    RenderStep step;
    step.type = RenderStep::Type::Clear;
    step.clearColor = color;
    step.clearStencil = stencil;
    step.color = Premultiplied(clearColor);
    _steps.push_back(step);
}

bool DrawBatcher::CoversTheScreen() const {
    const QuadVertex* corners = &_vertices[_vertices.size() - 4];
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, corners[i].x), x1 = std::max(x1, corners[i].x);
        y0 = std::min(y0, corners[i].y), y1 = std::max(y1, corners[i].y);
    }
    // Upright (its box is itself) and over the whole of clip space.
    const bool upright = corners[0].x == corners[3].x && corners[1].x == corners[2].x &&
                         corners[0].y == corners[1].y && corners[2].y == corners[3].y;
    return upright && x0 <= -1 && x1 >= 1 && y0 <= -1 && y1 >= 1;
}

void DrawBatcher::AddToDraw(StencilMode stencil, uint8_t stencilBits, int page, bool blend, bool flat) {
    if (stencil == StencilMode::WriteMask) _stencilDirty = true;
    const int quad = quadCount() - 1;
    if (!_steps.empty()) {
        RenderStep& last = _steps.back();
        const bool sameBits = stencil == StencilMode::None || last.stencilBits == stencilBits;
        // Placeholders ignore the texture, so they join a draw of any page.
        const bool samePage = page < 0 || last.page < 0 || last.page == page;
        if (last.type == RenderStep::Type::Draw && last.stencil == stencil && sameBits && samePage &&
            last.blend == blend && last.quadCount < kMaxQuadsPerDraw) {
            ++last.quadCount;
            if (page >= 0) last.page = page;
            last.flat = last.flat || flat;
            return;
        }
    }
    RenderStep step;
    step.stencil = stencil;
    step.stencilBits = stencilBits;
    step.firstQuad = quad;
    step.quadCount = 1;
    step.page = page;
    step.blend = blend;
    step.flat = flat;
    _steps.push_back(step);
}

}  // namespace farm
