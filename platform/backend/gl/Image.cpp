/*
 * Reads and writes PNG files and converts pixels in place between straight and premultiplied
 * alpha. Load yields straight alpha, and Premultiply and Unpremultiply keep the flag in step with
 * the bytes. Save writes the pixels as they stand without consulting that flag, so premultiplied
 * pixels need Unpremultiply first.
 */
#include "Image.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "stb_image.h"
#include "stb_image_write.h"

namespace farm {

Image Image::Load(const std::string& pngPath, std::string& error) {
    Image image;
    int channels = 0;
    // The 4 makes stb deliver RGBA whatever the file holds, so the byte count below also fits grey
    // or RGB files.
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
    // Encoded in memory first and written with every step checked: the encoder's own file
    // writing reports success when a full disk took only part of the file.
    std::vector<unsigned char> png;
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        const auto* bytes = static_cast<const unsigned char*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4)) {
        error = pngPath + ": cannot encode the PNG";
        return false;
    }
    std::FILE* file = std::fopen(pngPath.c_str(), "wb");
    if (!file) {
        error = pngPath + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
    // Kept because fclose, which runs even after a failed write, may change errno.
    const int writeError = errno;
    if (std::fclose(file) != 0 || !written) {
        error = pngPath + ": " + std::strerror(written ? errno : writeError) + " (the PNG is not complete)";
        // A cut file in place of the picture would pass for one.
        std::error_code ignored;
        // Only a regular file is removed, so a device given as the path stays.
        if (std::filesystem::is_regular_file(pngPath, ignored)) std::filesystem::remove(pngPath, ignored);
        return false;
    }
    return true;
}

void Image::PremultiplyPixels(uint8_t* rgba, size_t bytes) {
    for (size_t i = 0; i + 3 < bytes; i += 4) {
        const unsigned a = rgba[i + 3];
        // Adding 127 rounds to nearest: 3 at alpha 128 gives (384 + 127) / 255 = 2, where plain
        // division gives 1.
        for (int c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

void Image::Premultiply() {
    if (premultiplied) return;
    PremultiplyPixels(pixels.data(), pixels.size());
    premultiplied = true;
}

void Image::Unpremultiply() {
    if (!premultiplied) return;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        // Alpha 0 would divide by zero, and at 255 the colour is unchanged.
        if (a == 0 || a == 255) continue;
        // Colour above its alpha would not fit a byte: 200 at alpha 100 gives 510, held to 255.
        for (int c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<uint8_t>(std::min(255u, (pixels[i + c] * 255u + a / 2) / a));
    }
    premultiplied = false;
}

}  // namespace farm
