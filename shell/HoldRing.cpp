#include "HoldRing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Scene.h"
#include "UiImage.h"

namespace farm {

HoldRing HoldRing::Build(Scene& scene, Object& parent, const Shape& shape) {
    HoldRing ring;
    for (int i = 0; i < shape.dots; ++i) {
        const float a = 1.5707963f - 6.2831853f * static_cast<float>(i) / static_cast<float>(shape.dots);
        Object& dot = scene.CreateObject("Dot " + std::to_string(i + 1), &parent);
        dot.localPosition = {shape.radius * std::cos(a), shape.radius * std::sin(a), 0};
        dot.AddComponent<UiImage>("hold_dot", Vec2{shape.dotSize, shape.dotSize}).raycastTarget = false;
        dot.SetActive(false);
        ring._dots.emplace_back(&dot);
    }
    return ring;
}

void HoldRing::Show(float fraction) const {
    // A whole dot is lit once its share of the hold has passed; the small margin keeps a hold
    // that ends exactly on a dot's share from losing it to rounding.
    const float lit = std::floor(std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(_dots.size()) + 1e-4f);
    for (size_t i = 0; i < _dots.size(); ++i)
        if (Object* dot = _dots[i].get()) dot->SetActive(static_cast<float>(i) < lit);
}

int HoldRing::litDots() const {
    return static_cast<int>(std::count_if(_dots.begin(), _dots.end(), [](const Handle<Object>& dot) {
        const Object* d = dot.get();
        return d && d->activeSelf();
    }));
}

}  // namespace farm
