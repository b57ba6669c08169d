// AtlasPageSource: where a renderer gets the pixels of an atlas page, the first time a frame
// draws from it. The renderer asks for every page a frame needs before it waits for any, so a
// source that decodes on worker threads decodes them side by side; once uploaded, the pixels
// are the driver's and the source lets its copy go.
#pragma once

#include <string>

namespace farm {

struct AtlasPage;

class AtlasPageSource {
public:
    virtual ~AtlasPageSource() = default;

    // Starts getting the page (counted as in the atlas index), unless that is under way.
    virtual void Fetch(int page) = 0;
    // True once the fetch has ended, well or not. A source that may block waits for it; one
    // that may not (a browser's) answers at once, and the renderer asks again next frame.
    virtual bool Await(int page) = 0;
    // Fills level 0 of the bound 2D texture with the fetched page in premultiplied RGBA, at the
    // size the index gives it (`expected`) or at that size scaled as a whole (texture coordinates
    // stay the same), and drops its own copy (a later Fetch gets it anew). False, with the
    // reason, when the page could not be had.
    virtual bool Upload(int page, const AtlasPage& expected, std::string& error) = 0;
};

}  // namespace farm
