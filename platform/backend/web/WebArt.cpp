#include "WebArt.h"

#include "Atlas.h"

extern "C" {
void farm_art_fetch(int page, const char* url);
int farm_art_state(int page);
int farm_art_width(int page);
int farm_art_height(int page);
int farm_art_upload(int page, int width, int height);
}

namespace farm {

void WebArt::Fetch(int page) {
    farm_art_fetch(page, index_.pages()[page].file.c_str());
}

bool WebArt::Await(int page) {
    return farm_art_state(page) != 0;
}

bool WebArt::Upload(int page, const AtlasPage& expected, std::string& error) {
    const bool loaded = farm_art_state(page) > 0;
    const int width = farm_art_width(page), height = farm_art_height(page);
    if (farm_art_upload(page, expected.width, expected.height)) return true;  // drops the picture either way
    if (!loaded) {
        error = expected.file + " did not load";
        return false;
    }
    error = expected.file + " is " + std::to_string(width) + "x" + std::to_string(height) +
            " pixels, but the atlas index describes " + std::to_string(expected.width) + "x" +
            std::to_string(expected.height);
    return false;
}

}  // namespace farm
