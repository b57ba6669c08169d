// TourRunner: --tour. From the title, through the menu, every game of the build list is played
// by its bot to its win, with its later stages, and back to "Menu". It prints one line per scene
// played ("won MiniGame9 in 24.3 s" or "FAILED MiniGame9: why") and a closing line, and
// succeeds only if every one was won. A stage without a win (SceneEntry::visitSeconds) is
// played for its seconds and left by the back key: "visited MiniGame3-2 for 20.0 s", a success.
#pragma once

#include <cstdio>
#include <string>

#include "AppSession.h"
#include "BotPilot.h"

namespace farm {

struct TourPlan {
    int laps = 1;  // times round every game; more than one lap reaches the advert timer
    // With a value, one frame that long in the middle of each game: a tablet put to sleep
    // mid-game and woken later.
    double stallSeconds = 0;
    double stallAfter = 8;  // seconds into the game
    // A palm resting on the tablet: a finger held all along near the middle of the top edge,
    // where nothing is touchable. The bots must win all the same.
    bool restingFinger = false;
};

class TourRunner {
public:
    // A game not won in this much simulated time has failed; so has a title or menu that does not move on.
    static constexpr double kGameSeconds = 300, kShellSeconds = 60;

    TourRunner(AppSession& session, std::FILE* out, TourPlan plan = {});
    // Returns the exit code: 0 only if every scene played was won.
    int Run();

private:
    void Step();
    void EnteredScene();
    void CheckTimeLimit();
    void WatchForFailedAdvert();
    void CheckVisitOver();
    void Report(const std::string& line);
    bool InGame() const;

    AppSession& session_;
    std::FILE* out_;
    BotPilot pilot_;
    size_t visit_ = 0;
    std::string scene_;
    double enteredAt_ = 0;
    bool gaveUp_ = false;   // the tour pressed back on this scene
    bool stalled_ = false;  // this visit had its long frame
    bool visited_ = false;  // a stage without a win, played its seconds and left by the back key
    // The game was won but its advert could not be shown: the child stays on the finished game
    // and leaves by the back key, which then counts as the game's own way out.
    bool advertFailed_ = false;
    size_t eventsSeen_ = 0;
    TourPlan plan_;
    bool done_ = false;
    int played_ = 0, won_ = 0;
};

}  // namespace farm
