// FeedingHint: the idle hint of the cow-feeding game, on the glove's template. It shows the
// whole of a feed, again and again: the glove takes the rabbit (it presses, a little smaller),
// carries it to where a throw would drop the bale on a cow, lets go (it springs back), and a
// bale flies from there into the cow's lane; then it rests, goes back to the rabbit and starts
// over. Where it carries the rabbit is asked afresh for each showing, from the rabbit's own
// aim (ThrowingRabbit::HintSpot): under the cow that will still be there when a bale thrown
// after the showing comes down. With no such cow, it carries the rabbit a few steps the way it
// faces and lets go there. A cow that turns to leave before the glove lets go is no longer
// shown fed: the glove goes back to the rabbit and picks again.
#pragma once

#include "Component.h"
#include "Handle.h"
#include "Vec3.h"

namespace farm {

class ThrowingRabbit;

class FeedingHint : public ComponentOf<FeedingHint> {
public:
    static constexpr double kTakeSeconds = 0.4, kLetGoSeconds = 0.15, kRestSeconds = 1.2;
    static constexpr double kBaleSeconds = 0.9;
    // The carry is slow enough to follow and eases in and out, so a finger copying it ends
    // on the spot, not past it.
    static constexpr float kCarrySpeed = 2.5f;
    static constexpr double kShortestCarry = 0.6;
    static constexpr float kPressedScale = 0.85f;

    Handle<ThrowingRabbit> rabbit;
    Handle<Object> glove;        // pressed while it carries the rabbit
    Handle<Object> ghostBale;    // the bale the showing throws, hidden until it lets go
    Handle<Object> ghostRabbit;  // the rabbit it carries, shown from the take to the let-go

    void OnStart() override;
    void Update() override;

    // Where the rabbit is carried to in this showing, and the lane its bale flies into.
    float spot() const { return _to; }
    int lane() const { return _lane; }
    // How long a showing lasts from the take to the let-go, for a carry of `distance`.
    static double UntilLetGo(float distance);

private:
    void Begin();
    void PlaceBale(double sinceLetGo);

    double _began = 0;
    float _from = 0, _to = 0;
    int _lane = 0;
    Handle<Object> _cow;  // the cow it shows fed
    bool _aimedAtCow = false;
    bool _turnedThere = false;
    Vec3 _baleFrom;
};

}  // namespace farm
