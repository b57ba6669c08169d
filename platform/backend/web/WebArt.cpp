/*
 * Asks the browser for atlas pages and hands them to the renderer without blocking. Fetch starts a
 * page at the current scale, Await polls it, and Upload delivers it or explains why it could not.
 * FollowScreen changes the scale that later fetches use.
 */
#include "WebArt.h"

#include "Atlas.h"
#include "RasterScale.h"

extern "C" {
int farm_art_vector();
void farm_art_fetch(int page, const char* url, int width, int height, double scale);
int farm_art_state(int page);
int farm_art_width(int page);
int farm_art_height(int page);
int farm_art_upload(int page, int width, int height);
}

namespace farm {

WebArt::WebArt(const Atlas& index) : _index(index), _vector(farm_art_vector() != 0) {}

bool WebArt::FollowScreen(int width, int height) {
    if (!_vector) return false;  // decoded pages are the size they are
    const double wanted = RasterScale::ForScreen(width, height, _index.Scale());
    if (!RasterScale::ChangedMuch(_scale, wanted)) return false;
    // Zero means no scale was chosen yet, so the first choice returns false: it replaces no
    // earlier one.
    const bool shown = _scale > 0;
    _scale = wanted;
    return shown;
}

void WebArt::Fetch(int page) {
    const AtlasPage& entry = _index.pages()[page];
    const double scale = RasterScale::ForPage(_scale > 0 ? _scale : 1, entry, _maxTextureSize);
    farm_art_fetch(page, entry.file.c_str(), entry.width, entry.height, scale);
}

bool WebArt::Await(int page) {
    // A failed page also ends the wait, so that Upload can report it.
    return farm_art_state(page) != 0;
}

bool WebArt::Upload(int page, const AtlasPage& expected, std::string& error) {
    // State and size are read first, because the upload drops the picture and the messages below
    // still need them.
    const bool loaded = farm_art_state(page) > 0;
    const int width = farm_art_width(page), height = farm_art_height(page);
    if (farm_art_upload(page, expected.width, expected.height)) return true;  // drops the picture either way
    if (!loaded) {
        error = expected.file + (_vector ? " (its SVG pack)" : "") + " did not load";
        return false;
    }
    error = expected.file + " is " + std::to_string(width) + "x" + std::to_string(height) +
            " pixels, but the atlas index describes " + std::to_string(expected.width) + "x" +
            std::to_string(expected.height);
    return false;
}

}  // namespace farm
