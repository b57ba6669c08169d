/*
 * Runs the looping feed hint as a timeline measured from one start time. Begin takes the rabbit's
 * position and aim and stamps that time; each Update works out from the elapsed seconds whether to
 * press, carry or let go, and PlaceBale draws the bale after the let-go. Begin has to run before
 * the other steps, because they read the aim it stored.
 */
#include "FeedingHint.h"

#include <algorithm>
#include <cmath>

#include "CowWalker.h"
#include "Engine.h"
#include "FlyingBale.h"
#include "ThrowingRabbit.h"
#include "VectorMath.h"

namespace farm {

namespace {
// Eases in and out: slow at the take, slow again where it lets go.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
}  // namespace

namespace {
bool CanBeFed(const Object* cow) {
    // A null cow counts as one that can't be fed, so a showing aimed at it starts over.
    const auto* walker = cow ? cow->GetComponent<CowWalker>() : nullptr;
    return walker && !walker->isReturning();
}
}  // namespace

// A carry of 3 takes 3 / 2.5 = 1.2 s, so the let-go comes at 1.6 s; a carry of 1 is held to 0.6 s,
// giving 1.0 s. AimForHint uses the same sum to foresee when the bale lands.
double FeedingHint::UntilLetGo(float distance) {
    return kTakeSeconds + std::max(kShortestCarry, static_cast<double>(std::fabs(distance) / kCarrySpeed));
}

void FeedingHint::OnStart() {
    // Negative means not begun: the aim waits for the first Update, as the rabbit is handed over
    // only after the hint is shown.
    _began = -1;
}

void FeedingHint::Begin() {
    _began = engine().time();
    const ThrowingRabbit* thrower = rabbit.get();
    const Vec3 at = thrower ? thrower->object().position() : object().position();
    _from = at.x;
    // Without a rabbit the hint stays in place: the distance is 0 and the carry lasts its shortest
    // time.
    const ThrowingRabbit::HintAim aim =
        thrower ? thrower->AimForHint() : ThrowingRabbit::HintAim{at.x, 0, false, false, {}};
    _to = aim.rabbitX;
    _lane = aim.lane;
    _turnedThere = aim.turned;
    _cow = aim.target;
    _aimedAtCow = aim.cow;
    object().SetPosition({_from, at.y, at.z});
    if (Object* g = glove.get()) g->localScale = {1, 1, 1};
    if (Object* b = ghostBale.get()) b->SetActive(false);
    if (Object* r = ghostRabbit.get()) r->SetActive(false);
}

void FeedingHint::Update() {
    if (_began < 0) Begin();
    const double since = engine().time() - _began;
    const double letGo = UntilLetGo(_to - _from);
    Object* g = glove.get();
    if (since < kTakeSeconds) {
        // The take: the glove presses on the rabbit.
        const float press = static_cast<float>(since / kTakeSeconds);
        const float scale = Lerp(1, kPressedScale, press * 2);
        if (g) g->localScale = {scale, scale, 1};
        if (Object* r = ghostRabbit.get()) r->SetActive(since >= kTakeSeconds / 2);
        return;
    }
    Vec3 at = object().position();
    // Checked only up to the let-go; once the bale is flying, the showing plays to its end.
    if (since < letGo && _aimedAtCow && !CanBeFed(_cow.get())) return Begin();
    if (since < letGo) {
        // The divisor is at least kShortestCarry, so it can't be zero.
        const float carried = Smooth(static_cast<float>((since - kTakeSeconds) / (letGo - kTakeSeconds)));
        at.x = Lerp(_from, _to, carried);
        object().SetPosition(at);
        if (g) g->localScale = {kPressedScale, kPressedScale, 1};
        return;
    }
    // The last carry frame may have stopped short of the spot.
    at.x = _to;
    object().SetPosition(at);
    if (Object* r = ghostRabbit.get()) r->SetActive(false);
    const double sinceLetGo = since - letGo;
    const float spring = Lerp(kPressedScale, 1, static_cast<float>(sinceLetGo / kLetGoSeconds));
    if (g) g->localScale = {spring, spring, 1};
    PlaceBale(sinceLetGo);
    // The rest outlasts the bale's 0.9 s flight, so the bale is hidden before the next showing.
    if (sinceLetGo >= kRestSeconds) Begin();
}

// The bale leaves on the side the rabbit faces there, as a thrown one does, rises and comes
// down in the lane, shrinking with the distance.
void FeedingHint::PlaceBale(double sinceLetGo) {
    Object* bale = ghostBale.get();
    if (!bale) return;
    if (sinceLetGo > kBaleSeconds) {
        bale->SetActive(false);
        return;
    }
    // Lane 0, a throw at no cow, gets lane 1's path.
    const FlyingBale::Path path = FlyingBale::PathOf(_lane);
    const Vec3 at = object().position();
    const float x = at.x + (_turnedThere ? -ThrowingRabbit::kBaleOffset : ThrowingRabbit::kBaleOffset);
    const float half = static_cast<float>(kBaleSeconds / 2);
    const float t = static_cast<float>(sinceLetGo);
    float y, scale;
    if (t < half) {
        y = Lerp(at.y, path.riseY, Smooth(t / half));
        scale = Lerp(1, path.riseScale, t / half);
    } else {
        y = Lerp(path.riseY, path.fallY, Smooth((t - half) / half));
        scale = Lerp(path.riseScale, path.fallScale, (t - half) / half);
    }
    bale->SetActive(true);
    bale->SetPosition({x, y, at.z});
    bale->localScale = {scale, scale, 1};
}

}  // namespace farm
