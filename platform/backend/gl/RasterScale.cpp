/*
 * Turns a screen size into a drawing scale, cuts it per page to the size limits, and tells when a
 * new scale is worth a redraw. Nothing is kept between calls.
 */
#include "RasterScale.h"

#include <algorithm>
#include <cmath>

#include "Atlas.h"

namespace farm {

double RasterScale::ForScreen(int width, int height, int atlasScale) {
    const double longSide = std::max(width, height), shortSide = std::min(width, height);
    // Whichever way a scene frames the design view, neither of its sides is shown smaller.
    const double screen = std::max(longSide / kDesignWidth, shortSide / kDesignHeight);
    // A 2560 x 1440 buffer at atlasScale 1 gives 1.333; times 8 is 10.67, rounded up to 11, so
    // 1.375.
    const double wanted = std::ceil(screen / std::max(1, atlasScale) * 8) / 8;
    return std::clamp(wanted, 0.125, kMaxScale);
}

double RasterScale::ForPage(double wanted, const AtlasPage& page, int maxTextureSize) {
    const double side = std::max({page.width, page.height, 1});
    const double pixels = std::max(1.0, double(page.width) * page.height);
    // Pixels grow with the square of the scale, hence the root: 8192 x 4096 is twice the budget,
    // so at most 0.707.
    double scale = std::min({wanted, kMaxScale, std::sqrt(kMaxPagePixels / pixels)});
    if (maxTextureSize > 0) scale = std::min(scale, maxTextureSize / side);
    return scale;
}

bool RasterScale::ChangedMuch(double shown, double wanted) {
    if (shown <= 0) return true;
    const double ratio = wanted / shown;
    return ratio >= kRedrawRatio || ratio <= 1 / kRedrawRatio;
}

}  // namespace farm
