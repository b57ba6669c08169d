// Color: linear RGBA in 0..1, as sprites and UI images are tinted.
#pragma once

#include <cstdint>

namespace farm {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const Color&) const = default;

    // From a 0xRRGGBB literal, the way the art direction writes colours.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
};

}  // namespace farm
