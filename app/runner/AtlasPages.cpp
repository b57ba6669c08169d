#include "AtlasPages.h"

#include <png.h>

namespace farm {

namespace {

Image DecodePng(const std::string& path, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    Image image;
    if (png_image_begin_read_from_file(&png, path.c_str())) {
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
    : directory_(directory), index_(index), decoding_(index.pages().size()) {}

// A decode still running reads only its own file and picture; it is waited for here.
AtlasPages::~AtlasPages() = default;

ArtLoader AtlasPages::Loader() {
    return [this](GlRenderer& renderer) { renderer.SetArt(index_, this); };
}

void AtlasPages::Fetch(int page) {
    if (decoding_[page].valid()) return;
    const std::string path = directory_ + "/" + index_.pages()[page].file;
    decoding_[page] = std::async(std::launch::async, [path] {
        Decoded decoded;
        decoded.picture = DecodePng(path, decoded.error);
        decoded.picture.Premultiply();
        return decoded;
    });
}

bool AtlasPages::Await(int page) {
    decoding_[page].wait();
    return true;
}

bool AtlasPages::Upload(int page, const AtlasPage& expected, std::string& error) {
    Decoded decoded = decoding_[page].get();  // the future is spent, so the next Fetch decodes anew
    if (decoded.picture.empty()) {
        error = decoded.error;
        return false;
    }
    return GlRenderer::FillBoundTexture(std::move(decoded.picture), expected, error);
}

}  // namespace farm
