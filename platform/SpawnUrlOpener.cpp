#include "SpawnUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "Engine.h"

extern char** environ;

namespace farm {

SpawnUrlOpener::~SpawnUrlOpener() {
    ReapFinished();
}

void SpawnUrlOpener::Open(const std::string& url) {
    ReapFinished();
    std::string program = program_, address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        engine().Log("Couldn't start " + program_ + ": " + std::strerror(error));
        return;
    }
    running_.push_back(pid);
}

void SpawnUrlOpener::ReapFinished() {
    std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace farm
