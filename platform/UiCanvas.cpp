/*
 * Maps between screen and canvas points, flattens a canvas's object tree into a draw list, and
 * finds the image under a pointer. Elements lists parents before children, so later entries lie on
 * top, and Raycast reads that list and the canvas order backwards to meet the topmost image first.
 * Sizes are worked out from the engine's screen at each call.
 */
#include "UiCanvas.h"

#include <algorithm>
#include <functional>

#include "Engine.h"
#include "ShortSort.h"
#include "UiImage.h"

namespace farm {

Vec2 UiCanvas::Size() const {
    const Engine& e = engine();
    return {referenceHeight * e.screenWidth() / static_cast<float>(e.screenHeight()), referenceHeight};
}

Vec2 UiCanvas::ScreenToCanvas(Vec2 screen) const {
    const Engine& e = engine();
    const Vec2 size = Size();
    // Screen y grows downwards and canvas y upwards, hence the swapped terms: screen (0, 0) maps
    // to (-size.x / 2, size.y / 2).
    return {(screen.x / e.screenWidth() - 0.5f) * size.x, (0.5f - screen.y / e.screenHeight()) * size.y};
}

Vec2 UiCanvas::CanvasToScreen(Vec2 canvas) const {
    const Engine& e = engine();
    const Vec2 size = Size();
    return {(canvas.x / size.x + 0.5f) * e.screenWidth(), (0.5f - canvas.y / size.y) * e.screenHeight()};
}

std::optional<Vec2> UiCanvas::ScreenPointOf(const Object& element) {
    Vec3 point;
    for (const Object* o = &element; o; o = o->parent()) {
        // The canvas is looked for before o's transform is applied, which keeps the canvas's own
        // transform out, as in Elements.
        if (const UiCanvas* canvas = o->GetComponent<UiCanvas>()) return canvas->CanvasToScreen(point.xy());
        point = o->localPosition + o->localRotation.Rotate(point.Scaled(o->localScale));
    }
    return std::nullopt;
}

std::vector<UiCanvas::Element> UiCanvas::Elements() const {
    std::vector<Element> out;
    std::vector<size_t> maskStack;
    std::function<void(const Object&, const Mat4&)> walk = [&](const Object& o, const Mat4& parent) {
        // An inactive object hides its whole subtree, whereas a disabled image still lets its
        // children be walked.
        if (!o.activeSelf()) return;
        const Mat4 m = &o == &object() ? Mat4{} : parent * Mat4::TRS(o.localPosition, o.localRotation, o.localScale);
        const UiImage* image = o.GetComponent<UiImage>();
        const UiMask* mask = o.GetComponent<UiMask>();
        bool pushedMask = false;
        if (image && image->enabled) {
            const StencilMode inherited = maskStack.empty() ? StencilMode::None : StencilMode::InsideMask;
            // The mask list is copied before this object's own mask is pushed, so a mask's graphic
            // is not clipped by itself.
            Element e{image, m, image->StencilForRendering(inherited), maskStack};
            if (mask && mask->enabled) {
                out.push_back({image, m, StencilMode::WriteMask, {}});
                maskStack.push_back(out.size() - 1);
                pushedMask = true;
                if (mask->showMaskGraphic) out.push_back(std::move(e));
            } else {
                out.push_back(std::move(e));
            }
        }
        for (const Object* child : o.children()) walk(*child, m);
        // Popped only after the children, so later siblings are not masked.
        if (pushedMask) maskStack.pop_back();
    };
    walk(object(), Mat4{});
    return out;
}

std::vector<const UiCanvas*> UiCanvas::InDrawOrder(const Engine& engine) {
    std::vector<const UiCanvas*> canvases;
    for (const UiCanvas* c : engine.AllOfKind<UiCanvas>(EngineKind::Canvas))
        if (c->enabled) canvases.push_back(c);
    StableSortShort(canvases.begin(), canvases.end(),
                    [](const UiCanvas* a, const UiCanvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

namespace {
bool Inside(const UiCanvas::Element& e, Vec2 canvasPoint) {
    // UI transforms are translations, uniform-ish scales and z rotations: invert the 2-D part.
    const float* m = e.toCanvas.m;
    const float det = m[0] * m[5] - m[4] * m[1];
    // A zero scale has no inverse, so nothing is hit. With scale 2 and translation (3, 0), det is
    // 4 and canvas point (5, 0) becomes local (1, 0).
    if (det == 0) return false;
    const float dx = canvasPoint.x - m[12], dy = canvasPoint.y - m[13];
    const Vec2 local{(m[5] * dx - m[4] * dy) / det, (-m[1] * dx + m[0] * dy) / det};
    return e.image->Contains(local);
}
}  // namespace

Object* UiCanvas::Raycast(const Engine& engine, Vec2 screen) {
    const auto canvases = InDrawOrder(engine);
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const Vec2 p = (*c)->ScreenToCanvas(screen);
        const auto elements = (*c)->Elements();
        for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
            if (e->stencil == StencilMode::WriteMask || !e->image->raycastTarget || !Inside(*e, p)) continue;
            // A masked image catches the pointer only where it is visible.
            const bool inMask =
                std::any_of(e->masks.begin(), e->masks.end(), [&](size_t m) { return Inside(elements[m], p); });
            // One mask containing the point is enough, even when several are nested.
            if (e->stencil == StencilMode::InsideMask && !inMask) continue;
            if (e->stencil == StencilMode::OutsideMask && inMask) continue;
            return &e->image->object();
        }
    }
    return nullptr;
}

// Looks for the nearest canvas from the object itself upwards and changes nothing without one. The
// result is a local position, so it is the anchored point only while objects in between add no
// transform. On a 20 by 10 canvas, anchor (1, 1) with offset (-1, -1) gives (9, 4).
void UiAnchor::Place() {
    const Object* o = &object();
    const UiCanvas* canvas = nullptr;
    for (; o && !canvas; o = o->parent()) canvas = o->GetComponent<UiCanvas>();
    if (!canvas) return;
    const Vec2 size = canvas->Size();
    object().localPosition = {(anchor.x - 0.5f) * size.x + offset.x, (anchor.y - 0.5f) * size.y + offset.y,
                              object().localPosition.z};
}

}  // namespace farm
