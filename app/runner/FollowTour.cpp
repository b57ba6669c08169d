/*
 * Plays the games through the app and judges how well the hint follower did. RunFollowTour refuses
 * a scene it cannot play, then has Play run one tour with the bots if --tour is set and one with
 * the follower. The results are matched by scene name, judged by Followed and printed through
 * Column. The exit code is 0 only when every game was followed and no bot failed, and 2 for a
 * refused scene.
 */
#include "FollowTour.h"

#include <cstdio>
#include <map>

#include "AppSession.h"
#include "SceneCatalog.h"
#include "TourRunner.h"

namespace farm {

namespace {
using Outcome = TourResult::Outcome;
constexpr int kFirstGame = 2;  // after the title and the menu

// Each call has a session of its own, which ends with the call; the results are returned by value
// and outlive it.
std::vector<TourResult> Play(const RunnerOptions& options, bool followHints, const char* heading) {
    AppSession session(options);
    if (heading) std::printf("%s\n", heading);
    // Only the follower's run is narrowed to the scene asked for; the bots' plan gets an empty
    // one.
    TourPlan plan{.followHints = followHints, .scene = followHints ? options.scene : std::string{}};
    TourRunner tour(session, stdout, plan);
    tour.Run();
    return tour.results();
}

std::string Column(const TourResult* r) {
    if (!r) return "-";
    char text[96];
    switch (r->outcome) {
        case Outcome::Won:
            std::snprintf(text, sizeof text, "won in %.1f s", r->seconds);
            break;
        case Outcome::Visited:
            std::snprintf(text, sizeof text, "visited %.1f s", r->seconds);
            break;
        case Outcome::WentOn:
            std::snprintf(text, sizeof text, "went on for %.1f s", r->seconds);
            break;
        case Outcome::Failed:
            std::snprintf(text, sizeof text, "FAILED after %.1f s", r->seconds);
            break;
    }
    std::string column = text;
    // Signs are added only when there are some: a win in 12.34 s with 3 signs reads "won in 12.3 s
    // (3 signs)".
    if (r->progress > 0) column += " (" + std::to_string(r->progress) + " signs)";
    return column;
}

// The follower followed a game when it won it, or (a game of quick reactions, a stage without a
// win) made it go on.
bool Followed(const TourResult& follower, bool quick) {
    switch (follower.outcome) {
        case Outcome::Won:
            return true;
        case Outcome::Visited:
        case Outcome::WentOn:
            // Without quick reactions, going on is enough; a quick game also has to show at least
            // one sign of progress.
            return !quick || follower.progress > 0;
        case Outcome::Failed:
            return false;
    }
    return false;
}
}  // namespace

int RunFollowTour(const RunnerOptions& options) {
    const SceneList scenes = MakeSceneCatalog();
    // An unknown name has a negative index, so it is refused here along with the title (0) and the
    // menu (1).
    if (!options.scene.empty() && scenes.IndexOf(options.scene) < kFirstGame) {
        std::fprintf(stderr, "farm: --follow-hints plays games; %s has no hint to follow\n",
                     options.scene.c_str());
        return 2;
    }
    std::vector<TourResult> bots;
    if (options.tour) bots = Play(options, false, "bots:");
    const std::vector<TourResult> followed = Play(options, true, options.tour ? "hint follower:" : nullptr);

    // The pointers lead into bots, which must not change while this map is in use.
    std::map<std::string, const TourResult*> botOf;
    for (const TourResult& r : bots) botOf.emplace(r.scene, &r);
    int followedCount = 0, timed = 0, withinTimes = 0;
    if (options.tour) std::printf("%-16s %-30s %-30s %s\n", "game", "bot", "hint follower", "x bot");
    for (const TourResult& r : followed) {
        // Without --tour the map is empty, so bot is null, no ratio is worked out and the verdict
        // rests on Followed alone.
        const TourResult* bot = botOf.count(r.scene) ? botOf[r.scene] : nullptr;
        const int index = scenes.IndexOf(r.scene);
        const bool quick = index >= 0 && !scenes.at(index).progressSign.empty();
        followedCount += Followed(r, quick) ? 1 : 0;
        // A game won without quick reactions is asked to be won within three times the bot's time.
        std::string ratio;
        // Both must have won, and the bot in more than zero time, for the division to mean
        // anything. A bot's 10 s and a follower's 25 s give 2.5, within the aim; 31 s give 3.1,
        // marked as over. The ratio is only reported and does not touch the exit code.
        if (!quick && r.outcome == Outcome::Won && bot && bot->outcome == Outcome::Won && bot->seconds > 0) {
            const double times = r.seconds / bot->seconds;
            ++timed;
            withinTimes += times <= kTimesTheBots ? 1 : 0;
            char text[48];
            std::snprintf(text, sizeof text, "%.1f%s", times, times <= kTimesTheBots ? "" : "  (over 3)");
            ratio = text;
        }
        if (options.tour)
            std::printf("%-16s %-30s %-30s %s%s\n", r.scene.c_str(), Column(bot).c_str(), Column(&r).c_str(),
                        ratio.c_str(), Followed(r, quick) ? "" : "  <- not followed");
    }
    // An empty run would match 0 with 0, so it is ruled out first and counts as a failure.
    const bool allFollowed = !followed.empty() && followedCount == static_cast<int>(followed.size());
    bool botsWon = true;
    for (const TourResult& r : bots) botsWon = botsWon && r.outcome != Outcome::Failed;
    std::printf("hint follower: %d/%zu games followed", followedCount, followed.size());
    if (timed > 0) std::printf(", %d/%d won within %.0f x the bot's time", withinTimes, timed, kTimesTheBots);
    std::printf("\n");
    std::fflush(stdout);
    return allFollowed && botsWon ? 0 : 1;
}

}  // namespace farm
