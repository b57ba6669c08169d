// CommandLine: the options of build/farm.
//
//   farm [--fullscreen] [--size WxH]                                  the game in a window
//   farm --headless [--scene NAME] [--seed N] [--fps 60] [--seconds S] [--autoplay] [--tour]
//        [--trace] [--ads local|fail-init|fail-load|fail-show] [--screenshot FILE --at S] [--size WxH]
//   farm --headless --follow-hints [--scene NAME] [--seed N]        a player who only copies the hints
//   farm --headless --tour --follow-hints                          the bots and that player, side by side
//   farm --headless --monkey SECONDS [--seed N]                    random play over every scene
//   farm --headless --bench [--seconds S]                          frame and build times per scene
// Settings, with either: [--game-id 7DIGITS] [--ad-unit UNIT] [--social-handle HANDLE]
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AppSettings.h"

namespace farm {

struct RunnerOptions {
    bool headless = false;
    bool fullscreen = false;
    std::string scene;
    uint64_t seed = 1;
    int fps = 60;
    std::optional<double> seconds;
    bool autoplay = false;
    bool tour = false;
    bool trace = false;
    std::string ads = "local";
    std::string screenshot;
    double screenshotAt = 0;
    int width = 1280, height = 720;
    std::optional<double> monkeySeconds;  // per scene
    bool bench = false;
    int laps = 1;                // --tour: times round every game
    double stallSeconds = 0;     // --tour: one frame this long in the middle of each game
    bool restingFinger = false;  // --tour: a second finger held near the top edge all along
    bool followHints = false;    // the games played by copying their hints (HintFollower)
    AppSettings settings;
};

struct ParsedCommandLine {
    std::optional<RunnerOptions> options;  // none: the error says why
    std::string error;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

}  // namespace farm
