#include "HintReader.h"

#include <algorithm>
#include <string_view>

namespace farm {

namespace {
// The glove's picture is 1.6 x 2 units; its fingertip is 0.45 units left of and 0.85 above
// the centre (assets/art/README.md). In the drawn quad's own measure, which runs from -0.5 to
// 0.5 each way:
constexpr float kTipAcross = -0.45f / 1.6f, kTipUp = 0.85f / 2.0f;
// Fractions of the screen's height. A glove travels a few pixels a frame; a jump back covers
// its whole way at once.
constexpr float kJump = 0.03f, kDragAtLeast = 0.04f, kTravelWhilePressed = 0.08f;
// Shrunk below this much of its size at rest, the glove presses; a press longer than
// kHoldSeconds is a hold.
constexpr float kPressed = 0.93f, kSpringing = 0.02f;
constexpr double kHoldSeconds = 0.6;
// A travelling glove that has stood this still (a fraction of the height) this long has come
// to the end of its way: the kit's glove stands quite still there for 0.25 s, while a swinging
// one is as still as that only for a frame or two as it turns.
constexpr float kStill = 0.001f;
constexpr double kRestSeconds = 0.1;
// A glove that has moved and still shows nothing after this long is not making a gesture.
constexpr double kLongestReading = 10.0;
// A glove swinging to and fro is watched for this long at most, in whole swings.
constexpr double kSwingSeconds = 3.8;

constexpr std::string_view kGlove = "hint_hand";

float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
}  // namespace

std::optional<HandSighting> SightHintHand(const DrawList& list) {
    std::optional<HandSighting> seen;
    for (const DrawPass& pass : list.passes) {
        const float width = pass.right - pass.left, height = pass.top - pass.bottom;
        if (width <= 0 || height <= 0) continue;
        for (const DrawItem& item : pass.items) {
            if (item.sprite != kGlove || item.stencil == StencilMode::WriteMask || item.color.a <= 0)
                continue;
            const Affine2& m = item.transform;
            const float x = m.a * kTipAcross + m.c * kTipUp + m.tx,
                        y = m.b * kTipAcross + m.d * kTipUp + m.ty;
            const Vec2 tip{(x - pass.left) / width * list.viewportWidth,
                           (pass.top - y) / height * list.viewportHeight};
            seen = HandSighting{tip, Vec2{m.a, m.b}.Length() / width * list.viewportWidth};
        }
    }
    return seen;
}

void HintReader::StartOver(bool clean) {
    _samples.clear();
    _cleanStart = clean;
    _restSize = 0;
    _pressedAt = -1;
    _farthest = 0;
    _outward = true;
    _lastSwingAt = -1;
}

void HintReader::JoinMidway() {
    StartOver(false);
}

std::optional<Gesture> HintReader::See(double time, std::optional<HandSighting> sighting) {
    if (!sighting) {
        // The next glove to come is seen from its start.
        StartOver(true);
        return std::nullopt;
    }
    const Sample now{time, sighting->tip, sighting->size};
    if (_samples.empty()) _lastSwingAt = time;
    bool jumped = false;
    if (!_samples.empty()) {
        const Vec2 last = _samples.back().tip;
        const float step = Distance(now.tip, last);
        const float before = _samples.size() >= 2 ? Distance(last, _samples[_samples.size() - 2].tip) : 0;
        jumped = step > Pixels(kJump) && step > 3 * before;
    }
    return Read(now, jumped);
}

std::optional<Gesture> HintReader::Read(const Sample& now, bool jumped) {
    if (jumped) {
        // Back to where it began: the way it came is the drag, if it was seen from its start.
        const bool travelled = Distance(_samples[_farthest].tip, _samples.front().tip) > Pixels(kDragAtLeast);
        std::optional<Gesture> drag;
        if (_cleanStart && travelled) drag = DragAlong(_samples.size());
        StartOver(true);
        _samples.push_back(now);
        _restSize = now.size;
        return drag;
    }
    _samples.push_back(now);
    if (Distance(now.tip, _samples.front().tip) > Distance(_samples[_farthest].tip, _samples.front().tip))
        _farthest = _samples.size() - 1;
    if (auto press = ReadPress(now)) return press;
    if (auto swing = ReadSwing(now)) return swing;
    if (auto rest = ReadRest(now)) return rest;
    const double watched = now.time - _samples.front().time;
    const bool moved = Distance(_samples[_farthest].tip, _samples.front().tip) > Pixels(kDragAtLeast);
    if (_pressedAt < 0 && ((!moved && watched > kStillSeconds) || watched > kLongestReading)) {
        StartOver(false);
        return Gesture{};
    }
    return std::nullopt;
}

std::optional<Gesture> HintReader::ReadPress(const Sample& now) {
    if (_pressedAt < 0) {
        if (_restSize > 0 && now.size < kPressed * _restSize && _samples.size() >= 2) {
            _pressedAt = now.time;
            _pressedTip = now.tip;
            _smallest = now.size;
            return std::nullopt;
        }
        _restSize = std::max(_restSize, now.size);
        return std::nullopt;
    }
    if (now.size <= _smallest) {
        // Where it presses is where it is pressed the deepest.
        _smallest = now.size;
        _pressedTip = now.tip;
    }
    if (now.size < _smallest + kSpringing * _restSize) return std::nullopt;
    // Coming back up: the press is over. A glove that beats while it travels is not pressing
    // (one that comes down onto what it presses is).
    if (Distance(_samples[_farthest].tip, _samples.front().tip) > Pixels(kTravelWhilePressed)) {
        _pressedAt = -1;
        return std::nullopt;
    }
    const double held = now.time - _pressedAt;
    Gesture press{held < kHoldSeconds ? GestureKind::Tap : GestureKind::Hold, {{0, _pressedTip}}, held};
    StartOver(true);
    return press;
}

std::optional<Gesture> HintReader::ReadSwing(const Sample& now) {
    const Vec2 start = _samples.front().tip, far = _samples[_farthest].tip;
    const float reach = Distance(far, start);
    if (reach <= Pixels(kDragAtLeast)) return std::nullopt;
    if (_outward) {
        if (Distance(now.tip, far) < 0.1f * reach) _outward = false;  // turning
        return std::nullopt;
    }
    // Swung out and back, most of the way. A glove that goes on swinging asks for rubbing to
    // and fro: as many swings as fit in kSwingSeconds are the drag.
    if (Distance(now.tip, far) < 0.9f * reach) return std::nullopt;
    _outward = true;
    const double watched = now.time - _samples.front().time, swing = now.time - _lastSwingAt;
    _lastSwingAt = now.time;
    if (watched + swing <= kSwingSeconds) return std::nullopt;
    Gesture rub = DragAlong(_samples.size());
    rub.kind = GestureKind::Rub;
    StartOver(false);
    return rub;
}

// A glove that travelled from where it set off and now rests at the end of its way: the way is
// the drag, without waiting for the glove to jump back and go again.
std::optional<Gesture> HintReader::ReadRest(const Sample& now) {
    if (!_cleanStart || _pressedAt >= 0 || _samples.size() < 3) return std::nullopt;
    const Vec2 start = _samples.front().tip;
    if (Distance(now.tip, _samples[_farthest].tip) >= Pixels(kStill)) return std::nullopt;
    if (Distance(_samples[_farthest].tip, start) <= Pixels(kDragAtLeast)) return std::nullopt;
    // Still for a moment, right where its way took it farthest.
    size_t still = _samples.size() - 1;
    while (still > 0 && Distance(_samples[still - 1].tip, now.tip) < Pixels(kStill)) --still;
    if (now.time - _samples[still].time < kRestSeconds || still == 0) return std::nullopt;
    Gesture drag = DragAlong(still + 1);
    StartOver(false);
    return drag;
}

Gesture HintReader::DragAlong(size_t end) const {
    Gesture drag{GestureKind::Drag, {}, 0};
    const double t0 = _samples.front().time;
    for (size_t i = 0; i < end && i < _samples.size(); ++i)
        drag.path.push_back({_samples[i].time - t0, _samples[i].tip});
    return drag;
}

}  // namespace farm
