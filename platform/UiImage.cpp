/*
 * Builds images and tests points against their rectangles.
 */
#include "UiImage.h"

namespace farm {

UiImage::UiImage(const char* spriteName, Vec2 _size) : sprite{spriteName}, size(_size) {}

bool UiImage::Contains(Vec2 local) const {
    // A centred pivot with size (4, 2) spans x from -2 to 2, edges included.
    const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
    return local.x >= left && local.x <= left + size.x && local.y >= bottom && local.y <= bottom + size.y;
}

}  // namespace farm
