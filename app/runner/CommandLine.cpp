#include "CommandLine.h"

#include <charconv>
#include <cstdio>

namespace farm {

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) &&
           w > 0 && h > 0 && w <= 16384 && h <= 16384;
}
}  // namespace

const char* Usage() {
    return "usage: farm [--fullscreen] [--size WxH]\n"
           "       farm --headless [--scene NAME] [--seed N] [--fps 60] [--seconds S] [--autoplay] [--tour]\n"
           "            [--trace] [--ads local|fail-init|fail-load|fail-show] [--screenshot FILE --at S]\n"
           "            [--size WxH]\n"
           "       farm --headless --tour [--laps N] [--stall SECONDS] [--resting-finger] [--fps N] [--ads ...]\n"
           "       farm --headless --follow-hints [--scene NAME] [--seed N] [--fps N]\n"
           "       farm --headless --tour --follow-hints [--seed N] [--fps N]\n"
           "       farm --headless --monkey SECONDS [--seed N]\n"
           "       farm --headless --bench [--seconds S]\n"
           "  settings: [--game-id 7DIGITS] [--ad-unit UNIT] [--social-handle HANDLE]\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    RunnerOptions o;
    auto fail = [](std::string why) { return ParsedCommandLine{std::nullopt, std::move(why)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--tour") o.tour = true;
        else if (a == "--trace") o.trace = true;
        else if (a == "--bench") o.bench = true;
        else if (a == "--follow-hints") o.followHints = true;
        else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene name");
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return fail("--seed needs a whole number");
        } else if (a == "--fps") {
            if (!value(v) || !ParseNumber(v, o.fps) || o.fps < 1 || o.fps > 1000) return fail("--fps needs 1 to 1000");
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v) || !ParseNumber(v, s) || s < 0) return fail("--seconds needs a number of seconds");
            o.seconds = s;
        } else if (a == "--resting-finger") {
            o.restingFinger = true;
        } else if (a == "--laps") {
            if (!value(v) || !ParseNumber(v, o.laps) || o.laps < 1 || o.laps > 100) return fail("--laps needs 1 to 100");
        } else if (a == "--stall") {
            if (!value(v) || !ParseNumber(v, o.stallSeconds) || o.stallSeconds < 0) return fail("--stall needs seconds");
        } else if (a == "--monkey") {
            double s = 0;
            if (!value(v) || !ParseNumber(v, s) || s <= 0) return fail("--monkey needs a number of seconds per scene");
            o.monkeySeconds = s;
        } else if (a == "--ads") {
            if (!value(o.ads) || (o.ads != "local" && o.ads != "fail-init" && o.ads != "fail-load" && o.ads != "fail-show"))
                return fail("--ads takes local, fail-init, fail-load or fail-show");
        } else if (a == "--game-id") {
            if (!value(o.settings.gameId) || !AppSettings::IsGameId(o.settings.gameId))
                return fail("--game-id needs the seven digits of the game's advertising id");
        } else if (a == "--ad-unit") {
            if (!value(o.settings.adUnit) || !AppSettings::IsAdUnit(o.settings.adUnit))
                return fail("--ad-unit needs a unit name of letters, digits, '_' and '-'");
        } else if (a == "--social-handle") {
            if (!value(o.settings.socialHandle) || !AppSettings::IsPlainHandle(o.settings.socialHandle))
                return fail("--social-handle needs a plain handle: up to 30 letters, digits, '.' and '_'");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file");
        } else if (a == "--at") {
            if (!value(v) || !ParseNumber(v, o.screenshotAt) || o.screenshotAt < 0) return fail("--at needs a time in seconds");
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height)) return fail("--size needs WxH, for example 1280x720");
        } else {
            return fail("unknown option " + a);
        }
    }
    return {o, {}};
}

}  // namespace farm
