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

// The comparisons are strict, so rectangles that merely share an edge stay separate.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The rectangles cover more than kFullShare of the screen: drawn whole instead.
bool MostOfTheScreen(const std::vector<PixelRect>& rects, int width, int height) {
    // AddRect leaves no two rectangles overlapping, so the sum counts no pixel twice.
    long area = 0;
    for (const PixelRect& rect : rects) area += rect.area();
    return area > DamageTracker::kFullShare * width * height;
}

// What a pass over the draws costs, in pixels of this screen: a small screen has few to spare.
long PassCost(int width, int height) {
    return std::min(DamageTracker::kPassCostPixels, static_cast<long>(width) * height / 100);
}

uint32_t StateOf(const RenderStep& step) {
    // Page -1 becomes 0 in the high half, page 2 becomes 3. The step's flat is left out because
    // each vertex carries its own flat byte.
    return static_cast<uint32_t>(step.page + 1) << 16 | static_cast<uint32_t>(step.blend) << 12 |
           static_cast<uint32_t>(step.stencil) << 8 | step.stencilBits;
}

}  // namespace

namespace {

// `rect` less `other`, which overlaps it: the rows under and over `other` across the whole of
// `rect`, and the parts left and right of it in its rows.
std::vector<PixelRect> Outside(const PixelRect& rect, const PixelRect& other) {
    const int x0 = rect.x, x1 = rect.x + rect.width, y0 = rect.y, y1 = rect.y + rect.height;
    const int ox0 = std::max(other.x, x0), ox1 = std::min(other.x + other.width, x1);
    const int oy0 = std::max(other.y, y0), oy1 = std::min(other.y + other.height, y1);
    std::vector<PixelRect> pieces;
    if (oy0 > y0) pieces.push_back({x0, y0, x1 - x0, oy0 - y0});
    if (y1 > oy1) pieces.push_back({x0, oy1, x1 - x0, y1 - oy1});
    if (ox0 > x0) pieces.push_back({x0, oy0, ox0 - x0, oy1 - oy0});
    if (x1 > ox1) pieces.push_back({ox1, oy0, x1 - ox1, oy1 - oy0});
    return pieces;
}

void AddRect(std::vector<PixelRect>& rects, PixelRect rect, int limit, long mergeBelow, bool split) {
    if (rect.area() <= 0) return;
    // A merged rectangle may now overlap others, so merging goes on until it does not. Two
    // that overlap little (a cow's corner under a rabbit's) would waste more than a pass in
    // their union: the new one is cut around the other instead.
    for (size_t i = 0; i < rects.size();) {
        if (!Overlap(rects[i], rect)) {
            ++i;
            continue;
        }
        const PixelRect joined = Union(rects[i], rect);
        const PixelRect& other = rects[i];
        const long shared =
            static_cast<long>(std::min(other.x + other.width, rect.x + rect.width) -
                              std::max(other.x, rect.x)) *
            (std::min(other.y + other.height, rect.y + rect.height) - std::max(other.y, rect.y));
        if (split && joined.area() - (other.area() + rect.area() - shared) > mergeBelow) {
            for (const PixelRect& piece : Outside(rect, other))
                AddRect(rects, piece, limit, mergeBelow, true);
            return;
        }
        rect = joined;
        rects.erase(rects.begin() + static_cast<long>(i));
        i = 0;
    }
    rects.push_back(rect);
    while (rects.size() > 1) {
        size_t bestA = 0, bestB = 1;
        long bestWaste = std::numeric_limits<long>::max();
        for (size_t a = 0; a < rects.size(); ++a)
            for (size_t b = a + 1; b < rects.size(); ++b) {
                const PixelRect joined = Union(rects[a], rects[b]);
                long waste = joined.area() - rects[a].area() - rects[b].area();
                // A union over a third rectangle takes that one in too: not worth it but to
                // keep within the limit (two pieces cut around a rectangle stay apart).
                for (size_t c = 0; c < rects.size(); ++c)
                    if (c != a && c != b && Overlap(joined, rects[c]))
                        waste = std::numeric_limits<long>::max() / 2;
                if (waste < bestWaste) bestWaste = waste, bestA = a, bestB = b;
            }
        if (static_cast<int>(rects.size()) <= limit && bestWaste >= mergeBelow) break;
        const PixelRect merged = Union(rects[bestA], rects[bestB]);
        rects.erase(rects.begin() + static_cast<long>(bestB));
        rects.erase(rects.begin() + static_cast<long>(bestA));
        AddRect(rects, merged, limit, mergeBelow, false);  // merged whole, or it could be cut again
        return;
    }
}

}  // namespace

void AddRect(std::vector<PixelRect>& rects, PixelRect rect, int limit, long mergeBelow) {
    AddRect(rects, rect, limit, mergeBelow, true);
}

bool DamageTracker::QuadKey::operator==(const QuadKey& other) const {
    // A byte comparison tells 0 from -0, which at worst redraws a quad that looks the same. It
    // includes the padding, so that must be filled alike in every frame.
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
    // A clear has no box of its own to damage, so a change in the clears counts for the whole
    // screen.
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
    const auto addQuads = [&](const RenderStep& step) {
        const uint32_t state = StateOf(step);
        for (int q = step.firstQuad; q < step.firstQuad + step.quadCount; ++q) {
            QuadKey key;
            std::memcpy(key.corners, &vertices[static_cast<size_t>(q) * 4], sizeof key.corners);
            key.state = state;
            _quads.push_back(key);
        }
    };
    // Unread masks count as drawn where they stood, so that one that only went unread (the
    // quads that read it came or went, and are damaged) damages nothing of its own.
    const std::vector<RenderStep>& unread = frame.unreadMasks();
    size_t nextUnread = 0;
    for (const RenderStep& step : frame.steps()) {
        if (step.type == RenderStep::Type::Clear) {
            _clears.push_back({step.clearColor, step.clearStencil, step.color});
            continue;
        }
        for (; nextUnread < unread.size() && unread[nextUnread].firstQuad < step.firstQuad; ++nextUnread)
            addQuads(unread[nextUnread]);
        addQuads(step);
    }
    for (; nextUnread < unread.size(); ++nextUnread) addQuads(unread[nextUnread]);
}

// The quads both frames start and end with are the same; in between, a frame of the same
// length changed some quads in place, and one of another length had quads come or go. Then the
// two runs in between are matched as far as they go in order (the longest common run, when it
// is short enough to find at once; else with the new or gone quads taken to stand together at
// its start or its end, whichever matches more), and only the quads left unmatched are
// damaged: a pixel that none of them touches is drawn by the same quads in the same order in
// both frames, so it stays as it was.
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
    std::vector<bool> newMatched(newRun, false), oldMatched(oldRun, false);
    if (newRun * oldRun <= kMatchCells)
        MatchInOrder(prefix, newRun, oldRun, newMatched, oldMatched);
    else
        MatchAtEitherEnd(prefix, newRun, oldRun, newMatched, oldMatched);
    for (size_t k = 0; k < newRun; ++k)
        if (!newMatched[k]) AddBox(_quads[prefix + k], width, height);
    for (size_t k = 0; k < oldRun; ++k)
        if (!oldMatched[k]) AddBox(_lastQuads[prefix + k], width, height);
}

// The longest run of quads the two frames have in common, in order, from `from` on.
void DamageTracker::MatchInOrder(size_t from, size_t newRun, size_t oldRun, std::vector<bool>& newMatched,
                                 std::vector<bool>& oldMatched) const {
    // common[i][j]: the longest common run of the new quads from i and the old from j.
    const size_t stride = oldRun + 1;
    std::vector<uint16_t> common((newRun + 1) * stride, 0);
    for (size_t i = newRun; i-- > 0;)
        for (size_t j = oldRun; j-- > 0;)
            common[i * stride + j] = _quads[from + i] == _lastQuads[from + j]
                                         ? static_cast<uint16_t>(common[(i + 1) * stride + j + 1] + 1)
                                         : std::max(common[(i + 1) * stride + j], common[i * stride + j + 1]);
    for (size_t i = 0, j = 0; i < newRun && j < oldRun;) {
        if (_quads[from + i] == _lastQuads[from + j]) {
            newMatched[i++] = oldMatched[j++] = true;
        } else if (common[(i + 1) * stride + j] >= common[i * stride + j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
}

void DamageTracker::MatchAtEitherEnd(size_t from, size_t newRun, size_t oldRun, std::vector<bool>& newMatched,
                                     std::vector<bool>& oldMatched) const {
    const size_t paired = std::min(newRun, oldRun);
    const size_t newAfter = newRun - paired, oldAfter = oldRun - paired;  // the extra ones first
    const auto matches = [&](size_t newFrom, size_t oldFrom) {
        size_t count = 0;
        for (size_t k = 0; k < paired; ++k)
            count += _quads[from + newFrom + k] == _lastQuads[from + oldFrom + k];
        return count;
    };
    const bool extraFirst = matches(newAfter, oldAfter) >= matches(0, 0);
    const size_t newFrom = extraFirst ? newAfter : 0, oldFrom = extraFirst ? oldAfter : 0;
    for (size_t k = 0; k < paired; ++k)
        if (_quads[from + newFrom + k] == _lastQuads[from + oldFrom + k])
            newMatched[newFrom + k] = oldMatched[oldFrom + k] = true;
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
        AddRect(_damage.rects, {left, bottom, right - left, top - bottom}, kMaxRects,
                PassCost(width, height));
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
        for (const PixelRect& rect : earlier.rects)
            AddRect(since.rects, rect, kMaxRects, PassCost(_width, _height));
    }
    if (since.full || MostOfTheScreen(since.rects, _width, _height)) return Damage{true, {}};
    return since;
}

}  // namespace farm
