/*
 * Fills the bound texture from the picture held for that page.
 */
#include "ImagePages.h"

#include "GlRenderer.h"

namespace farm {

// _pictures is declared before _fetches, so its size is already known when the counters are made.
ImagePages::ImagePages(std::vector<Image> pictures)
    : _pictures(std::move(pictures)), _fetches(_pictures.size(), 0) {}

bool ImagePages::Upload(int page, const AtlasPage& expected, std::string& error) {
    return GlRenderer::FillBoundTexture(_pictures[page], expected, error);
}

}  // namespace farm
