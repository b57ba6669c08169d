#include "DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace farm {

namespace {

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The rectangles cover more than kFullShare of the screen: drawn whole instead.
bool MostOfTheScreen(const std::vector<PixelRect>& rects, int width, int height) {
    long area = 0;
    for (const PixelRect& rect : rects) area += rect.area();
    return area > DamageTracker::kFullShare * width * height;
}

// What a pass over the draws costs, in pixels of this screen: a small screen has few to spare.
long PassCost(int width, int height) {
    return std::min(DamageTracker::kPassCostPixels, static_cast<long>(width) * height / 100);
}

uint32_t StateOf(const RenderStep& step) {
    return static_cast<uint32_t>(step.page + 1) << 16 | static_cast<uint32_t>(step.blend) << 12 |
           static_cast<uint32_t>(step.stencil) << 8 | step.stencilBits;
}

}  // namespace

void AddRect(std::vector<PixelRect>& rects, PixelRect rect, int limit, long mergeBelow) {
    if (rect.area() <= 0) return;
    // A merged rectangle may now overlap others, so merging goes on until it does not.
    for (size_t i = 0; i < rects.size();) {
        if (!Overlap(rects[i], rect)) {
            ++i;
            continue;
        }
        rect = Union(rects[i], rect);
        rects.erase(rects.begin() + static_cast<long>(i));
        i = 0;
    }
    rects.push_back(rect);
    while (rects.size() > 1) {
        size_t bestA = 0, bestB = 1;
        long bestWaste = std::numeric_limits<long>::max();
        for (size_t a = 0; a < rects.size(); ++a)
            for (size_t b = a + 1; b < rects.size(); ++b) {
                const long waste = Union(rects[a], rects[b]).area() - rects[a].area() - rects[b].area();
                if (waste < bestWaste) bestWaste = waste, bestA = a, bestB = b;
            }
        if (static_cast<int>(rects.size()) <= limit && bestWaste >= mergeBelow) break;
        const PixelRect merged = Union(rects[bestA], rects[bestB]);
        rects.erase(rects.begin() + static_cast<long>(bestB));
        rects.erase(rects.begin() + static_cast<long>(bestA));
        AddRect(rects, merged, limit, mergeBelow);
        return;
    }
}

bool DamageTracker::QuadKey::operator==(const QuadKey& other) const {
    return state == other.state && std::memcmp(corners, other.corners, sizeof corners) == 0;
}

const Damage& DamageTracker::Compare(const DrawBatcher& frame, int width, int height) {
    // Only frames that changed the picture were shown, so only they count towards a buffer's age.
    if (!_damage.none()) {
        _history.push_front(_damage);
        if (static_cast<int>(_history.size()) > kHistory) _history.pop_back();
    }
    _lastQuads.swap(_quads);
    _lastClears.swap(_clears);
    Collect(frame);
    _damage = {};
    if (_invalid || width != _width || height != _height || _clears != _lastClears) {
        _damage.full = true;
    } else {
        Diff(width, height);
        Finish(width, height);
    }
    _invalid = false;
    _width = width, _height = height;
    return _damage;
}

void DamageTracker::Collect(const DrawBatcher& frame) {
    _quads.clear();
    _clears.clear();
    const std::vector<QuadVertex>& vertices = frame.vertices();
    for (const RenderStep& step : frame.steps()) {
        if (step.type == RenderStep::Type::Clear) {
            _clears.push_back({step.clearColor, step.clearStencil, step.color});
            continue;
        }
        const uint32_t state = StateOf(step);
        for (int q = step.firstQuad; q < step.firstQuad + step.quadCount; ++q) {
            QuadKey key;
            std::memcpy(key.corners, &vertices[static_cast<size_t>(q) * 4], sizeof key.corners);
            key.state = state;
            _quads.push_back(key);
        }
    }
}

// The quads both frames start and end with are the same; in between, a frame of the same
// length changed some quads in place, and one of another length had quads come or go. Those
// that came or went are taken to stand together at the start of the run in between or at its
// end, whichever leaves fewer of the others unmatched (a bar that grew a piece, a fruit that
// fell out of the picture), and the rest are matched one to one: a pixel that no damaged box
// touches is drawn by the same quads in the same order in both frames, so it stays as it was.
void DamageTracker::Diff(int width, int height) {
    const size_t oldCount = _lastQuads.size(), newCount = _quads.size();
    const size_t shorter = std::min(oldCount, newCount);
    size_t prefix = 0;
    while (prefix < shorter && _quads[prefix] == _lastQuads[prefix]) ++prefix;
    size_t suffix = 0;
    while (suffix < shorter - prefix && _quads[newCount - 1 - suffix] == _lastQuads[oldCount - 1 - suffix])
        ++suffix;
    if (oldCount == newCount) {
        for (size_t q = prefix; q < newCount - suffix; ++q) {
            if (_quads[q] == _lastQuads[q]) continue;
            AddBox(_quads[q], width, height);
            AddBox(_lastQuads[q], width, height);
        }
        return;
    }
    const size_t newRun = newCount - suffix - prefix, oldRun = oldCount - suffix - prefix;
    const size_t matched = std::min(newRun, oldRun), extra = std::max(newRun, oldRun) - matched;
    // Where the matched quads start in each frame, with the extra ones before them or after.
    const size_t newAfter = newRun > oldRun ? extra : 0, oldAfter = oldRun > newRun ? extra : 0;
    const auto unmatched = [&](size_t newFrom, size_t oldFrom) {
        size_t count = 0;
        for (size_t k = 0; k < matched; ++k)
            count += !(_quads[prefix + newFrom + k] == _lastQuads[prefix + oldFrom + k]);
        return count;
    };
    const bool extraFirst = unmatched(newAfter, oldAfter) <= unmatched(0, 0);
    const size_t newFrom = extraFirst ? newAfter : 0, oldFrom = extraFirst ? oldAfter : 0;
    for (size_t k = 0; k < matched; ++k) {
        const QuadKey& now = _quads[prefix + newFrom + k];
        const QuadKey& before = _lastQuads[prefix + oldFrom + k];
        if (now == before) continue;
        AddBox(now, width, height);
        AddBox(before, width, height);
    }
    const std::vector<QuadKey>& longer = newRun > oldRun ? _quads : _lastQuads;
    const size_t extraAt = prefix + (extraFirst ? 0 : matched);
    for (size_t q = extraAt; q < extraAt + extra; ++q) AddBox(longer[q], width, height);
}

// The quad's box in pixels, a pixel wider on every side for the filtered edge.
void DamageTracker::AddBox(const QuadKey& quad, int width, int height) {
    float x0 = 1, y0 = 1, x1 = -1, y1 = -1;
    for (const QuadVertex& v : quad.corners) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    // Off the screen it changes nothing there (its edge pixel would otherwise come out damaged).
    if (x1 <= -1 || x0 >= 1 || y1 <= -1 || y0 >= 1) return;
    const auto pixel = [](float clip, int size) { return (std::clamp(clip, -1.0f, 1.0f) + 1) / 2 * size; };
    const int left = std::max(0, static_cast<int>(std::floor(pixel(x0, width))) - 1);
    const int bottom = std::max(0, static_cast<int>(std::floor(pixel(y0, height))) - 1);
    const int right = std::min(width, static_cast<int>(std::ceil(pixel(x1, width))) + 1);
    const int top = std::min(height, static_cast<int>(std::ceil(pixel(y1, height))) + 1);
    if (right > left && top > bottom)
        AddRect(_damage.rects, {left, bottom, right - left, top - bottom}, kMaxRects, PassCost(width, height));
}

void DamageTracker::Finish(int width, int height) {
    if (MostOfTheScreen(_damage.rects, width, height)) {
        _damage.full = true;
        _damage.rects.clear();
    }
}

Damage DamageTracker::Since(int age) const {
    if (age < 1 || age - 1 > static_cast<int>(_history.size())) return Damage{true, {}};
    Damage since = _damage;
    for (int i = 0; i < age - 1 && !since.full; ++i) {
        const Damage& earlier = _history[static_cast<size_t>(i)];
        since.full = earlier.full;
        for (const PixelRect& rect : earlier.rects) AddRect(since.rects, rect, kMaxRects, PassCost(_width, _height));
    }
    if (since.full || MostOfTheScreen(since.rects, _width, _height)) return Damage{true, {}};
    return since;
}

}  // namespace farm
