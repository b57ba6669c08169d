#include "AtlasPages.h"

#include <png.h>

#include <string>

namespace farm {

namespace {

// The header is held against the index before the pixels are reserved: a damaged or foreign
// file may claim any size, 30000 x 30000 is 3.6 GB.
Image DecodePng(const std::string& path, const AtlasPage& expected, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    Image image;
    if (png_image_begin_read_from_file(&png, path.c_str())) {
        if (png.width != static_cast<png_uint_32>(expected.width) ||
            png.height != static_cast<png_uint_32>(expected.height)) {
            error = path + ": its header says " + std::to_string(png.width) + "x" +
                    std::to_string(png.height) + ", the art index " + std::to_string(expected.width) + "x" +
                    std::to_string(expected.height);
            png_image_free(&png);
            return {};
        }
        png.format = PNG_FORMAT_RGBA;
        image.width = static_cast<int>(png.width);
        image.height = static_cast<int>(png.height);
        image.pixels.resize(PNG_IMAGE_SIZE(png));
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return image;
    }
    error = path + ": " + png.message;
    png_image_free(&png);
    return {};
}

}  // namespace

AtlasPages::AtlasPages(const std::string& directory, const Atlas& index)
    : _directory(directory), _index(index), _decoding(index.pages().size()) {}

// A decode still running reads only its own file and picture; it is waited for here.
AtlasPages::~AtlasPages() = default;

ArtLoader AtlasPages::Loader() {
    return [this](GlRenderer& renderer) { renderer.SetArt(_index, this); };
}

void AtlasPages::Fetch(int page) {
    if (_decoding[page].valid()) return;
    const AtlasPage expected = _index.pages()[page];
    const std::string path = _directory + "/" + expected.file;
    _decoding[page] = std::async(std::launch::async, [path, expected] {
        Decoded decoded;
        decoded.picture = DecodePng(path, expected, decoded.error);
        decoded.picture.Premultiply();
        return decoded;
    });
}

bool AtlasPages::Await(int page) {
    _decoding[page].wait();
    return true;
}

bool AtlasPages::Upload(int page, const AtlasPage& expected, std::string& error) {
    Decoded decoded = _decoding[page].get();  // the future is spent, so the next Fetch decodes anew
    if (decoded.picture.empty()) {
        error = decoded.error;
        return false;
    }
    return GlRenderer::FillBoundTexture(std::move(decoded.picture), expected, error);
}

}  // namespace farm
