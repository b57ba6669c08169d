// AtlasPages: the atlas pages from their PNG files beside atlas.txt, each decoded and
// premultiplied on a worker thread of its own when the renderer first asks for it. libpng
// decodes straight into the page's pixels, so a page costs its size once while it waits for
// the upload, and nothing after it.
#pragma once

#include <future>
#include <string>
#include <vector>

#include "AtlasPageSource.h"
#include "GlRenderer.h"

namespace farm {

class AtlasPages : public AtlasPageSource {
public:
    // The pages of `index`, found in `directory`; the index must outlive this.
    AtlasPages(const std::string& directory, const Atlas& index);
    ~AtlasPages() override;

    // Gives a renderer the index with these pages.
    ArtLoader Loader();

    void Fetch(int page) override;
    bool Await(int page) override;
    bool Upload(int page, const AtlasPage& expected, std::string& error) override;

private:
    struct Decoded {
        Image picture;
        std::string error;
    };

    std::string _directory;
    const Atlas& _index;
    std::vector<std::future<Decoded>> _decoding;
};

}  // namespace farm
