// PngBandReader: one atlas page's PNG file decoded a band of rows at a time on a thread of its
// own, each band premultiplied and handed to the renderer's thread, which puts it into the
// page's texture (glTexSubImage2D) and lets it go. At most a few bands wait at once, so a page
// is never held whole in our memory beside the driver's copy of it: the decoder waits for the
// uploads, and pages decode side by side as far as their bands allow.
//
// A page may be delivered smaller than its file, for a screen that shows it smaller: each
// pixel is then the mean of the file's pixels it covers, weighted by how much of each it
// covers, in premultiplied colour, so the page keeps its layout scaled as a whole.
//
//     PngBandReader reader(path, width, height);      // starts decoding
//     if (!reader.WaitForHeader(error)) ...           // missing, damaged, or not the index's size
//     while (reader.NextBand(band, error)) upload(band);
//     if (!error.empty()) ...                         // cut short: the page is not whole
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace farm {

struct PngRead;

class PngBandReader {
public:
    static constexpr int kBandRows = 32;
    static constexpr int kMaxWaitingBands = 4;

    struct Band {
        int firstRow = 0, rows = 0;
        std::vector<uint8_t> pixels;  // rows x width x 4, premultiplied RGBA, top row first
    };

    // The header is held against the expected size before any pixels are reserved: a damaged
    // or foreign file may claim any size. The bands come `width` x `height` (0: the expected
    // size), which is at most the expected size.
    PngBandReader(std::string path, int expectedWidth, int expectedHeight, int width = 0, int height = 0);
    // Stops the decoder where it is and waits for it.
    ~PngBandReader();
    PngBandReader(const PngBandReader&) = delete;
    PngBandReader& operator=(const PngBandReader&) = delete;

    // Blocks until the header is read; false, with the reason, when the page cannot be had.
    bool WaitForHeader(std::string& error);
    // The next band, top to bottom, blocking until it is decoded. False once every row was given
    // (error empty) or when decoding failed on the way (error says why).
    bool NextBand(Band& band, std::string& error);
    // True once NextBand would not block (the header is known, or a band or the end is there).
    bool Ready() const;

    // The most bytes of pixels that ever waited at once, for the tests and the benchmarks.
    size_t peakWaitingBytes() const;
    // The size the bands make up.
    int width() const { return _outWidth; }
    int height() const { return _outHeight; }

private:
    enum class Outcome { Whole, Damaged, Refused, Stopped };
    void Decode();
    Outcome ReadPixels(PngRead& read);
    Outcome ReadShrunk(PngRead& read, int passes);
    void Fail(const std::string& reason);
    bool HeaderRead(unsigned width, unsigned height);
    bool Deliver(Band band);

    const std::string _path;
    const int _width, _height;        // the file's
    const int _outWidth, _outHeight;  // the bands'

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Band> _waiting;
    size_t _waitingBytes = 0, _peakWaitingBytes = 0;
    bool _headerKnown = false, _finished = false, _stopping = false;
    std::string _error;
    std::thread _thread;  // last: it starts once everything above exists
};

}  // namespace farm
