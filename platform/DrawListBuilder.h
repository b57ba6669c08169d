// DrawListBuilder: flattens the scene into a DrawList: the world pass through the main
// camera (masks first, then sprites by layer, order and creation), then one pass per canvas.
#pragma once

#include <cstdint>
#include <tuple>

#include "DrawList.h"

namespace farm {

class Engine;
class Object;
struct Mat4;

struct DrawOrderKey {
    int layer = 0, order = 0;
    uint64_t serial = 0;
    bool operator<(const DrawOrderKey& o) const {
        return std::tie(layer, order, serial) < std::tie(o.layer, o.order, o.serial);
    }
};

class DrawListBuilder {
public:
    explicit DrawListBuilder(const Engine& engine) : _engine(engine) {}
    DrawList Build() const;

    // Where an object's picture sits in the world's drawing order: that of the sprite renderer
    // on it or on its nearest ancestor (the pointer presses what is drawn on top).
    static DrawOrderKey OrderOf(const Object& object);
    static Affine2 QuadTransform(const Mat4& world, float width, float height, float pivotX = 0.5f,
                                 float pivotY = 0.5f);

private:
    void AddWorldPass(DrawList& list) const;
    void AddCanvasPasses(DrawList& list) const;
    const Engine& _engine;
};

}  // namespace farm
