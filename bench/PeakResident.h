// The process's peak resident memory, for the desktop benchmarks: what the window, its GL
// context and the art it draws from have held at most.
#pragma once

#include <cstdio>

namespace farm {

// A line of /proc/self/status in MB ("VmHWM", "VmRSS"); 0 where /proc is not there.
inline double StatusMb(const char* field) {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256], format[64];
    std::snprintf(format, sizeof format, "%s: %%ld kB", field);
    long kb = 0;
    while (std::fgets(line, sizeof line, status) && std::sscanf(line, format, &kb) != 1) {
    }
    std::fclose(status);
    return kb / 1024.0;
}

// In MB, from the kernel's high-water mark (VmHWM).
inline double PeakResidentMb() {
    return StatusMb("VmHWM");
}
// What is resident now, in MB.
inline double ResidentMb() {
    return StatusMb("VmRSS");
}

// The peak starts again from what is resident now, so each run reports its own.
inline void ResetPeakResident() {
    if (FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

}  // namespace farm
