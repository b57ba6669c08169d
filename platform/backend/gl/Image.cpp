#include "Image.h"

#include <algorithm>

#include "stb_image.h"
#include "stb_image_write.h"

namespace farm {

Image Image::Load(const std::string& pngPath, std::string& error) {
    Image image;
    int channels = 0;
    stbi_uc* data = stbi_load(pngPath.c_str(), &image.width, &image.height, &channels, 4);
    if (!data) {
        error = pngPath + ": " + stbi_failure_reason();
        return {};
    }
    image.pixels.assign(data, data + static_cast<size_t>(image.width) * image.height * 4);
    stbi_image_free(data);
    return image;
}

bool Image::Save(const std::string& pngPath, std::string& error) const {
    if (stbi_write_png(pngPath.c_str(), width, height, 4, pixels.data(), width * 4)) return true;
    error = pngPath + ": cannot write the PNG file";
    return false;
}

void Image::Premultiply() {
    if (premultiplied) return;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * a + 127) / 255);
    }
    premultiplied = true;
}

void Image::Unpremultiply() {
    if (!premultiplied) return;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<uint8_t>(std::min(255u, (pixels[i + c] * 255u + a / 2) / a));
    }
    premultiplied = false;
}

}  // namespace farm
