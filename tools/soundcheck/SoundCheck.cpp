// soundcheck: the build's check of every sound recipe. A recipe that does not parse, is beyond
// the limits or is silent fails the build, naming the file and the line as a compiler does:
//   assets/sounds/win.sfx:3: the clip would last 52 s; a clip lasts at most 10 s
// Usage: soundcheck RECIPE.sfx...   (exit 1 when any recipe is wrong)
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "SoundSynth.h"

namespace {

// A low rate is enough to find what is wrong, and keeps the check quick.
constexpr int kCheckRate = 8000;

bool CheckFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s:1: cannot read the recipe\n", path.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::string recipe = text.str();
    int line = 1;
    std::string what;
    if (const auto problem = farm::CheckRecipe(recipe)) {
        line = std::max(problem->line, 1);
        what = problem->what;
    } else if (std::string error; farm::Synthesize(recipe, kCheckRate, &error).empty()) {
        // "line N: why"
        if (std::sscanf(error.c_str(), "line %d:", &line) == 1) error = error.substr(error.find(':') + 2);
        what = error;
    } else {
        return true;
    }
    std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, what.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    bool allGood = true;
    for (int i = 1; i < argc; ++i) allGood = CheckFile(argv[i]) && allGood;
    return allGood ? 0 : 1;
}
