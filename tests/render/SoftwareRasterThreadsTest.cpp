#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ScopedEnv.h"
#include "SoftwareRasterThreads.h"

namespace farm {
namespace {

// What the window leaves in LP_NUM_THREADS for the software rasteriser, from what the user set,
// the machine's cores and the largest screen the window may fill.
TEST(SoftwareRasterThreadsTest, TwoThreadsPerMillionPixelsAtLeastFourAtMostTheCores) {
    struct Case {
        std::optional<std::string> userSet;
        int cores;
        long pixels;
        std::string expected;
    };
    // clang-format off
    const Case cases[] = {
        {std::nullopt, 15, 1280 * 800, "4"},    // 1.02 million pixels: two each, at least four
        {std::nullopt, 15, 1920 * 1080, "6"},
        {std::nullopt, 15, 2560 * 1600, "10"},
        {std::nullopt, 15, 3840 * 2160, "15"},  // no more than the cores
        {std::nullopt, 2, 1280 * 800, "2"},
        {std::nullopt, 1, 640 * 480, "1"},
        {std::nullopt, 0, 0, "1"},              // what SDL could not find
        {"12", 15, 1280 * 800, "12"},           // the user's choice is kept,
        {"0", 15, 1280 * 800, "0"},             // drawing on the calling thread too
    };
    // clang-format on
    for (const Case& c : cases) {
        testing::ScopedEnv user("LP_NUM_THREADS", c.userSet ? c.userSet->c_str() : nullptr);
        SoftwareRasterThreads::Limit(c.cores, c.pixels);
        const char* now = std::getenv("LP_NUM_THREADS");
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now, c.expected) << c.cores << " cores, " << c.pixels << " pixels";
    }
}

}  // namespace
}  // namespace farm
