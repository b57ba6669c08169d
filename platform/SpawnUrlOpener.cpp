#include "SpawnUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "Engine.h"

extern char** environ;

namespace farm {

void SpawnUrlOpener::Open(const std::string& url) {
    std::string program = _program, address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        engine().Log("Couldn't start " + _program + ": " + std::strerror(error));
        return;
    }
    // A small thread of its own waits for the program, so that it is reaped the moment it ends
    // and not left a zombie; the thread touches nothing of the game.
    std::thread([pid] {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace farm
