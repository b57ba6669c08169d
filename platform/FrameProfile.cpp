/*
 * Keeps the last, total and worst seconds for each phase, and averages the totals over the frames
 * that EndFrame has counted.
 */
#include "FrameProfile.h"

#include <algorithm>

namespace farm {

const char* PhaseName(FramePhase phase) {
    static constexpr const char* kNames[] = {"input",    "physics",   "pointer", "start", "update",
                                             "routines", "animators", "end",     "render"};
    const int i = static_cast<int>(phase);
    return i < FrameProfile::kPhases ? kNames[i] : "?";
}

void FrameProfile::Add(FramePhase phase, double seconds) {
    PhaseTime& p = _phases[static_cast<int>(phase)];
    p.last = seconds;
    p.total += seconds;
    p.worst = std::max(p.worst, seconds);
}

double FrameProfile::Mean(FramePhase phase) const {
    // Before the first EndFrame the count is zero, so the mean reads 0.
    return _frames ? (*this)[phase].total / static_cast<double>(_frames) : 0;
}

}  // namespace farm
