// The process's peak resident memory, for the desktop benchmarks: what the window, its GL
// context and the art it draws from have held at most.
#pragma once

#include <cstdio>

namespace farm {

// In MB, from the kernel's high-water mark (VmHWM); 0 where /proc is not there.
inline double PeakResidentMb() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status) && std::sscanf(line, "VmHWM: %ld kB", &kb) != 1) {
    }
    std::fclose(status);
    return kb / 1024.0;
}

// The peak starts again from what is resident now, so each run reports its own.
inline void ResetPeakResident() {
    if (FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

}  // namespace farm
