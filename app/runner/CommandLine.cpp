/*
 * Turns the program's arguments into RunnerOptions, or into a one-line reason for refusing them.
 * ParseCommandLine walks the words once, checks each value as it takes it and collects the option
 * names in a set. Help or version then ends the parse; otherwise run lengths are compared with one
 * frame, and CheckCombination matches the collected names against the table for the kind of run
 * asked for. An option that a run starts to read must be added to its table, or that run refuses
 * it.
 */
#include "CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

namespace farm {

namespace {
// The whole text must be the number: "12x", "+5", " 5" and "" fail, as does a value too large for
// T. On "12x" `out` already holds 12 when this returns false, so callers must test the result
// before using it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A finite number of seconds in [least, most]: "nan", "inf" and 1e308 parse as doubles, and would
// make a run that never ends or ends before its first frame.
bool ParseSeconds(const std::string& text, double least, double most, bool leastIncluded, double& out) {
    double s = 0;
    // NaN is false in each comparison here, so only isfinite stops it. With `leastIncluded` false
    // the lower bound itself fails: 0 is refused for --seconds and accepted for --at.
    if (!ParseNumber(text, s) || !std::isfinite(s) || s > most || s < least || (!leastIncluded && s == least))
        return false;
    out = s;
    return true;
}

// "--tour", "-h": an option, never the value of the one before it. "-5" is a (refused) number.
bool LooksLikeOption(const std::string& word) {
    // A lone "-" is too short to be an option and passes as a value. The cast is needed because
    // isalpha is undefined for a negative char.
    return word.size() > 1 && word[0] == '-' &&
           (word[1] == '-' || std::isalpha(static_cast<unsigned char>(word[1])));
}

// What each way of running reads besides the settings; any other option given would be left
// unread, so it is refused.
using Options = std::set<std::string>;
const Options kWindowReads = {"--fullscreen", "--size", "--ads"};
// The headless tables list --headless and the mode's own name too, because `given` holds every
// option on the line.
const Options kTourReads = {"--headless", "--tour",  "--seed", "--fps",      "--trace",         "--ads",
                            "--laps",     "--stall", "--size", "--autoplay", "--resting-finger"};
const Options kMonkeyReads = {"--headless", "--monkey", "--seed", "--fps", "--ads", "--size"};
const Options kBenchReads = {"--headless", "--bench", "--seconds", "--fps", "--seed", "--ads", "--size"};
const Options kScreenshotReads = {"--headless", "--screenshot", "--at",    "--scene", "--seed",
                                  "--fps",      "--autoplay",   "--trace", "--ads",   "--size"};
const Options kHeadlessReads = {"--headless", "--scene", "--seed", "--fps", "--seconds",
                                "--autoplay", "--trace", "--ads",  "--size"};
const Options kFollowReads = {"--headless", "--follow-hints", "--scene", "--seed",
                              "--fps",      "--ads",          "--size"};
const Options kFollowTourReads = {"--headless", "--tour", "--follow-hints", "--seed",
                                  "--fps",      "--ads",  "--size"};
// Unread accepts these in any run, so the tables above leave them out.
const Options kSettings = {"--game-id", "--ad-unit", "--social-handle", "--no-music"};

// The first option given that the run would not read, or "".
std::string Unread(const Options& given, const Options& reads) {
    // A set iterates in sorted order, so the option named is the first alphabetically, not the
    // first typed: for `--tour --at 3` in a window it is --at.
    for (const std::string& option : given)
        if (!reads.count(option) && !kSettings.count(option)) return option;
    return {};
}

// Refuses what a run of these options would silently leave undone; "" when all is read.
std::string CheckCombination(const RunnerOptions& o, const Options& given) {
    if (!o.headless) {
        const std::string unread = Unread(given, kWindowReads);
        return unread.empty()
                   ? ""
                   : unread + " needs --headless (the window reads only --fullscreen, --size, --ads)";
    }
    if (given.count("--fullscreen")) return "--fullscreen is for the window: leave out --headless";
    // Handled apart from the modes below because it may stand alone or go with --tour. Another
    // mode beside it, such as --bench, is in neither table and is refused as unread.
    if (given.count("--follow-hints")) {
        const bool tour = given.count("--tour") > 0;
        const std::string unread = Unread(given, tour ? kFollowTourReads : kFollowReads);
        if (unread == "--scene") return "--tour starts at the title; leave out --scene";
        return unread.empty() ? "" : unread + " is not read by a --follow-hints run; leave it out";
    }
    const char* modes[] = {"--tour", "--monkey", "--bench", "--screenshot"};
    const char* mode = nullptr;
    for (const char* m : modes) {
        // Modes are met in the array's order, not the line's, so `--bench --tour` is reported as
        // "--tour and --bench".
        if (!given.count(m)) continue;
        if (mode) return std::string(mode) + " and " + m + " are two different runs: ask for one";
        mode = m;
    }
    const std::string m = mode ? mode : "";
    const Options& reads = m == "--tour"         ? kTourReads
                           : m == "--monkey"     ? kMonkeyReads
                           : m == "--bench"      ? kBenchReads
                           : m == "--screenshot" ? kScreenshotReads
                                                 : kHeadlessReads;
    const std::string unread = Unread(given, reads);
    if (unread.empty()) return {};
    // With no mode, only these four options can still be unread here. A new option missing from
    // kHeadlessReads needs its own hint, since the last message below puts the mode's name in its
    // text.
    if (m.empty()) {
        if (unread == "--at") return "--at goes with --screenshot FILE";
        if (unread == "--laps" || unread == "--stall" || unread == "--resting-finger")
            return unread + " goes with --tour";
    }
    if (unread == "--scene" && m == "--tour") return "--tour starts at the title; leave out --scene";
    return unread + " is not read by a " + m + " run; leave it out";
}
}  // namespace

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not a whole number. The sides are written before their range is checked, so `w` and `h` may
// have changed even when this returns false.
bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), w) &&
           ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0 && w <= kLargestScreenSide &&
           h <= kLargestScreenSide;
}

// The 86400 here and in the parse errors is typed out, so it has to change together with
// kLongestRunSeconds.
const char* Usage() {
    return "usage: farm [--fullscreen] [--size WxH] [--ads local]   the game in a window\n"
           "       farm --version | --help | -h\n"
           "       farm --headless [--scene NAME] [--seed N] [--fps 60] [--seconds S] [--autoplay]\n"
           "            [--trace] [--ads local|none|fail-init|fail-load|fail-show] [--size WxH]\n"
           "       farm --headless --screenshot FILE [--at S] [--scene NAME] [--autoplay] [--size WxH]\n"
           "       farm --headless --tour [--laps N] [--stall SECONDS] [--resting-finger] [--fps N] "
           "[--trace]\n"
           "            [--ads ...]\n"
           "       farm --headless --follow-hints [--scene NAME] [--seed N] [--fps N]\n"
           "       farm --headless --tour --follow-hints [--seed N] [--fps N]\n"
           "       farm --headless --monkey SECONDS [--seed N] [--fps N]\n"
           "       farm --headless --bench [--seconds S]\n"
           "  settings: [--game-id 7DIGITS] [--ad-unit UNIT] [--social-handle HANDLE] [--no-music]\n"
           "  times are finite seconds, at most 86400 (a day)\n"
           "  the window shows no adverts unless given --ads local (a stand-in card, for demonstrations);\n"
           "  the grown-ups' settings are kept in $XDG_CONFIG_HOME/farm-minigames/settings\n"
           "  (~/.config/farm-minigames/settings); see farm(6)\n";
}

std::string VersionText() {
    return std::string("farm-minigames ") + FARM_VERSION + "\n" + kAppName +
           ": short farm games for young children; nothing to read, nothing collected or sent\n";
}

// Stops at the first bad argument, so an error names one problem. A repeated option keeps its last
// value: `--fps 30 --fps 60` runs at 60.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    RunnerOptions o;
    Options given;
    // An option followed by another where its value should be (--screenshot --tour): refused,
    // rather than taking the option's name for a file, a scene or a number.
    std::string optionForValue;
    // `--screenshot --tour` comes out as "--screenshot needs a file, not the option --tour".
    auto fail = [&](std::string why) {
        if (!optionForValue.empty()) why += ", not the option " + optionForValue;
        return ParsedCommandLine{std::nullopt, std::move(why)};
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word and moves `i` past it, so the loop does not read a value as an
        // option. On false, `out` and `i` are untouched.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            if (LooksLikeOption(args[i + 1])) {
                optionForValue = args[i + 1];
                return false;
            }
            out = args[++i];
            return true;
        };
        // Recorded before the word is known to be an option; an unknown one ends the parse below,
        // so CheckCombination sees known names only.
        given.insert(a);
        std::string v;
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--tour")
            o.tour = true;
        else if (a == "--trace")
            o.trace = true;
        else if (a == "--no-music")
            o.music = false;
        else if (a == "--bench")
            o.bench = true;
        else if (a == "--follow-hints")
            o.followHints = true;
        else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene name");
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return fail("--seed needs a whole number");
        } else if (a == "--fps") {
            // The lower bound also keeps 1.0 / fps, taken below and in AppSession, from dividing
            // by zero.
            if (!value(v) || !ParseNumber(v, o.fps) || o.fps < 1 || o.fps > 1000)
                return fail("--fps needs 1 to 1000");
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v) || !ParseSeconds(v, 0, kLongestRunSeconds, false, s))
                return fail("--seconds needs a number of seconds, more than 0 and at most 86400");
            o.seconds = s;
        } else if (a == "--resting-finger") {
            o.restingFinger = true;
        } else if (a == "--laps") {
            if (!value(v) || !ParseNumber(v, o.laps) || o.laps < 1 || o.laps > 100)
                return fail("--laps needs 1 to 100");
        } else if (a == "--stall") {
            if (!value(v) || !ParseSeconds(v, 0, kLongestRunSeconds, true, o.stallSeconds))
                return fail("--stall needs a number of seconds, 0 to 86400");
        } else if (a == "--monkey") {
            double s = 0;
            if (!value(v) || !ParseSeconds(v, 0, kLongestRunSeconds, false, s))
                return fail("--monkey needs a number of seconds per scene, more than 0 and at most 86400");
            o.monkeySeconds = s;
        } else if (a == "--ads") {
            // A misspelt name must be stopped here, because MakeAdvertService would answer it with
            // the local service.
            if (!value(o.ads) || (o.ads != "local" && o.ads != "none" && o.ads != "fail-init" &&
                                  o.ads != "fail-load" && o.ads != "fail-show"))
                return fail("--ads takes local, none, fail-init, fail-load or fail-show");
        } else if (a == "--game-id") {
            if (!value(o.settings.gameId) || !AppSettings::IsGameId(o.settings.gameId))
                return fail("--game-id needs the seven digits of the game's advertising id");
        } else if (a == "--ad-unit") {
            if (!value(o.settings.adUnit) || !AppSettings::IsAdUnit(o.settings.adUnit))
                return fail("--ad-unit needs a unit name of letters, digits, '_' and '-'");
        } else if (a == "--social-handle") {
            if (!value(o.settings.socialHandle) || !AppSettings::IsPlainHandle(o.settings.socialHandle))
                return fail(
                    "--social-handle needs a plain handle, a name and not a path: up to 30 letters, digits, "
                    "'_' and single dots between them");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file");
        } else if (a == "--at") {
            if (!value(v) || !ParseSeconds(v, 0, kLongestRunSeconds, true, o.screenshotAt))
                return fail("--at needs a time in seconds, 0 to 86400");
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height))
                return fail("--size needs WxH, each side 1 to " + std::to_string(kLargestScreenSide) +
                            " pixels, for example 1280x720");
        } else {
            return fail("unknown option " + a);
        }
    }
    // Help and version skip the length and combination checks, so `--help --tour` prints the usage
    // without asking for --headless. A bad argument anywhere on the line has already been refused.
    if (o.help || o.version) return {o, {}};
    // A run shorter than one frame would end before it began, and report that all went well.
    const double frame = 1.0 / o.fps;
    // Compared after the loop because --fps may follow the length on the line. At 60 fps a frame
    // is about 0.0167 s, so 0.01 is refused; at 100 fps it is exactly one frame and passes.
    if (o.monkeySeconds && *o.monkeySeconds < frame)
        return fail("--monkey needs at least one frame per scene (1/fps s, " + std::to_string(frame) + " s)");
    if (o.seconds && *o.seconds < frame)
        return fail("--seconds needs at least one frame (1/fps s, " + std::to_string(frame) + " s)");
    if (std::string why = CheckCombination(o, given); !why.empty()) return fail(why);
    return {o, {}};
}

}  // namespace farm
