// SpawnUrlOpener: the desktop's UrlOpener. It starts the system's opener program (xdg-open) with
// the address as its one argument, directly, never through a shell, so nothing in an address
// is ever read as a command. The game does not wait for the program: a thread of its own reaps
// it when it ends.
#pragma once

#include <string>

#include "UrlOpener.h"

namespace farm {

class SpawnUrlOpener : public UrlOpener {
public:
    explicit SpawnUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    void Open(const std::string& url) override;

private:
    std::string _program;
};

}  // namespace farm
