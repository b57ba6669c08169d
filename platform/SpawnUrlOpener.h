// SpawnUrlOpener: the desktop's UrlOpener. It starts the system's opener program (xdg-open) with
// the address as its one argument, directly, never through a shell, so nothing in an address
// is ever read as a command. It does not wait for the program; finished ones are reaped at the
// next address and when the opener goes away.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "UrlOpener.h"

namespace farm {

class SpawnUrlOpener : public UrlOpener {
public:
    explicit SpawnUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~SpawnUrlOpener() override;
    SpawnUrlOpener(const SpawnUrlOpener&) = delete;
    SpawnUrlOpener& operator=(const SpawnUrlOpener&) = delete;

    void Open(const std::string& url) override;

private:
    void ReapFinished();

    std::string program_;
    std::vector<pid_t> running_;
};

}  // namespace farm
