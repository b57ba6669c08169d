#include "WebArt.h"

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

void WebArt::UploadInto(GlRenderer& renderer) {
    renderer.SetAtlas(farm_art_width(), farm_art_height(), [] { farm_art_upload(); });
}

}  // namespace farm
