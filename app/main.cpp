// build/farm: the game in a window, or the headless runner with --headless.
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DesktopRunner.h"
#include "HeadlessRunner.h"

// Parses first, then does one thing: a refused command line prints its reason to stderr and exits
// with 2, while help and version print to stdout and exit with 0.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const farm::ParsedCommandLine parsed = farm::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "farm: %s; see farm --help\n", parsed.error.c_str());
        return 2;
    }
    // Help is tested before version, so `--help --version` prints the usage alone.
    if (parsed.options->help) {
        std::fputs(farm::Usage(), stdout);
        return 0;
    }
    if (parsed.options->version) {
        std::fputs(farm::VersionText().c_str(), stdout);
        return 0;
    }
    if (parsed.options->headless) return farm::RunHeadless(*parsed.options);
    return farm::RunDesktop(*parsed.options);
}
