// DamageTracker: what part of the screen a frame changes, found by comparing its batched quads
// with the last frame's. A quad that moved, turned, changed its tint, its art, its page or the
// way it meets the stencil damages its old and its new screen box; quads that came or went in
// between damage theirs. Redrawing every quad of the frame clipped to those boxes gives the
// same pixels as drawing the whole frame, so the rest of the screen can be left as it is.
//
// It keeps what changed in the last few frames, for a back buffer that was last drawn some
// frames ago (its age) and must catch up with all of them. It knows no OpenGL.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "DrawBatcher.h"

namespace farm {

// Pixels [x, x + width) x [y, y + height), y counted up from the bottom, as glScissor takes them.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    long area() const { return static_cast<long>(width) * height; }
    bool operator==(const PixelRect&) const = default;
};

// A frame's damage: nothing, some rectangles, or the whole screen.
struct Damage {
    bool full = false;
    std::vector<PixelRect> rects;
    bool none() const { return !full && rects.empty(); }
    // Calls `show` with each rectangle a presenter puts on the window: these, or the whole
    // `width` x `height` screen.
    template <typename Show>
    void ForEachRect(int width, int height, Show show) const {
        if (full) {
            show(PixelRect{0, 0, width, height});
            return;
        }
        for (const PixelRect& rect : rects) show(rect);
    }
};

class DamageTracker {
public:
    // Each rectangle costs a pass over the frame's draws, so two are merged when the pixels the
    // union adds cost less than such a pass (small sprites near each other), and always past
    // this many. Two small sprites far apart stay two small rectangles.
    static constexpr int kMaxRects = 12;
    static constexpr long kPassCostPixels = 64 * 64;
    // Past this share of the screen a full redraw costs no more and needs no scissor.
    static constexpr double kFullShare = 0.5;
    // Frames of history kept for back buffers of an age; an older one is redrawn in full.
    static constexpr int kHistory = 4;
    // Runs that came or went are matched in order when the two runs make at most this many
    // pairs (a few dozen quads each); longer ones, a scene changing whole, more roughly.
    static constexpr size_t kMatchCells = 128 * 128;

    // Compares the batched frame with the one compared before it and makes it the new last one.
    const Damage& Compare(const DrawBatcher& frame, int width, int height);
    // The next frame is damaged whole (new context, lost or unknown pixels).
    void Invalidate() { _invalid = true; }
    // This frame's damage together with that of the frames since a back buffer of `age` was last
    // drawn (age 1: the previous frame). Full when the history does not reach back that far.
    Damage Since(int age) const;
    const Damage& last() const { return _damage; }

private:
    struct QuadKey {
        QuadVertex corners[4];
        uint32_t state;  // page, stencil mode and bits
        bool operator==(const QuadKey& other) const;
    };
    struct ClearKey {
        bool color, stencil;
        Color value;
        bool operator==(const ClearKey&) const = default;
    };
    void Collect(const DrawBatcher& frame);
    void Diff(int width, int height);
    // Marks the quads of the runs from `from` on in this frame and the last that are matched.
    void MatchInOrder(size_t from, size_t newRun, size_t oldRun, std::vector<bool>& newMatched,
                      std::vector<bool>& oldMatched) const;
    void MatchAtEitherEnd(size_t from, size_t newRun, size_t oldRun, std::vector<bool>& newMatched,
                          std::vector<bool>& oldMatched) const;
    void AddBox(const QuadKey& quad, int width, int height);
    void Finish(int width, int height);
    void Remember();

    std::vector<QuadKey> _quads, _lastQuads;
    std::vector<ClearKey> _clears, _lastClears;
    int _width = 0, _height = 0;
    bool _invalid = true;
    Damage _damage;
    std::deque<Damage> _history;  // the frames before this one, the newest first
};

// Grows `rects` by `rect`, merging it into one it overlaps, then merging the two whose union
// wastes least while there are more than `limit` or that waste is under `mergeBelow` pixels.
void AddRect(std::vector<PixelRect>& rects, PixelRect rect, int limit, long mergeBelow = 0);

}  // namespace farm
