// UiImage: a picture on a UI canvas, in canvas units (see UiCanvas). Images draw in hierarchy
// order and, when raycastTarget is set, catch the pointer before anything in the world does.
#pragma once

#include "Assets.h"
#include "Color.h"
#include "Component.h"
#include "DrawList.h"
#include "Vec2.h"

namespace farm {

class UiImage : public ComponentOf<UiImage> {
public:
    Sprite sprite;  // empty: a flat colour
    Color color;
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};  // (0, 0) bottom-left .. (1, 1) top-right
    bool raycastTarget = true;
    // A bar filled from the left (a gauge): with `barEnds` above 0 it shows the share `fill` of
    // its length, the picture's two ends (each `barEnds` of its width) at their own shape and
    // its middle cut off where the right end meets it. The middle is drawn in pieces of
    // `barPiece` units that stay put while the fill moves, so only the moving end is redrawn.
    float fill = 1;
    float barEnds = 0;
    float barPiece = 0.25f;

    UiImage() = default;
    UiImage(std::string spriteName, Vec2 _size) : sprite{std::move(spriteName)}, size(_size) {}
    UiImage(const char* spriteName, Vec2 _size);

    // How this image meets the masks above it; `inherited` is InsideMask under a mask, None
    // otherwise. Images that punch holes (a transition overlay) override it.
    virtual StencilMode StencilForRendering(StencilMode inherited) const { return inherited; }
    // Whether a canvas point, in this object's local units, is on the image's rectangle.
    bool Contains(Vec2 local) const;
};

// UiMask: the image on the same object leaves its shape in the stencil; the images below it
// are drawn only inside that shape (unless they say otherwise).
class UiMask : public ComponentOf<UiMask> {
public:
    bool showMaskGraphic = false;
};

}  // namespace farm
