#include "TourRunner.h"

#include <algorithm>
#include <chrono>

#include "MenuScene.h"

namespace farm {

namespace {
constexpr int kFirstGameIndex = 2;
// The palm came down first: it holds the lowest touch id, below the bots' finger.
constexpr int kRestingFinger = Finger::kFirstTouch;
static_assert(kRestingFinger < Finger::kBotTouch);

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", s);
    return text;
}
}  // namespace

namespace {
// Repeats the whole list in order: games A, B with 2 laps give A, B, A, B.
std::vector<std::string> Laps(std::vector<std::string> games, int laps) {
    std::vector<std::string> plan;
    for (int i = 0; i < laps; ++i) plan.insert(plan.end(), games.begin(), games.end());
    return plan;
}
}  // namespace

// _pilot is declared before _plan and so is initialised first; its arguments must read the
// parameter plan, not the member. A named scene gives the pilot an empty list, and laps below 1
// count as 1.
TourRunner::TourRunner(AppSession& session, std::FILE* out, TourPlan plan)
    : _session(session),
      _out(out),
      _pilot(plan.scene.empty() ? Laps(MenuGames(session.engine().sceneList()), std::max(plan.laps, 1))
                                : std::vector<std::string>{},
             false, plan.followHints),
      _plan(plan) {}

bool TourRunner::InGame() const {
    return _session.engine().activeScene().buildIndex() >= kFirstGameIndex;
}

void TourRunner::Report(const std::string& line) {
    std::fprintf(_out, "%s\n", line.c_str());
    std::fflush(_out);
}

const SceneEntry* TourRunner::Entry() const {
    const int index = _session.engine().sceneList().IndexOf(_scene);
    return index >= 0 ? &_session.engine().sceneList().at(index) : nullptr;
}

// Reads _scene, _enteredAt and _progress, so it must run before EnteredScene resets them. Every
// outcome but Failed adds to _won.
void TourRunner::Settle(TourResult::Outcome outcome, const std::string& line) {
    ++_played;
    if (outcome != TourResult::Outcome::Failed) ++_won;
    _results.push_back({_scene, outcome, _session.engine().time() - _enteredAt, _progress});
    const SceneEntry* entry = Entry();
    if (_plan.followHints && entry && !entry->progressSign.empty())
        Report(line + " (" + std::to_string(_progress) + " x " + entry->progressSign + ")");
    else
        Report(line);
}

// Gives 0 for a scene without a visit time, which CheckVisitOver takes as "no visit to end". A 20
// s visit becomes 60 s for the follower.
double TourRunner::VisitSeconds() const {
    const SceneEntry* entry = Entry();
    const double seconds = entry ? entry->visitSeconds : 0;
    return _plan.followHints ? seconds * kFollowerVisits : seconds;
}

// Splits the sign at its first space: "sfx catch" matches events of kind "sfx" whose text starts
// with "catch". A sign without a space matches nothing.
void TourRunner::CountProgress(const LoggedEvent& e) {
    const SceneEntry* entry = Entry();
    if (!entry || entry->progressSign.empty()) return;
    const std::string& sign = entry->progressSign;
    const size_t space = sign.find(' ');
    if (e.kind == sign.substr(0, space) && space != std::string::npos &&
        e.text.rfind(sign.substr(space + 1), 0) == 0)
        ++_progress;
}

// The follower is not asked to win a game of quick reactions, only to make it go on.
bool TourRunner::CheckQuickGameOver() {
    Engine& engine = _session.engine();
    const SceneEntry* entry = Entry();
    if (!_plan.followHints || _visited || _gaveUp || !InGame() || engine.activeScene().name() != _scene ||
        !entry || entry->progressSign.empty() || entry->visitSeconds > 0 ||
        engine.time() - _enteredAt < kQuickSeconds)
        return false;
    // Set before the back key takes effect, so that EnteredScene does not settle the same scene
    // again as won.
    _visited = true;
    if (_progress > 0)
        Settle(TourResult::Outcome::WentOn,
               "went on in " + _scene + " for " + Seconds(engine.time() - _enteredAt) + " s");
    else
        Settle(TourResult::Outcome::Failed,
               "FAILED " + _scene + ": it did not go on in " + Seconds(kQuickSeconds) + " s");
    engine.input().PushKeyDown(Key::Back);
    engine.input().PushKeyUp(Key::Back);
    return true;
}

// Runs when the pilot's visit number changes, before the new scene's next frame. The old scene is
// settled first, while its name, start time and progress are still in place; only then are they
// replaced.
void TourRunner::EnteredScene() {
    Engine& engine = _session.engine();
    // Leaving a game by its own way out (its win) counts as won; leaving by the tour's back key does not.
    if (!_scene.empty() && engine.sceneList().IndexOf(_scene) >= kFirstGameIndex && !_gaveUp && !_visited) {
        Settle(TourResult::Outcome::Won,
               "won " + _scene + " in " + Seconds(engine.time() - _enteredAt) + " s" +
                   (_advertFailed ? " (its advert failed; on to the menu all the same)" : ""));
    }
    _progress = 0;
    _advertFailed = false;
    _scene = engine.activeScene().name();
    _enteredAt = engine.time();
    _gaveUp = false;
    _stalled = false;
    _visited = false;
    // Tested after the settling above, so the last game is in the results before the tour ends.
    if (_pilot.planPlayedOut()) _done = true;
}

void TourRunner::CheckVisitOver() {
    Engine& engine = _session.engine();
    if (_visited || _gaveUp || !InGame() || engine.activeScene().name() != _scene) return;
    const double seconds = VisitSeconds();
    // The 1e-9 absorbs rounding in the summed frame times, which could otherwise make a visit last
    // one frame more. A time above 0 also means that Entry() found the scene, which the unchecked
    // Entry()-> below relies on.
    if (seconds <= 0 || engine.time() - _enteredAt < seconds - 1e-9) return;
    _visited = true;
    // The follower's visit counts if the stage went on; the bots' visit always does.
    const bool wentOn = !_plan.followHints || _progress > 0 || Entry()->progressSign.empty();
    const std::string line = wentOn
                                 ? "visited " + _scene + " for " + Seconds(engine.time() - _enteredAt) + " s"
                                 : "FAILED " + _scene + ": it did not go on in " + Seconds(seconds) + " s";
    Settle(wentOn ? TourResult::Outcome::Visited : TourResult::Outcome::Failed, line);
    engine.input().PushKeyDown(Key::Back);
    engine.input().PushKeyUp(Key::Back);
}

// Works in two steps, both measured from entry: a game still unsettled at 300 s fails and gets the
// back key, and if it is still active after 360 s the tour ends. A title or menu that fails at 60
// s ends the tour at once.
void TourRunner::CheckTimeLimit() {
    Engine& engine = _session.engine();
    // The scene timed has just been left: its visit is settled when the next one is entered.
    if (engine.activeScene().name() != _scene) return;
    const double limit = InGame() ? kGameSeconds : kShellSeconds;
    if (_gaveUp || _visited) {
        // The back key did not lead out either: nothing more the tour can do.
        if (engine.time() - _enteredAt > limit + kShellSeconds) _done = true;
        return;
    }
    if (engine.time() - _enteredAt < limit) return;
    const Bot* bot = _pilot.sceneBot();
    // The bot's own account of what went wrong is preferred to the bare time limit.
    const std::string why =
        bot && !bot->Trouble().empty() ? bot->Trouble() : "not won within " + Seconds(limit) + " s";
    Settle(TourResult::Outcome::Failed, "FAILED " + _scene + ": " + why);
    _gaveUp = true;
    if (!InGame()) {
        _done = true;
        return;
    }
    // On to the next game, as a child would leave one it cannot finish.
    engine.input().PushKeyDown(Key::Back);
    engine.input().PushKeyUp(Key::Back);
}

void TourRunner::WatchForFailedAdvert() {
    Engine& engine = _session.engine();
    for (const LoggedEvent& e : engine.events().Since(_eventsSeen)) {
        if (InGame() && e.kind == "ad" && e.text.rfind("show-failed", 0) == 0) _advertFailed = true;
        if (InGame() && engine.activeScene().name() == _scene) CountProgress(e);
    }
    // Moves the mark past the events just read, so that none is counted twice.
    _eventsSeen = engine.events().Mark();
}

// One frame of the simulated display. The bots act before every tick, and the tour watches the
// game after every tick, so that what they see and do is the same at any display rate.
void TourRunner::Step() {
    Engine& engine = _session.engine();
    double elapsed = _session.frameSeconds();
    if (_plan.stallSeconds > 0 && !_stalled && InGame() && engine.time() - _enteredAt >= _plan.stallAfter) {
        _stalled = true;
        elapsed = _plan.stallSeconds;
    }
    for (int ticks = engine.TicksFor(elapsed); ticks > 0 && !_done; --ticks) {
        _pilot.Act(engine);
        if (_pilot.visit() != _visit) {
            _visit = _pilot.visit();
            EnteredScene();
            if (_done) break;
        }
        engine.Tick();
        WatchForFailedAdvert();
        CheckVisitOver();
        if (!CheckQuickGameOver()) CheckTimeLimit();
        if (engine.QuitRequested()) _done = true;
    }
    engine.Render();
}

int TourRunner::Run() {
    const auto wallStart = std::chrono::steady_clock::now();
    _session.Start(_plan.scene);
    if (_plan.restingFinger) {
        Engine& engine = _session.engine();
        engine.input().PushPointerDown(kRestingFinger, {engine.screenWidth() / 2.0f, 3.0f});
    }
    while (!_done) Step();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double simulated = _session.engine().time();
    char line[160];
    std::snprintf(line, sizeof line,
                  "tour: %d/%d games won, %.1f s simulated in %.1f s wall (%.0f x real time)", _won, _played,
                  simulated, wall, wall > 0 ? simulated / wall : 0.0);
    Report(line);
    // Visited and WentOn are in _won too, so a single Failed outcome is what makes the exit code
    // 1.
    return _won == _played ? 0 : 1;
}

}  // namespace farm
