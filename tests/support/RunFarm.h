// Test support: runs build/farm as a separate process and collects what it prints.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace farm::testing {

struct FarmRun {
    int status;
    std::string output;
};

// `env`: NAME=VALUE words to run it with, as env(1) takes them.
inline FarmRun RunFarm(const std::string& args, const std::string& env = {}) {
    const std::string command =
        (env.empty() ? std::string() : "env " + env + " ") + std::string(FARM_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), out};
}

}  // namespace farm::testing
