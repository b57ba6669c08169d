#include "FollowTour.h"

#include <cstdio>
#include <map>

#include "AppSession.h"
#include "TourRunner.h"

namespace farm {

namespace {
using Outcome = TourResult::Outcome;

std::vector<TourResult> Play(const RunnerOptions& options, bool followHints, const char* heading) {
    AppSession session(options);
    if (heading) std::printf("%s\n", heading);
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
    if (r->progress > 0) column += " (" + std::to_string(r->progress) + " signs)";
    return column;
}

// Whether the follower did what is asked of it in this game.
bool Passed(const TourResult& follower, const TourResult* bot, bool quick) {
    if (follower.outcome == Outcome::Failed) return false;
    if (quick) return follower.progress > 0 || follower.outcome == Outcome::Won;
    if (follower.outcome != Outcome::Won) return follower.outcome == Outcome::Visited;
    return !bot || bot->outcome != Outcome::Won || follower.seconds <= kTimesTheBots * bot->seconds;
}
}  // namespace

int RunFollowTour(const RunnerOptions& options) {
    std::vector<TourResult> bots;
    if (options.tour) bots = Play(options, false, "bots:");
    const std::vector<TourResult> followed = Play(options, true, options.tour ? "hint follower:" : nullptr);

    std::map<std::string, const TourResult*> botOf;
    for (const TourResult& r : bots) botOf.emplace(r.scene, &r);
    AppSession lookup(options);
    const SceneList& scenes = lookup.engine().sceneList();
    bool allPassed = !followed.empty();
    if (options.tour) std::printf("%-16s %-30s %-30s\n", "game", "bot", "hint follower");
    for (const TourResult& r : followed) {
        const TourResult* bot = botOf.count(r.scene) ? botOf[r.scene] : nullptr;
        const int index = scenes.IndexOf(r.scene);
        const bool quick = index >= 0 && !scenes.at(index).progressSign.empty();
        const bool passed = Passed(r, bot, quick);
        allPassed = allPassed && passed;
        if (options.tour)
            std::printf("%-16s %-30s %-30s%s\n", r.scene.c_str(), Column(bot).c_str(), Column(&r).c_str(),
                        passed ? "" : "  <- not good enough");
    }
    bool botsWon = true;
    for (const TourResult& r : bots) botsWon = botsWon && r.outcome != Outcome::Failed;
    std::printf("hint follower: %s\n", allPassed ? "every game followed" : "some games not followed");
    std::fflush(stdout);
    return allPassed && botsWon ? 0 : 1;
}

}  // namespace farm
