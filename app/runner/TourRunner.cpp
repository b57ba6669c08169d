#include "TourRunner.h"

#include <algorithm>
#include <chrono>

#include "MenuScene.h"

namespace farm {

namespace {
constexpr int kFirstGameIndex = 2;
constexpr int kRestingFinger = 9;  // the bots use the fingers below

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", s);
    return text;
}
}  // namespace

namespace {
std::vector<std::string> Laps(std::vector<std::string> games, int laps) {
    std::vector<std::string> plan;
    for (int i = 0; i < laps; ++i) plan.insert(plan.end(), games.begin(), games.end());
    return plan;
}
}  // namespace

TourRunner::TourRunner(AppSession& session, std::FILE* out, TourPlan plan)
    : session_(session),
      out_(out),
      pilot_(plan.scene.empty() ? Laps(MenuGames(session.engine().sceneList()), std::max(plan.laps, 1))
                                : std::vector<std::string>{},
             false, plan.followHints),
      plan_(plan) {}

bool TourRunner::InGame() const {
    return session_.engine().activeScene().buildIndex() >= kFirstGameIndex;
}

void TourRunner::Report(const std::string& line) {
    std::fprintf(out_, "%s\n", line.c_str());
    std::fflush(out_);
}

const SceneEntry* TourRunner::Entry() const {
    const int index = session_.engine().sceneList().IndexOf(scene_);
    return index >= 0 ? &session_.engine().sceneList().at(index) : nullptr;
}

void TourRunner::Settle(TourResult::Outcome outcome, const std::string& line) {
    ++played_;
    if (outcome != TourResult::Outcome::Failed) ++won_;
    results_.push_back({scene_, outcome, session_.engine().time() - enteredAt_, progress_});
    const SceneEntry* entry = Entry();
    if (plan_.followHints && entry && !entry->progressSign.empty())
        Report(line + " (" + std::to_string(progress_) + " x " + entry->progressSign + ")");
    else
        Report(line);
}

double TourRunner::VisitSeconds() const {
    const SceneEntry* entry = Entry();
    const double seconds = entry ? entry->visitSeconds : 0;
    return plan_.followHints ? seconds * kFollowerVisits : seconds;
}

void TourRunner::CountProgress(const LoggedEvent& e) {
    const SceneEntry* entry = Entry();
    if (!entry || entry->progressSign.empty()) return;
    const std::string& sign = entry->progressSign;
    const size_t space = sign.find(' ');
    if (e.kind == sign.substr(0, space) && space != std::string::npos &&
        e.text.rfind(sign.substr(space + 1), 0) == 0)
        ++progress_;
}

// The follower is not asked to win a game of quick reactions, only to make it go on.
bool TourRunner::CheckQuickGameOver() {
    Engine& engine = session_.engine();
    const SceneEntry* entry = Entry();
    if (!plan_.followHints || visited_ || gaveUp_ || !InGame() || engine.activeScene().name() != scene_ ||
        !entry || entry->progressSign.empty() || entry->visitSeconds > 0 ||
        engine.time() - enteredAt_ < kQuickSeconds)
        return false;
    visited_ = true;
    if (progress_ > 0)
        Settle(TourResult::Outcome::WentOn,
               "went on in " + scene_ + " for " + Seconds(engine.time() - enteredAt_) + " s");
    else
        Settle(TourResult::Outcome::Failed,
               "FAILED " + scene_ + ": it did not go on in " + Seconds(kQuickSeconds) + " s");
    engine.input().PushKeyDown(Key::Back);
    engine.input().PushKeyUp(Key::Back);
    return true;
}

void TourRunner::EnteredScene() {
    Engine& engine = session_.engine();
    // Leaving a game by its own way out (its win) counts as won; leaving by the tour's back key does not.
    if (!scene_.empty() && engine.sceneList().IndexOf(scene_) >= kFirstGameIndex && !gaveUp_ && !visited_) {
        Settle(TourResult::Outcome::Won,
               "won " + scene_ + " in " + Seconds(engine.time() - enteredAt_) + " s" +
                   (advertFailed_ ? " (its advert failed; on to the menu all the same)" : ""));
    }
    progress_ = 0;
    advertFailed_ = false;
    scene_ = engine.activeScene().name();
    enteredAt_ = engine.time();
    gaveUp_ = false;
    stalled_ = false;
    visited_ = false;
    if (pilot_.planPlayedOut()) done_ = true;
}

void TourRunner::CheckVisitOver() {
    Engine& engine = session_.engine();
    if (visited_ || gaveUp_ || !InGame() || engine.activeScene().name() != scene_) return;
    const double seconds = VisitSeconds();
    if (seconds <= 0 || engine.time() - enteredAt_ < seconds - 1e-9) return;
    visited_ = true;
    // The follower's visit counts if the stage went on; the bots' visit always does.
    const bool wentOn = !plan_.followHints || progress_ > 0 || Entry()->progressSign.empty();
    const std::string line = wentOn
                                 ? "visited " + scene_ + " for " + Seconds(engine.time() - enteredAt_) + " s"
                                 : "FAILED " + scene_ + ": it did not go on in " + Seconds(seconds) + " s";
    Settle(wentOn ? TourResult::Outcome::Visited : TourResult::Outcome::Failed, line);
    engine.input().PushKeyDown(Key::Back);
    engine.input().PushKeyUp(Key::Back);
}

void TourRunner::CheckTimeLimit() {
    Engine& engine = session_.engine();
    // The scene timed has just been left: its visit is settled when the next one is entered.
    if (engine.activeScene().name() != scene_) return;
    const double limit = InGame() ? kGameSeconds : kShellSeconds;
    if (gaveUp_ || visited_) {
        // The back key did not lead out either: nothing more the tour can do.
        if (engine.time() - enteredAt_ > limit + kShellSeconds) done_ = true;
        return;
    }
    if (engine.time() - enteredAt_ < limit) return;
    const Bot* bot = pilot_.sceneBot();
    const std::string why =
        bot && !bot->Trouble().empty() ? bot->Trouble() : "not won within " + Seconds(limit) + " s";
    Settle(TourResult::Outcome::Failed, "FAILED " + scene_ + ": " + why);
    gaveUp_ = true;
    if (!InGame()) {
        done_ = true;
        return;
    }
    // On to the next game, as a child would leave one it cannot finish.
    engine.input().PushKeyDown(Key::Back);
    engine.input().PushKeyUp(Key::Back);
}

void TourRunner::WatchForFailedAdvert() {
    Engine& engine = session_.engine();
    for (const LoggedEvent& e : engine.events().Since(eventsSeen_)) {
        if (InGame() && e.kind == "ad" && e.text.rfind("show-failed", 0) == 0) advertFailed_ = true;
        if (InGame() && engine.activeScene().name() == scene_) CountProgress(e);
    }
    eventsSeen_ = engine.events().Mark();
}

void TourRunner::Step() {
    Engine& engine = session_.engine();
    pilot_.Act(engine);
    if (pilot_.visit() != visit_) {
        visit_ = pilot_.visit();
        EnteredScene();
        if (done_) return;
    }
    if (plan_.stallSeconds > 0 && !stalled_ && InGame() && engine.time() - enteredAt_ >= plan_.stallAfter) {
        stalled_ = true;
        engine.Frame(plan_.stallSeconds);
    } else {
        session_.Frame();
    }
    WatchForFailedAdvert();
    CheckVisitOver();
    if (!CheckQuickGameOver()) CheckTimeLimit();
    if (engine.QuitRequested()) done_ = true;
}

int TourRunner::Run() {
    const auto wallStart = std::chrono::steady_clock::now();
    session_.Start(plan_.scene);
    if (plan_.restingFinger) {
        Engine& engine = session_.engine();
        engine.input().PushPointerDown(kRestingFinger, {engine.screenWidth() / 2.0f, 3.0f});
    }
    while (!done_) Step();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double simulated = session_.engine().time();
    char line[160];
    std::snprintf(line, sizeof line,
                  "tour: %d/%d games won, %.1f s simulated in %.1f s wall (%.0f x real time)", won_, played_,
                  simulated, wall, wall > 0 ? simulated / wall : 0.0);
    Report(line);
    return won_ == played_ ? 0 : 1;
}

}  // namespace farm
