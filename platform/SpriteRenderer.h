// SpriteRenderer and SpriteMask: the world's pictures. Renderers draw sorted by sorting
// layer, then order in layer, then creation; masks leave their shape in the stencil for the
// renderers that interact with them.
#pragma once

#include "Assets.h"
#include "Color.h"
#include "Component.h"
#include "DrawList.h"
#include "Vec2.h"

namespace farm {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public ComponentOf<SpriteRenderer> {
public:
    Sprite sprite;
    Color color;
    int sortingLayer = 0;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    // Drawn size in world units before the object's scale; zero means the art's own size.
    Vec2 size;

    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName, int order = 0)
        : sprite{std::move(spriteName)}, sortingOrder(order) {}
    // Out of line, for the builders' literal names (each string made in place costs the web build).
    explicit SpriteRenderer(const char* spriteName, int order = 0);
};

// A mask without a scope applies to every masked renderer; with one, only to the masked
// renderers under the scope object (a hole's mask for the bunny in that hole), so masks side
// by side do not show each other's sprites. Scoped masks get stencil bits of their own: seven
// of them can work apart at once, more share bits.
class SpriteMask : public ComponentOf<SpriteMask> {
public:
    Sprite sprite;
    Vec2 size;  // as SpriteRenderer::size
    Handle<Object> scope;

    SpriteMask() = default;
    explicit SpriteMask(std::string spriteName) : sprite{std::move(spriteName)} {}
    explicit SpriteMask(const char* spriteName);
};

}  // namespace farm
