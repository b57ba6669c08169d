// Test support: a path in the temp folder that no other test uses at the same time. CTest runs
// every case as a process of its own, side by side, so a fixed name would be shared and raced.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace farm::testing {

inline std::filesystem::path TempPath(const std::string& stem, const std::string& extension = "") {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? test->name() : "";
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised cases are "Name/3"
    return std::filesystem::temp_directory_path() /
           (stem + "_" + name + "_" + std::to_string(getpid()) + extension);
}

}  // namespace farm::testing
