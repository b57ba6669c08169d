#include "ImagePages.h"

#include "GlRenderer.h"

namespace farm {

ImagePages::ImagePages(std::vector<Image> pictures)
    : pictures_(std::move(pictures)), fetches_(pictures_.size(), 0) {}

bool ImagePages::Upload(int page, const AtlasPage& expected, std::string& error) {
    return GlRenderer::FillBoundTexture(pictures_[page], expected, error);
}

}  // namespace farm
