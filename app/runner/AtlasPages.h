// AtlasPages: the atlas pages from their PNG files beside atlas.txt, each decoded on a thread of
// its own when the renderer first asks for it, a band of rows at a time (PngBandReader), and put
// into its texture band by band as the bands arrive, so a page is never held whole in our
// memory beside the driver's copy: a page costs the driver's copy and a few bands while it
// arrives, and nothing of ours after it.
//
// A window smaller than the design view shows the art smaller than it was built: there the
// pages are decoded at the screen's scale (RasterScale, as the web's pages are drawn), which
// looks the same (a little smoother) and costs the driver half the memory at 1280x800.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "AtlasPageSource.h"
#include "GlRenderer.h"
#include "PngBandReader.h"

namespace farm {

class AtlasPages : public AtlasPageSource {
public:
    // The pages of `index`, found in `directory`; the index must outlive this.
    AtlasPages(const std::string& directory, const Atlas& index);
    ~AtlasPages() override;

    // Gives a renderer the index with these pages.
    ArtLoader Loader();
    // Whether a frame waits for the pages it draws (true, the default: a screenshot or a
    // benchmark draws what it asked for). A window does not: its first frame is shown at once,
    // without the art still on its way, and the art follows a frame or two later.
    void SetWaitForPages(bool wait) { _wait = wait; }
    // Pages asked for from now on are decoded for a drawing buffer of this size: smaller than
    // built where it shows the art smaller, never larger. True when the scale changed so much
    // that the pages held should be decoded again (GlRenderer::RenewPages). Until it is called,
    // pages come as built.
    bool FollowScreen(int width, int height);
    // Page pixels per built page pixel that pages are decoded at now.
    double scale() const { return _scale; }

    void Fetch(int page) override;
    bool Await(int page) override;
    bool Upload(int page, const AtlasPage& expected, std::string& error) override;

    // The most bytes of decoded pixels that waited at once for one page's upload.
    size_t peakWaitingBytes() const { return _peakWaitingBytes; }

private:
    std::string _directory;
    const Atlas& _index;
    std::vector<std::unique_ptr<PngBandReader>> _readers;
    size_t _peakWaitingBytes = 0;
    double _scale = 1;
    bool _wait = true;
};

}  // namespace farm
