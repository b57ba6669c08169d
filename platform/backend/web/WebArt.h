// WebArt: the atlas pages, fetched and decoded by the browser when the renderer first asks for
// them. A browser turns a PNG into premultiplied pixels off the main thread and far faster
// than wasm could, and the pixels never pass through wasm memory. A page is only ever waited
// for without blocking: until it is there, the renderer leaves its sprites out. Its browser
// half is WebArt.js.
#pragma once

#include <string>

#include "AtlasPageSource.h"

namespace farm {

class Atlas;

class WebArt : public AtlasPageSource {
public:
    // The pages of `index`, beside the page under their file names; the index must outlive this.
    explicit WebArt(const Atlas& index) : index_(index) {}

    void Fetch(int page) override;
    bool Await(int page) override;
    bool Upload(int page, const AtlasPage& expected, std::string& error) override;

private:
    const Atlas& index_;
};

}  // namespace farm
