/*
 * Sweeps the screen with a grid of pointer queries, gathers the points that hit each object, and
 * writes one JSON entry per object in the order they were first hit.
 */
#include "TargetProbe.h"

#include <map>
#include <vector>

#include "DecimalText.h"
#include "Engine.h"
#include "JsonText.h"

namespace farm {

namespace {
std::string PathOf(const Object& object) {
    return object.parent() ? PathOf(*object.parent()) + "/" + object.name : object.name;
}

Vec2 NearestTo(const std::vector<Vec2>& points, Vec2 target) {
    Vec2 best = points.front();
    for (Vec2 p : points)
        if ((p - target).LengthSquared() < (best - target).LengthSquared()) best = p;
    return best;
}
}  // namespace

std::string ScanTargets(const Engine& engine, double step, double pixelRatio) {
    // With step 10 and pixelRatio 2 the stride is 20, and the tries fall at 10, 30, 50. It must be
    // positive, or the loops would not advance.
    const float stride = static_cast<float>(step * pixelRatio);
    std::map<const Object*, std::vector<Vec2>> hits;
    std::vector<const Object*> order;
    for (float y = stride / 2; y < engine.screenHeight(); y += stride)
        for (float x = stride / 2; x < engine.screenWidth(); x += stride)
            if (const Object* target = engine.PointerTarget({x, y})) {
                auto& points = hits[target];
                // The map sorts by address, which can differ between runs, so order keeps the
                // sequence.
                if (points.empty()) order.push_back(target);
                points.push_back({x, y});
            }

    std::string json = "[";
    for (const Object* target : order) {
        const std::vector<Vec2>& points = hits[target];
        Vec2 middle;
        for (Vec2 p : points) middle += p;
        // The mean can fall in a gap of an odd shape, so the nearest point that really hit is
        // taken.
        const Vec2 at =
            NearestTo(points, middle / static_cast<float>(points.size())) / static_cast<float>(pixelRatio);
        if (json.size() > 1) json += ",";
        json += "{\"path\":" + JsonText(PathOf(*target)) + ",\"x\":" + FormatFixed(at.x, 6) +
                ",\"y\":" + FormatFixed(at.y, 6) + "}";
    }
    return json + "]";
}

}  // namespace farm
