// AtlasPicture: the atlas image, decoded and premultiplied on a worker thread from the moment
// it is asked for (the slowest thing to load), handed to a renderer when it first draws.
#pragma once

#include <future>
#include <string>

#include "Atlas.h"
#include "GlRenderer.h"

namespace farm {

class AtlasPicture {
public:
    explicit AtlasPicture(const std::string& path);
    // Gives the renderer the picture with the index of where each sprite sits in it.
    ArtLoader Loader(const Atlas& index);

private:
    std::string error_;
    std::future<Image> picture_;
};

}  // namespace farm
