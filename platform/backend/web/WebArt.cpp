#include "WebArt.h"

#include "Atlas.h"
#include "GlRenderer.h"

extern "C" {
void farm_art_fetch(const char* url);
int farm_art_state();
int farm_art_width();
int farm_art_height();
void farm_art_upload();
}

namespace farm {

void WebArt::Fetch(const std::string& url) {
    farm_art_fetch(url.c_str());
}

WebArt::State WebArt::state() const {
    const int state = farm_art_state();
    return state > 0 ? State::Ready : state < 0 ? State::Failed : State::Loading;
}

bool WebArt::UploadInto(GlRenderer& renderer, const Atlas& index, std::string& error) {
    const int width = farm_art_width(), height = farm_art_height();
    if (width != index.Width() || height != index.Height()) {
        error = "the atlas picture is " + std::to_string(width) + "x" + std::to_string(height) +
                " pixels, but its index describes " + std::to_string(index.Width()) + "x" +
                std::to_string(index.Height());
        return false;
    }
    renderer.SetAtlas(index, [] { farm_art_upload(); });
    return true;
}

}  // namespace farm
