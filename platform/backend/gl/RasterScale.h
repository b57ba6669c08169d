// RasterScale: how large a browser draws the atlas pages from their vector sources (see
// platform/backend/web/WebArt.h). The index's layout is kept and scaled as a whole, so a
// page drawn at scale S is S times the index's page in each direction and every sprite's
// texture coordinates stay the same.
//
// The scale follows the drawing buffer: the scenes keep the design view (1920 x 1080 design
// pixels) on screen, so a buffer of H pixels in height shows a design pixel as H / 1080 of
// them. It is rounded up to eighths, so that nearly equal screens draw alike, and held
// within what the GPU takes (its largest texture) and what a phone can spare for one page.
#pragma once

namespace farm {

struct AtlasPage;

class RasterScale {
public:
    // The design view the scenes frame, in design pixels.
    static constexpr double kDesignWidth = 1920, kDesignHeight = 1080;
    // A page of more pixels than this (64 MB as RGBA) is drawn smaller.
    static constexpr double kMaxPagePixels = 16.0 * 1024 * 1024;
    // Beyond this, sharper art cannot be seen on any screen.
    static constexpr double kMaxScale = 4;
    // A page shown at one scale is drawn again only when the screen wants this much more or less.
    static constexpr double kRedrawRatio = 1.25;

    // Page pixels per index pixel that a buffer of `width` x `height` pixels wants, for an
    // index drawn at `atlasScale` pixels per design pixel (the buffer may be held upright).
    static double ForScreen(int width, int height, int atlasScale);
    // `wanted`, made smaller as far as `page` needs to fit a texture side of `maxTextureSize`
    // and the memory budget.
    static double ForPage(double wanted, const AtlasPage& page, int maxTextureSize);
    // True when pages drawn at `shown` should be drawn again for a screen that wants `wanted`.
    static bool ChangedMuch(double shown, double wanted);
};

}  // namespace farm
