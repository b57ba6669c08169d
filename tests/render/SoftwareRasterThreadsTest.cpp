#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "SoftwareRasterThreads.h"

namespace farm {
namespace {

// What the window leaves in LP_NUM_THREADS for the software rasteriser, from what the user set
// and the machine's cores.
TEST(SoftwareRasterThreadsTest, CapsTheRasterThreadsUnlessTheUserChose) {
    struct Case {
        std::optional<std::string> userSet;
        int cores;
        std::string expected;
    };
    const Case cases[] = {
        {std::nullopt, 15, "4"}, {std::nullopt, 2, "2"},
        {std::nullopt, 1, "1"},  {std::nullopt, 0, "1"},  // a count SDL could not find
        {"12", 15, "12"},        {"0", 15, "0"},          // 0: drawn on the calling thread, the user's choice
    };
    const char* before = std::getenv("LP_NUM_THREADS");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    for (const Case& c : cases) {
        if (c.userSet)
            setenv("LP_NUM_THREADS", c.userSet->c_str(), 1);
        else
            unsetenv("LP_NUM_THREADS");
        SoftwareRasterThreads::Limit(c.cores);
        const char* now = std::getenv("LP_NUM_THREADS");
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now, c.expected) << "cores " << c.cores;
    }
    if (saved)
        setenv("LP_NUM_THREADS", saved->c_str(), 1);
    else
        unsetenv("LP_NUM_THREADS");
}

}  // namespace
}  // namespace farm
