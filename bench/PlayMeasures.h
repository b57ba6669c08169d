// What the play benchmarks (the game's window, and the bare window they are read against) measure
// a run by: the process's CPU time, its GL driver's threads included, and how long each case
// plays (FARM_PLAY_SECONDS, 8 s without it).
#pragma once

#include <sys/resource.h>

#include <cstdlib>

namespace farm {

inline double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

inline double PlaySeconds() {
    const char* text = std::getenv("FARM_PLAY_SECONDS");
    const double seconds = text ? std::atof(text) : 0;
    return seconds > 0 ? seconds : 8;
}

}  // namespace farm
