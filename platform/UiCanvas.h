// UiCanvas: the root of a screen-space UI. Its descendants are laid out in canvas units:
// the canvas is referenceHeight units tall whatever the screen, as wide as the aspect ratio
// makes it, with (0, 0) at the screen's centre. The canvas object's own transform is ignored.
// Canvases draw after the world, lowest sortingOrder first.
#pragma once

#include <optional>
#include <vector>

#include "Component.h"
#include "DrawList.h"
#include "Mat4.h"
#include "Vec2.h"

namespace farm {

class Engine;
class UiImage;

class UiCanvas : public ComponentOf<UiCanvas> {
public:
    float referenceHeight = 10;
    int sortingOrder = 0;

    Vec2 Size() const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
    // Where a UI object's origin shows on the screen, through the canvas above it (bots press
    // buttons there); none when no canvas is above it.
    static std::optional<Vec2> ScreenPointOf(const Object& element);

    struct Element {
        const UiImage* image;
        Mat4 toCanvas;
        StencilMode stencil;
        std::vector<size_t> masks;  // indices, in the same list, of the mask images above this one
    };
    // The active images of this canvas in drawing order.
    std::vector<Element> Elements() const;
    // Canvases in drawing order.
    static std::vector<const UiCanvas*> InDrawOrder(const Engine& engine);
    // The topmost raycast target under a screen point, if any, across every canvas.
    static Object* Raycast(const Engine& engine, Vec2 screen);
};

// Places its object at a point of the screen: anchor (0, 0) is the bottom-left corner,
// (1, 1) the top-right; offset is in canvas units. It follows screen resizes.
class UiAnchor : public ComponentOf<UiAnchor> {
public:
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset;

    UiAnchor() = default;
    UiAnchor(Vec2 _anchor, Vec2 _offset) : anchor(_anchor), offset(_offset) {}
    void OnCreate() override { Place(); }
    void Update() override { Place(); }
    void OnScreenResized() override { Place(); }
    // Moves the object to its point now (an owner that just changed `offset` need not wait for
    // the next tick).
    void Place();
};

}  // namespace farm
