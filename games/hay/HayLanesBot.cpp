/*
 * Plays with one finger: it waits out a short reaction time on a shown walk button, presses it,
 * and lets go once that button is no longer the shown one. Alongside, it notes trouble when the
 * lanes stop advancing.
 */
#include "HayLanesBot.h"

#include <string>

#include "Engine.h"
#include "HayFamily.h"
#include "HayLanesManager.h"
#include "HayNames.h"
#include "UiCanvas.h"

namespace farm {

namespace {
constexpr double kReactSeconds = 0.3;
constexpr double kStuckSeconds = 15;

class HayLanesBot : public Bot {
public:
    void Act(Engine& engine) override {
        if (engine.activeScene().name() != kHayLanesScene) return;
        const HayLanesManager* game = HayLanesManager::instance.get();
        if (!game) {
            _trouble = "the hay lanes' manager is missing";
            return;
        }
        WatchProgress(engine, *game);
        if (game->isWon()) return _finger.Up(engine);
        const Object* button = ShownButton(*game);
        if (_finger.isDown()) {
            // Hold on until the rabbit is in the end area and the button has gone.
            if (button != _held) _finger.Up(engine);
            return;
        }
        if (!button) {
            // -1 means no button is being timed, so the next one gets the full reaction time.
            _shownSince = -1;
            return;
        }
        if (_shownSince < 0) _shownSince = engine.time();
        if (engine.time() - _shownSince < kReactSeconds) return;
        // Without a screen point nothing is reset, and the press is tried again at the next Act.
        if (auto at = UiCanvas::ScreenPointOf(*button)) {
            _finger.DownOnScreen(engine, *at);
            _held = button;
            _shownSince = -1;
        }
    }

    std::string Trouble() const override { return _trouble; }

private:
    static const Object* ShownButton(const HayLanesManager& game) {
        for (const Object* b : {game.leftButton.get(), game.rightButton.get()})
            if (b && b->activeInHierarchy()) return b;
        return nullptr;
    }

    void WatchProgress(Engine& engine, const HayLanesManager& game) {
        // Rises by one per lane even across fields: round 1 lane 3 gives 6, round 2 lane 1 gives
        // 7.
        const int step = game.round() * 3 + game.lane();
        // A won game keeps renewing the clock, so standing still after the win is no trouble.
        if (step != _lastStep || game.isWon()) {
            _lastStep = step;
            _lastProgressAt = engine.time();
        } else if (engine.time() - _lastProgressAt > kStuckSeconds) {
            _trouble = "no lane finished for " + std::to_string(kStuckSeconds) + " s";
        }
    }

    Finger _finger{Finger::kBotTouch};
    const Object* _held = nullptr;
    double _shownSince = -1;
    int _lastStep = -1;
    double _lastProgressAt = 0;
    std::string _trouble;
};
}  // namespace

std::unique_ptr<Bot> MakeHayLanesBot() {
    return std::make_unique<HayLanesBot>();
}

}  // namespace farm
