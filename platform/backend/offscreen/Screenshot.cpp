/*
 * Draws one frame offscreen and saves it. The context is made first because the renderer needs a
 * current one, and being declared first it also outlives the renderer. Art that fails to load
 * costs only a warning on stderr.
 */
#include "Screenshot.h"

#include <cstdio>

#include "Engine.h"
#include "OffscreenGlContext.h"

namespace farm {

bool RenderScreenshot(const Engine& engine, int width, int height, const std::string& pngPath,
                      const ArtLoader& loadArt, std::string& error) {
    auto context = OffscreenGlContext::Create(width, height, error);
    if (!context) return false;
    auto renderer = GlRenderer::Create(error);
    if (!renderer) return false;
    std::string artError;
    if (loadArt && !loadArt(*renderer, artError))
        std::fprintf(stderr, "farm: %s; drawing placeholders instead\n", artError.c_str());
    DrawList list = engine.BuildDrawList();
    // The viewport must equal the framebuffer's size, whatever the list came with.
    list.viewportWidth = width;
    list.viewportHeight = height;
    renderer->Draw(list);
    return context->ReadPixels().Save(pngPath, error);
}

}  // namespace farm
