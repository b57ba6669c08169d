// WebArt: the atlas pages, made by the browser when the renderer first asks for them. The
// release ships the art's SVG sources, one SVG picture per atlas page, and the browser draws
// it into a canvas at the scale the screen wants (RasterScale), in the index's layout, so the
// renderer, its batching and the masks see the same page at any size: a small download, and
// art as sharp as the screen. With ?art=png in the page's address (or the build's
// release-png) the build's PNG pages are fetched and decoded instead. The pixels never pass
// through wasm memory, and a page is only ever waited for without blocking: until it is
// there, the renderer leaves its sprites out. Its browser half is WebArt.js.
#pragma once

#include <string>

#include "AtlasPageSource.h"

namespace farm {

class Atlas;

class WebArt : public AtlasPageSource {
public:
    // The pages of `index`, beside the page under their file names; the index must outlive this.
    explicit WebArt(const Atlas& index);

    // The largest texture side of the context the pages go to (pages are kept within it).
    void SetMaxTextureSize(int size) { _maxTextureSize = size; }
    // Draws the pages asked for from now on for a drawing buffer of this size. True when the
    // scale changed so much that the pages shown should be drawn again (GlRenderer::RenewPages).
    bool FollowScreen(int width, int height);
    // Page pixels per index pixel that pages are drawn at now (before a page's own limits).
    double scale() const { return _scale; }
    bool vector() const { return _vector; }

    void Fetch(int page) override;
    bool Await(int page) override;
    bool Upload(int page, const AtlasPage& expected, std::string& error) override;

private:
    const Atlas& _index;
    bool _vector;
    double _scale = 0;
    int _maxTextureSize = 0;
};

}  // namespace farm
