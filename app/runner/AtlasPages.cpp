/*
 * Streams atlas pages from PNG files into textures. Fetch puts a PngBandReader in the page's slot,
 * Await tells whether its header has come, and Upload takes the reader out, reserves the bound
 * texture and fills it band by band. An empty slot therefore means that no decode is pending.
 */
#include "AtlasPages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "RasterScale.h"

namespace farm {

AtlasPages::AtlasPages(const std::string& directory, const Atlas& index)
    : _directory(directory), _index(index), _readers(index.pages().size()) {}

// A decoder still running is stopped where it is and waited for.
AtlasPages::~AtlasPages() = default;

ArtLoader AtlasPages::Loader() {
    return [this](GlRenderer& renderer) { renderer.SetArt(_index, this); };
}

bool AtlasPages::FollowScreen(int width, int height) {
    const double wanted = std::min(1.0, RasterScale::ForScreen(width, height, _index.Scale()));
    if (!RasterScale::ChangedMuch(_scale, wanted)) return false;
    _scale = wanted;
    return true;
}

void AtlasPages::Fetch(int page) {
    // A page already being read keeps its reader, and with it the scale it was started at, even if
    // FollowScreen has changed `_scale` since.
    if (_readers[page]) return;
    const AtlasPage& expected = _index.pages()[page];
    // Rounds up and keeps at least one pixel: a side of 1025 at scale 0.5 becomes 513.
    const auto scaled = [this](int side) { return std::max(1, static_cast<int>(std::ceil(side * _scale))); };
    _readers[page] =
        std::make_unique<PngBandReader>(_directory + "/" + expected.file, expected.width, expected.height,
                                        scaled(expected.width), scaled(expected.height));
}

// The header is enough: the rows follow while the upload takes them.
bool AtlasPages::Await(int page) {
    if (!_readers[page]) return true;
    if (!_wait) return _readers[page]->Ready();
    // The header's error can be dropped here because Upload waits for the header again with an
    // error string of its own.
    std::string ignored;
    _readers[page]->WaitForHeader(ignored);
    return true;
}

bool AtlasPages::Upload(int page, const AtlasPage& expected, std::string& error) {
    // The reader is spent either way, so the next Fetch decodes anew.
    const std::unique_ptr<PngBandReader> reader = std::move(_readers[page]);
    if (!reader) {
        error = expected.file + ": never asked for";
        return false;
    }
    if (!reader->WaitForHeader(error)) return false;
    GlRenderer::ReserveBoundTexture(reader->width(), reader->height());
    PngBandReader::Band band;
    int rows = 0;
    while (reader->NextBand(band, error)) {
        GlRenderer::FillBoundTextureRows(reader->width(), band.firstRow, band.rows, band.pixels.data());
        rows += band.rows;
        band = {};
    }
    _peakWaitingBytes = std::max(_peakWaitingBytes, reader->peakWaitingBytes());
    // The reader's own error takes precedence; the row count catches bands that stop short without
    // one.
    if (error.empty() && rows != reader->height()) error = expected.file + ": the picture ends early";
    return error.empty();
}

}  // namespace farm
