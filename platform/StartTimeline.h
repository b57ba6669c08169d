// StartTimeline: when each step of a start-up ended, as seconds since the first mark, for the
// start benchmark's breakdown of the time to the first picture (bench/DesktopStartBench.cpp).
// A start marks its steps as it goes:
//
//     StartTimeline::Mark("window");     // the window and its GL context are up
//
// At most kMaxMarks are kept; later ones are dropped, so a long session costs nothing.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace farm {

class StartTimeline {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr size_t kMaxMarks = 24;

    // Starts the timeline again: the next marks count from now.
    static void Begin() {
        Marks().clear();
        Start() = Clock::now();
    }
    static void Mark(const char* step) {
        if (Marks().size() >= kMaxMarks) return;
        Marks().emplace_back(step, std::chrono::duration<double>(Clock::now() - Start()).count());
    }
    // Each step with the seconds since Begin at which it ended, in order.
    static const std::vector<std::pair<std::string, double>>& Steps() { return Marks(); }

private:
    static std::vector<std::pair<std::string, double>>& Marks() {
        static std::vector<std::pair<std::string, double>> marks;
        return marks;
    }
    static Clock::time_point& Start() {
        static Clock::time_point start = Clock::now();
        return start;
    }
};

}  // namespace farm
