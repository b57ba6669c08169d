#include "SoftwareRasterThreads.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace farm {

void SoftwareRasterThreads::Limit(int cores) {
    if (std::getenv("LP_NUM_THREADS")) return;
    const int threads = std::clamp(cores, 1, kMostThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

}  // namespace farm
