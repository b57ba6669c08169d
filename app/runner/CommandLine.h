// CommandLine: the options of build/farm (farm --help prints them).
//
//   farm [--fullscreen] [--size WxH] [--ads local]                    the game in a window
//   farm --version | --help | -h
//   farm --headless [--scene NAME] [--seed N] [--fps 60] [--seconds S] [--autoplay] [--trace]
//        [--ads local|none|fail-init|fail-load|fail-show] [--size WxH]
//   farm --headless --screenshot FILE [--at S] [--scene NAME] [--autoplay] [--size WxH]
//   farm --headless --tour [--laps N] [--stall SECONDS] [--fps N] [--trace] [--ads ...]
//   farm --headless --follow-hints [--scene NAME] [--seed N]        a player who only copies the hints
//   farm --headless --tour --follow-hints                          the bots and that player, side by side
//   farm --headless --monkey SECONDS [--seed N] [--fps N]           random play over every scene
//   farm --headless --bench [--seconds S]                          frame and build times per scene
// Settings, with either: [--game-id 7DIGITS] [--ad-unit UNIT] [--social-handle HANDLE] [--no-music]
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AppSettings.h"

namespace farm {

// The longest time any option may ask for: a day, simulated or waited.
constexpr double kLongestRunSeconds = 86400;

// The name the app goes by: the window's title and the desktop menu's entry.
inline constexpr const char* kAppName = "Farm Mini-Games";

struct RunnerOptions {
    bool help = false;     // --help or -h: the usage, and nothing else
    bool version = false;  // --version: the version, and nothing else
    bool headless = false;
    bool fullscreen = false;
    std::string scene;
    uint64_t seed = 1;
    int fps = 60;
    std::optional<double> seconds;
    bool autoplay = false;
    bool tour = false;
    bool trace = false;
    // The advert service; "" for the run's own: none in the window (no advertising network is
    // linked to it), the stand-in card in the headless runner, whose tests and traces meet it.
    std::string ads;
    // Where the grown-ups' settings are kept; "" keeps them in memory for the run (headless).
    std::string settingsFile;
    std::string screenshot;
    double screenshotAt = 0;
    int width = 1280, height = 720;
    std::optional<double> monkeySeconds;  // per scene
    bool bench = false;
    int laps = 1;                // --tour: times round every game
    double stallSeconds = 0;     // --tour: one frame this long in the middle of each game
    bool restingFinger = false;  // --tour: a palm on the top edge all along, down first (the lowest id)
    bool followHints = false;    // the games played by copying their hints (HintFollower)
    bool music = true;           // --no-music: the game starts with its music off
    AppSettings settings;

    std::string Adverts() const { return !ads.empty() ? ads : headless ? "local" : "none"; }
};

struct ParsedCommandLine {
    std::optional<RunnerOptions> options;  // none: the error says why, in one line
    std::string error;
};

// Refuses numbers that are not finite or out of range, and options that the run asked for
// would not read (a window given --monkey, a tour given --screenshot).
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
// The longest side a window or a screenshot may ask for: an 8K screen's, and the largest
// texture an atlas page may be; a 16384-pixel square would be gigabytes before its first frame.
// The GL driver's own limit, smaller on some, is checked once its context is made.
constexpr int kLargestScreenSide = 8192;

// A window's size, "WIDTHxHEIGHT", each side 1 to kLargestScreenSide pixels (--size).
bool ParseSize(const std::string& text, int& w, int& h);
const char* Usage();
// "farm-minigames VERSION" and a line on what it is.
std::string VersionText();

}  // namespace farm
