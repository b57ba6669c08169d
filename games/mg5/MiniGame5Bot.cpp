/*
 * Plays the hay lanes by holding whichever walk button is shown. Act goes through a small cycle:
 * wait for a button, let the reaction time pass, press, then hold until that button is gone.
 * WatchProgress runs beside it and reports trouble when round and lane stand still too long.
 */
#include "MiniGame5Bot.h"

#include <string>

#include "Engine.h"
#include "MG5Manager.h"
#include "Mg5Family.h"
#include "UiCanvas.h"

namespace farm {

namespace {
constexpr double kReactSeconds = 0.3;
constexpr double kStuckSeconds = 15;

class MiniGame5Bot : public Bot {
public:
    void Act(Engine& engine) override {
        if (engine.activeScene().name() != kMiniGame5) return;
        const MG5Manager* game = MG5Manager::instance.get();
        if (!game) {
            trouble_ = "the hay lanes' manager is missing";
            return;
        }
        WatchProgress(engine, *game);
        if (game->isWon()) return finger_.Up(engine);
        const Object* button = ShownButton(*game);
        if (finger_.isDown()) {
            // Hold on until the rabbit is in the end area and the button has gone.
            if (button != held_) finger_.Up(engine);
            return;
        }
        if (!button) {
            shownSince_ = -1;
            return;
        }
        if (shownSince_ < 0) shownSince_ = engine.time();
        if (engine.time() - shownSince_ < kReactSeconds) return;
        // If no screen point is found, shownSince_ is kept, so the press is tried again at the
        // next call without a new reaction time.
        if (auto at = UiCanvas::ScreenPointOf(*button)) {
            finger_.DownOnScreen(engine, *at);
            held_ = button;
            shownSince_ = -1;
        }
    }

    std::string Trouble() const override { return trouble_; }

private:
    static const Object* ShownButton(const MG5Manager& game) {
        for (const Object* b : {game.leftBtn.get(), game.rightBtn.get()})
            if (b && b->activeInHierarchy()) return b;
        return nullptr;
    }

    void WatchProgress(Engine& engine, const MG5Manager& game) {
        // Round 1, lane 3 gives 6 and round 2, lane 1 gives 7, so each move to a new lane changes
        // the number.
        const int step = game.round() * 3 + game.lane();
        if (step != lastStep_ || game.isWon()) {
            lastStep_ = step;
            lastProgressAt_ = engine.time();
        } else if (engine.time() - lastProgressAt_ > kStuckSeconds) {
            trouble_ = "no lane finished for " + std::to_string(kStuckSeconds) + " s";
        }
    }

    Finger finger_;
    // Compared by address only and never read through, so it may outlive the button.
    const Object* held_ = nullptr;
    double shownSince_ = -1;
    int lastStep_ = -1;
    double lastProgressAt_ = 0;
    std::string trouble_;
};
}  // namespace

std::unique_ptr<Bot> MakeMiniGame5Bot() {
    return std::make_unique<MiniGame5Bot>();
}

}  // namespace farm
