// TourRunner: --tour. From the title, through the menu, every game of the build list is played
// by its bot to its win, with its later stages, and back to "Menu". It prints one line per scene
// played ("won MiniGame9 in 24.3 s" or "FAILED MiniGame9: why") and a closing line, and
// succeeds only if every one was won. A stage without a win (SceneEntry::visitSeconds) is
// played for its seconds and left by the back key: "visited MiniGame3-2 for 20.0 s", a success.
//
// With TourPlan::followHints every game is played by a HintFollower, who only copies the
// hints, and is given more time: three times a stage's visit, and kQuickSeconds in a game of
// quick reactions (SceneEntry::progressSign), which it need not win: the game is left by the
// back key then, and it is enough that the game went on ("went on in CatchTheFruit: 6 x sfx
// catch in 120.0 s").
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "AppSession.h"
#include "BotPilot.h"

namespace farm {

struct TourPlan {
    int laps = 1;  // times round every game; more than one lap reaches the advert timer
    // With a value, one display frame that long in the middle of each game: a tablet put to
    // sleep mid-game and woken later.
    double stallSeconds = 0;
    double stallAfter = 8;  // seconds into the game
    // A palm resting on the tablet: a finger held all along near the middle of the top edge,
    // where nothing is touchable, down before any other and so with the lowest touch id. The
    // bots must win all the same.
    bool restingFinger = false;
    // The hint follower plays instead of the bots.
    bool followHints = false;
    // With a name, straight to that scene (and its later stages) instead of the whole list.
    std::string scene;
};

// What became of one scene of the tour.
struct TourResult {
    enum class Outcome { Won, Visited, WentOn, Failed };
    std::string scene;
    Outcome outcome = Outcome::Failed;
    double seconds = 0;
    int progress = 0;  // the scene's progress sign, as often as it was seen
};

class TourRunner {
public:
    // A game not won in this much simulated time has failed; so has a title or menu that does not move on.
    static constexpr double kGameSeconds = 300, kShellSeconds = 60;
    // The hint follower's time in a game of quick reactions, and its visits as a multiple of
    // the bots'.
    static constexpr double kQuickSeconds = 120, kFollowerVisits = 3;

    TourRunner(AppSession& session, std::FILE* out, TourPlan plan = {});
    // Returns the exit code: 0 only if every scene played was won.
    int Run();
    const std::vector<TourResult>& results() const { return _results; }

private:
    void Step();
    void EnteredScene();
    void CheckTimeLimit();
    void WatchForFailedAdvert();
    void CheckVisitOver();
    void Report(const std::string& line);
    void Settle(TourResult::Outcome outcome, const std::string& line);
    void CountProgress(const LoggedEvent& e);
    bool CheckQuickGameOver();
    double VisitSeconds() const;
    const SceneEntry* Entry() const;
    bool InGame() const;

    AppSession& _session;
    std::FILE* _out;
    BotPilot _pilot;
    size_t _visit = 0;
    std::string _scene;
    double _enteredAt = 0;
    bool _gaveUp = false;   // the tour pressed back on this scene
    bool _stalled = false;  // this visit had its long frame
    bool _visited = false;  // a stage without a win, played its seconds and left by the back key
    // The game was won but its advert could not be shown: the child stays on the finished game
    // and leaves by the back key, which then counts as the game's own way out.
    bool _advertFailed = false;
    size_t _eventsSeen = 0;
    TourPlan _plan;
    bool _done = false;
    int _played = 0, _won = 0;
    int _progress = 0;
    std::vector<TourResult> _results;
};

}  // namespace farm
