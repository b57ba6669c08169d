// The desktop's URL opener hands the address to the opener program as one argument, never
// through a shell.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "Engine.h"
#include "SpawnUrlOpener.h"

namespace farm {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(UrlOpenerTest, TheAddressIsOneArgumentAndNothingInItRuns) {
    char dir[] = "/tmp/farm-opener-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string base = dir, program = base + "/opener", args = base + "/args", pwned = base + "/pwned";
    {
        // Writes how many arguments it got, then each on a line of its own.
        std::ofstream script(program);
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > " << args << ".tmp\nmv " << args << ".tmp "
               << args << "\n";
    }
    chmod(program.c_str(), 0755);

    Engine engine{SceneList{}};
    SpawnUrlOpener opener(program);
    const std::string url =
        "instagram://user?username=x; touch " + pwned + " $(touch " + pwned + ") `touch " + pwned + "`";
    opener.Open(url);
    for (int i = 0; i < 200 && ReadFile(args).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    EXPECT_EQ(ReadFile(args), "1\n" + url + "\n");
    EXPECT_NE(access(pwned.c_str(), F_OK), 0) << "nothing in the address was run";
    std::system(("rm -rf " + base).c_str());
}

// The children of this process that have ended and wait to be reaped.
int Zombies() {
    int zombies = 0;
    const std::string me = std::to_string(getpid());
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (comm) state ppid ...; comm may hold spaces, so read after its closing bracket.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        std::string state, parent;
        rest >> state >> parent;
        zombies += state == "Z" && parent == me;
    }
    return zombies;
}

TEST(UrlOpenerTest, TheOpenerProgramIsReapedWhenItEndsWithoutWaitingForTheNextAddress) {
    Engine engine{SceneList{}};
    SpawnUrlOpener opener("true");
    ASSERT_EQ(Zombies(), 0);
    opener.Open("https://www.instagram.com/farm/");
    // It ends at once; give it a few seconds at most to be reaped.
    for (int i = 0; i < 300 && Zombies() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int i = 0; i < 300 && Zombies() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Zombies(), 0) << "no process is left a zombie until the next address";
}

TEST(UrlOpenerTest, AMissingOpenerIsLogged) {
    Engine engine{SceneList{}};
    SpawnUrlOpener opener("/nonexistent/opener");
    opener.Open("instagram://user?username=farm");
    ASSERT_EQ(engine.events().Since(0, "log").size(), 1u);
    EXPECT_NE(engine.events().Since(0, "log")[0].text.find("/nonexistent/opener"), std::string::npos);
}

}  // namespace
}  // namespace farm
