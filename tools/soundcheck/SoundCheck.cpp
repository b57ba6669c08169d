// soundcheck: the build's check of every sound recipe. A recipe that does not parse, is beyond
// the limits or is silent fails the build, naming the file and the line as a compiler does:
//   assets/sounds/win.sfx:3: the clip would last 52 s; a clip lasts at most 10 s
// Usage: soundcheck RECIPE.sfx|RECIPE.music...   (exit 1 when any recipe is wrong)
//        soundcheck --wav OUT.wav [--rate HZ] RECIPE   writes the clip to listen to, and says how
//                                                       long and how loud it is
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

void PutLittleEndian(std::FILE* out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(int((value >> (8 * i)) & 0xff), out);
}

// A mono 16-bit WAV of the clip, for the ear and for sox.
int WriteWav(const std::string& wavPath, const std::string& recipePath, int rate) {
    std::ifstream in(recipePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const std::vector<int16_t> pcm = farm::Synthesize(text.str(), rate, &error);
    if (pcm.empty()) {
        std::fprintf(stderr, "%s: %s\n", recipePath.c_str(), error.c_str());
        return 1;
    }
    std::FILE* out = std::fopen(wavPath.c_str(), "wb");
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", wavPath.c_str());
        return 1;
    }
    const uint32_t bytes = uint32_t(pcm.size() * 2);
    std::fputs("RIFF", out);
    PutLittleEndian(out, 36 + bytes, 4);
    std::fputs("WAVEfmt ", out);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, 1, 2);  // mono
    PutLittleEndian(out, uint32_t(rate), 4);
    PutLittleEndian(out, uint32_t(rate) * 2, 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    std::fputs("data", out);
    PutLittleEndian(out, bytes, 4);
    for (int16_t s : pcm) PutLittleEndian(out, uint16_t(s), 2);
    std::fclose(out);
    int peak = 0;
    for (int16_t s : pcm) peak = std::max(peak, std::abs(int(s)));
    std::printf("%s: %.2f s, loudest 0.1 s %.1f dBFS, mean %.1f dBFS, peak %.3f\n", wavPath.c_str(),
                double(pcm.size()) / rate, farm::ClipLoudness(pcm, rate), farm::MeanLoudness(pcm, rate),
                peak / 32767.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--wav") {
        int rate = 44100;
        int recipe = 3;
        if (argc >= 6 && std::string(argv[3]) == "--rate") rate = std::atoi(argv[4]), recipe = 5;
        return WriteWav(argv[2], argv[recipe], rate);
    }
    bool allGood = true;
    for (int i = 1; i < argc; ++i) allGood = CheckFile(argv[i]) && allGood;
    return allGood ? 0 : 1;
}
