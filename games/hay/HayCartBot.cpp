/*
 * Plays the run through touch input, as a child would. Each Act checks progress, carries on a
 * swipe under way, or else picks a lane from what Look finds ahead and starts a swipe towards it.
 * A swipe spans several calls, with _swipeFrame as its state: 0 means no finger is down.
 */
#include "HayCartBot.h"

#include <cmath>
#include <limits>
#include <string>

#include "CartRabbit.h"
#include "Engine.h"
#include "HayCartManager.h"
#include "HayFamily.h"
#include "HayNames.h"
#include "TrackCow.h"

namespace farm {

namespace {
constexpr float kLookAhead = 7, kDangerAhead = 3.2f;
// Something this far behind the rabbit's front still overlaps it from the side: the rabbit's
// and the widest item's (the cow's) half widths.
constexpr float kBeside = 1.5f;
constexpr float kRabbitFront = 1.35f;  // the figure's place on the rabbit's object, ahead of the cart
constexpr int kSwipeFrames = 4;
constexpr double kStuckSeconds = 40;
constexpr float kNone = std::numeric_limits<float>::max();

struct Lookout {
    float bale[3] = {kNone, kNone, kNone};    // distance to the nearest bale ahead, by lane + 1
    float danger[3] = {kNone, kNone, kNone};  // to the nearest stone or cow ahead
};

int LaneOf(const Object& item, float lift) {
    return static_cast<int>(std::lround((item.localPosition.y + lift) / CartRabbit::kLaneHeight));
}

class HayCartBot : public Bot {
public:
    void Act(Engine& engine) override {
        if (engine.activeScene().name() != kHayCartScene) return;
        const HayCartManager* game = HayCartManager::instance.get();
        const CartRabbit* rabbit = game ? game->rabbit.get() : nullptr;
        if (!rabbit) {
            _trouble = "the hay-cart run's rabbit is missing";
            return;
        }
        WatchProgress(engine, *game);
        // Comes before the game-over and knock checks, so a swipe begun before either still ends
        // with the finger lifted.
        if (_swipeFrame > 0) return Swipe(engine);
        if (game->isGameOver || rabbit->isChangingLane || rabbit->isHit) return;
        const int target = ChooseLane(engine, *rabbit);
        if (target != rabbit->lane) StartSwipe(engine, target > rabbit->lane ? 1 : -1, rabbit->swipeRange);
    }

    std::string Trouble() const override { return _trouble; }

private:
    Lookout Look(Engine& engine, const CartRabbit& rabbit) const {
        Lookout out;
        const float front = rabbit.object().position().x + kRabbitFront;
        // Keeps the smallest distance in each lane, from 1.5 behind the rabbit's front to 7 ahead.
        // Other lanes are dropped first, because lane + 1 indexes a table of three.
        auto note = [&](float* table, int lane, float x) {
            const float ahead = x - front;
            if (lane < -1 || lane > 1 || ahead < -kBeside || ahead > kLookAhead) return;
            table[lane + 1] = std::min(table[lane + 1], ahead);
        };
        for (const auto& o : engine.activeScene().objects()) {
            if (!o->activeInHierarchy()) continue;
            if (o->tag == hay::kBaleTag) note(out.bale, LaneOf(*o, 0.2f), o->position().x);
            if (o->tag == hay::kStoneTag) note(out.danger, LaneOf(*o, 0.35f), o->position().x);
        }
        for (const TrackCow* cow : engine.FindAll<TrackCow>())
            note(out.danger, cow->lane, cow->object().position().x);
        return out;
    }

    // Goes for the nearest bale within one swipe, else stays if its own lane is clear, else
    // dodges. A bale at 2 with a stone at 3 in the same lane is refused, since 3 is under 3.2 and
    // the bale is not within 1.5; a bale at 1 is taken.
    int ChooseLane(Engine& engine, const CartRabbit& rabbit) const {
        const Lookout view = Look(engine, rabbit);
        const bool room = rabbit.FilledBales() < static_cast<int>(rabbit.bales.size());
        auto safe = [&](int lane) { return view.danger[lane + 1] > kDangerAhead; };
        auto reachable = [&](int lane) {
            // Only a neighbouring lane is one swipe away; its bale must come before its danger.
            return std::abs(lane - rabbit.lane) <= 1 && view.bale[lane + 1] < view.danger[lane + 1];
        };
        int best = rabbit.lane;
        float bestBale = kNone;
        if (room)
            for (int lane = -1; lane <= 1; ++lane)
                if (reachable(lane) && view.bale[lane + 1] < bestBale &&
                    (safe(lane) || view.bale[lane + 1] < 1.5f))
                    best = lane, bestBale = view.bale[lane + 1];
        if (bestBale < kNone) return best;
        if (safe(rabbit.lane)) return rabbit.lane;
        // The lower neighbour is tried first. With neither clear it moves all the same: to 0 from
        // an edge, to 1 from the middle.
        for (int lane : {rabbit.lane - 1, rabbit.lane + 1})
            if (lane >= -1 && lane <= 1 && safe(lane)) return lane;
        return rabbit.lane == 1 ? 0 : rabbit.lane + 1;
    }

    // The four moves cover twice the range. With a range of 36 each is 18, so the third, at 54, is
    // the first to pass it.
    void StartSwipe(Engine& engine, int dir, float range) {
        _from = {engine.screenWidth() * 0.5f, engine.screenHeight() * 0.55f};
        // Screen y grows downwards: up the lanes is up the screen.
        _step = {0, -dir * (range * 2.0f / kSwipeFrames)};
        _finger.DownOnScreen(engine, _from);
        _swipeFrame = 1;
    }

    void Swipe(Engine& engine) {
        if (_swipeFrame > kSwipeFrames) {
            _finger.Up(engine);
            _swipeFrame = 0;
            return;
        }
        _finger.MoveOnScreen(engine, _from + _step * static_cast<float>(_swipeFrame));
        ++_swipeFrame;
    }

    // _lastLeft starts at -1, so the first call starts the clock. A change in the count restarts
    // it; over 40 s without one sets _trouble, which is not cleared again.
    void WatchProgress(Engine& engine, const HayCartManager& game) {
        if (game.baleLeft() != _lastLeft || game.isGameOver) {
            _lastLeft = game.baleLeft();
            _lastProgressAt = engine.time();
        } else if (engine.time() - _lastProgressAt > kStuckSeconds) {
            _trouble = "no bale delivered for " + std::to_string(kStuckSeconds) + " s";
        }
    }

    Finger _finger{Finger::kBotTouch};
    Vec2 _from, _step;
    int _swipeFrame = 0;
    int _lastLeft = -1;
    double _lastProgressAt = 0;
    std::string _trouble;
};
}  // namespace

std::unique_ptr<Bot> MakeHayCartBot() {
    return std::make_unique<HayCartBot>();
}

}  // namespace farm
