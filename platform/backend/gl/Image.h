// Image: 8-bit RGBA pixels, rows top to bottom, as PNG files store them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace farm {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes
    bool premultiplied = false;   // colour already multiplied by alpha (files hold straight alpha)

    static Image Load(const std::string& pngPath, std::string& error);
    bool Save(const std::string& pngPath, std::string& error) const;

    // In place: the atlas is large, and a second copy would double the start's memory peak.
    void Premultiply();
    // The same for raw RGBA bytes (a band of a page as it is decoded), with the same rounding,
    // so a page looks the same whichever way it came.
    static void PremultiplyPixels(uint8_t* rgba, size_t bytes);
    void Unpremultiply();

    bool empty() const { return pixels.empty(); }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

}  // namespace farm
