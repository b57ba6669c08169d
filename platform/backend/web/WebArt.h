// WebArt: the atlas picture, decoded by the browser. A browser turns a PNG into premultiplied
// pixels off the main thread and far faster than wasm could, and the pixels never pass
// through wasm memory (a 4096x4096 atlas is 64 MB there). The page may start the download
// before the game has loaded (see index.html). Its browser half is WebArt.js.
#pragma once

#include <string>

namespace farm {

class Atlas;
class GlRenderer;

class WebArt {
public:
    enum class State { Loading, Ready, Failed };

    // Starts fetching and decoding the picture (again, after the graphics were lost).
    void Fetch(const std::string& url);
    State state() const;
    // Puts the decoded picture into the renderer with its index; then the browser lets the
    // picture go. False, with the reason, when the picture is not the one the index describes.
    bool UploadInto(GlRenderer& renderer, const Atlas& index, std::string& error);
};

}  // namespace farm
