#include "WinConfetti.h"

#include "Confetti.h"
#include "SceneParts.h"

namespace farm {

namespace {
constexpr float kWidth = 26;  // past the sides of the widest screen
}

Object& BuildWinConfetti(Scene& scene, Vec2 viewCentre, int sortingOrder) {
    return BuildConfetti(scene, viewCentre, {kWidth, kDesignHeight}, sortingOrder);
}

}  // namespace farm
