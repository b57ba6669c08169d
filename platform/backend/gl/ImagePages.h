// ImagePages: atlas pages already in memory, for pictures made on the spot (tests, benchmarks).
// It keeps its pictures, so a page the renderer released can be uploaded again, and counts
// how often each page was asked for.
#pragma once

#include <vector>

#include "AtlasPageSource.h"
#include "Image.h"

namespace farm {

class ImagePages : public AtlasPageSource {
public:
    // One picture per page of the index the renderer is given, in the same order.
    explicit ImagePages(std::vector<Image> pictures);

    void Fetch(int page) override { ++_fetches[page]; }
    bool Await(int) override { return true; }
    bool Upload(int page, const AtlasPage& expected, std::string& error) override;

    int fetches(int page) const { return _fetches[page]; }

private:
    std::vector<Image> _pictures;
    std::vector<int> _fetches;
};

}  // namespace farm
