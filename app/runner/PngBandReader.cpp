#include "PngBandReader.h"

#include "Image.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace farm {

namespace {

// libpng reports errors by jumping back to the reader's setjmp; its message is kept first.
void OnPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

}  // namespace

// Everything libpng's jump could skip lives here, outside the jumping function's frame.
struct PngRead {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string message;
    std::vector<uint8_t> whole;  // only for an interlaced file, whose rows come in passes
    std::vector<png_bytep> rows;
    PngBandReader::Band band;
    ~PngRead() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

PngBandReader::PngBandReader(std::string path, int expectedWidth, int expectedHeight, int width, int height)
    : _path(std::move(path)),
      _width(expectedWidth),
      _height(expectedHeight),
      _outWidth(width > 0 ? std::min(width, expectedWidth) : expectedWidth),
      _outHeight(height > 0 ? std::min(height, expectedHeight) : expectedHeight),
      _thread([this] { Decode(); }) {}

PngBandReader::~PngBandReader() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

bool PngBandReader::WaitForHeader(std::string& error) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _headerKnown || _finished; });
    if (_headerKnown) return true;
    error = _error;
    return false;
}

bool PngBandReader::NextBand(Band& band, std::string& error) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_waiting.empty() || _finished; });
    if (_waiting.empty()) {
        error = _error;
        return false;
    }
    band = std::move(_waiting.front());
    _waiting.pop_front();
    _waitingBytes -= band.pixels.size();
    lock.unlock();
    _changed.notify_all();  // room for the decoder's next band
    return true;
}

bool PngBandReader::Ready() const {
    std::lock_guard lock(_mutex);
    return _finished || (_headerKnown && !_waiting.empty());
}

size_t PngBandReader::peakWaitingBytes() const {
    std::lock_guard lock(_mutex);
    return _peakWaitingBytes;
}

void PngBandReader::Fail(const std::string& reason) {
    {
        std::lock_guard lock(_mutex);
        if (_error.empty()) _error = reason;
        _finished = true;
    }
    _changed.notify_all();
}

bool PngBandReader::HeaderRead(unsigned width, unsigned height) {
    if (width != static_cast<unsigned>(_width) || height != static_cast<unsigned>(_height)) {
        Fail(_path + ": its header says " + std::to_string(width) + "x" + std::to_string(height) +
             ", the art index " + std::to_string(_width) + "x" + std::to_string(_height));
        return false;
    }
    {
        std::lock_guard lock(_mutex);
        _headerKnown = true;
    }
    _changed.notify_all();
    return true;
}

// Waits for room among the waiting bands; false when the reader is being stopped.
bool PngBandReader::Deliver(Band band) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _stopping || static_cast<int>(_waiting.size()) < kMaxWaitingBands; });
    if (_stopping) return false;
    _waitingBytes += band.pixels.size();
    _peakWaitingBytes = std::max(_peakWaitingBytes, _waitingBytes);
    _waiting.push_back(std::move(band));
    lock.unlock();
    _changed.notify_all();
    return true;
}

void PngBandReader::Decode() {
    PngRead read;
    read.file = std::fopen(_path.c_str(), "rb");
    if (!read.file) return Fail(_path + ": " + std::strerror(errno));
    read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read.message, OnPngError, OnPngWarning);
    if (read.png) read.info = png_create_info_struct(read.png);
    if (!read.info) return Fail(_path + ": out of memory");
    switch (ReadPixels(read)) {
        case Outcome::Whole: {
            std::lock_guard lock(_mutex);
            _finished = true;
            break;
        }
        case Outcome::Damaged:
            return Fail(_path + ": " + read.message);
        case Outcome::Refused:
        case Outcome::Stopped:
            return;
    }
    _changed.notify_all();
}

// libpng's errors jump back into this function; what it changes lives in `read`, in the
// caller's frame, so the jump leaves nothing half made behind.
PngBandReader::Outcome PngBandReader::ReadPixels(PngRead& read) {
    if (setjmp(png_jmpbuf(read.png))) return Outcome::Damaged;
    png_init_io(read.png, read.file);
    png_read_info(read.png, read.info);
    if (!HeaderRead(png_get_image_width(read.png, read.info), png_get_image_height(read.png, read.info)))
        return Outcome::Refused;
    // Whatever the file's kind (palette, grey, 16 bits, no alpha): 8-bit RGBA.
    png_set_expand(read.png);
    png_set_strip_16(read.png);
    png_set_gray_to_rgb(read.png);
    png_set_add_alpha(read.png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(read.png);
    png_read_update_info(read.png, read.info);
    const size_t stride = static_cast<size_t>(_width) * 4;
    if (png_get_rowbytes(read.png, read.info) != stride) {
        read.message = "not an RGBA picture";
        return Outcome::Damaged;
    }
    if (passes > 1) {  // rows come in passes: the whole picture first, then handed on in bands
        read.whole.resize(stride * static_cast<size_t>(_height));
        for (int y = 0; y < _height; ++y) read.rows.push_back(&read.whole[stride * static_cast<size_t>(y)]);
        png_read_image(read.png, read.rows.data());
    }
    if (_outWidth != _width || _outHeight != _height) return ReadShrunk(read, passes);
    for (int first = 0; first < _height; first += kBandRows) {
        read.band.firstRow = first;
        read.band.rows = std::min(kBandRows, _height - first);
        read.band.pixels.resize(stride * static_cast<size_t>(read.band.rows));
        for (int r = 0; r < read.band.rows; ++r) {
            uint8_t* row = &read.band.pixels[stride * static_cast<size_t>(r)];
            if (passes > 1)
                std::memcpy(row, read.rows[static_cast<size_t>(first + r)], stride);
            else
                png_read_row(read.png, row, nullptr);
        }
        Image::PremultiplyPixels(read.band.pixels.data(), read.band.pixels.size());
        if (!Deliver(std::move(read.band))) return Outcome::Stopped;
        read.band = Band{};
    }
    return Outcome::Whole;
}

namespace {

// Where each pixel of a row shrunk from `from` to `to` pixels takes its colour: the source
// pixels it covers and how much of each (the weights of a pixel add up to 1).
struct Taps {
    std::vector<int> first, count;
    std::vector<float> weights;  // count[i] of them for pixel i, one pixel after another
};

Taps AreaTaps(int from, int to) {
    Taps taps;
    const double ratio = static_cast<double>(to) / from;  // at most 1
    for (int i = 0; i < to; ++i) {
        const double begin = i / ratio, end = std::min<double>(from, (i + 1) / ratio);
        const int first = static_cast<int>(begin);
        int count = 0;
        for (int j = first; j < end && j < from; ++j, ++count) {
            const double covered = std::min<double>(j + 1, end) - std::max<double>(j, begin);
            taps.weights.push_back(static_cast<float>(covered * ratio));
        }
        taps.first.push_back(first);
        taps.count.push_back(count);
    }
    return taps;
}

}  // namespace

// Each row of the file, premultiplied, is shrunk across, then added into the one or two rows of
// the page it falls on by how much of each it covers; a page row is handed on once its last
// file row is in. Only a few rows are held, whatever the page's size.
PngBandReader::Outcome PngBandReader::ReadShrunk(PngRead& read, int passes) {
    const size_t stride = static_cast<size_t>(_width) * 4, outStride = static_cast<size_t>(_outWidth) * 4;
    const Taps across = AreaTaps(_width, _outWidth);
    const double down = static_cast<double>(_outHeight) / _height;
    std::vector<uint8_t> row(passes > 1 ? 0 : stride);
    std::vector<float> premultiplied(stride), shrunk(outStride), current(outStride), next(outStride);
    int done = 0;  // page rows handed on
    read.band = Band{};
    const auto handOn = [&]() {
        if (read.band.rows == 0) {
            read.band.firstRow = done;
            read.band.pixels.resize(outStride * static_cast<size_t>(std::min(kBandRows, _outHeight - done)));
        }
        uint8_t* to = &read.band.pixels[outStride * static_cast<size_t>(read.band.rows)];
        for (size_t i = 0; i < outStride; ++i)
            to[i] = static_cast<uint8_t>(std::clamp(current[i] + 0.5f, 0.0f, 255.0f));
        ++read.band.rows, ++done;
        std::swap(current, next);
        std::fill(next.begin(), next.end(), 0.0f);
        if (read.band.rows * outStride < read.band.pixels.size()) return true;
        const bool delivered = Deliver(std::move(read.band));
        read.band = Band{};
        return delivered;
    };
    for (int y = 0; y < _height; ++y) {
        const uint8_t* source = passes > 1 ? read.rows[static_cast<size_t>(y)] : row.data();
        if (passes == 1) png_read_row(read.png, row.data(), nullptr);
        for (size_t i = 0; i < stride; i += 4) {
            const float alpha = source[i + 3];
            for (int c = 0; c < 3; ++c) premultiplied[i + c] = source[i + c] * alpha / 255.0f;
            premultiplied[i + 3] = alpha;
        }
        const float* weight = across.weights.data();
        for (int x = 0; x < _outWidth; ++x) {
            float sum[4] = {};
            const float* from = &premultiplied[static_cast<size_t>(across.first[x]) * 4];
            for (int t = 0; t < across.count[x]; ++t, ++weight, from += 4)
                for (int c = 0; c < 4; ++c) sum[c] += *weight * from[c];
            for (int c = 0; c < 4; ++c) shrunk[static_cast<size_t>(x) * 4 + c] = sum[c];
        }
        // This file row covers [y, y + 1) of the file, [top, bottom) of the page.
        const double top = y * down, bottom = (y + 1) * down;
        const double split = std::min(bottom, static_cast<double>(done + 1));
        const auto inCurrent = static_cast<float>(split - top), inNext = static_cast<float>(bottom - split);
        for (size_t i = 0; i < outStride; ++i) {
            current[i] += inCurrent * shrunk[i];
            next[i] += inNext * shrunk[i];
        }
        const bool last = y + 1 == _height;
        if ((bottom >= done + 1 - 1e-9 || last) && done < _outHeight && !handOn()) return Outcome::Stopped;
        if (last && done < _outHeight && !handOn()) return Outcome::Stopped;
    }
    return Outcome::Whole;
}

}  // namespace farm
