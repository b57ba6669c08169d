// build/farm: the game in a window, or the headless runner with --headless.
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DesktopRunner.h"
#include "HeadlessRunner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const farm::ParsedCommandLine parsed = farm::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "farm: %s\n%s", parsed.error.c_str(), farm::Usage());
        return 2;
    }
    if (parsed.options->headless) return farm::RunHeadless(*parsed.options);
    return farm::RunDesktop(*parsed.options);
}
