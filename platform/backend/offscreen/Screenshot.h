// Screenshot: the engine's current frame drawn offscreen into a PNG file, on any machine with
// Mesa, display or not. The headless runner's --screenshot ends here.
#pragma once

#include <string>

#include "GlRenderer.h"

namespace farm {

class Engine;

// Draws what the engine shows now at width x height; the engine should be running at that
// screen size, or its framing will not match the picture. Missing art is drawn as placeholders.
bool RenderScreenshot(const Engine& engine, int width, int height, const std::string& pngPath,
                      const ArtLoader& loadArt, std::string& error);

}  // namespace farm
