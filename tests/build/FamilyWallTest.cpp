// The wall between game families, as the build applies it: the family check that runs before
// every family library is built, given small families of its own to judge.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "TempPath.h"

namespace farm {
namespace {

namespace fs = std::filesystem;

// The status is what pclose returns, a wait status and not the plain exit code, so the tests
// compare it with 0 only. It is -1 when the command could not be started.
struct WallRun {
    int status = -1;
    std::string output;
};

class FamilyWallTest : public ::testing::Test {
protected:
    // Lays out two families and one shared layer. The folders come first because an ofstream does
    // not create them, and the barn stays empty so that each test writes the sources it wants
    // judged.
    void SetUp() override {
        _root = testing::TempPath("family_wall");
        fs::create_directories(_root / "games" / "barn");
        fs::create_directories(_root / "games" / "orchard");
        fs::create_directories(_root / "kit");
        Write("games/orchard/AppleTree.h", "#pragma once\n");
        Write("kit/Stage.h", "#pragma once\n");
    }
    // The stamp lies under the same root and goes with it, so a pass in one case leaves no stamp
    // for the next to find.
    void TearDown() override { fs::remove_all(_root); }

    void Write(const std::string& path, const std::string& text) { std::ofstream(_root / path) << text; }

    // Checks the barn family as the build does before compiling it.
    WallRun CheckBarn() {
        // CMake wants the -D values ahead of -P. The closing 2>&1 matters because popen reads
        // standard output alone, while CMake prints its errors to standard error.
        const std::string command = std::string(FARM_CMAKE) + " -DFAMILY_DIR=" + (_root / "games/barn").string() +
                                    " -DGAMES_DIR=" + (_root / "games").string() +
                                    " -DSTAMP=" + (_root / "barn.stamp").string() + " -P " + FARM_SOURCE_DIR +
                                    "/cmake/FamilyWall.cmake 2>&1";
        WallRun run;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[512];
        while (pipe && fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
        // The pipe is read to its end before pclose, which then waits for the check to finish.
        run.status = pipe ? pclose(pipe) : -1;
        return run;
    }

    fs::path _root;
};

struct IncludeCase {
    const char* name;
    const char* line;
    bool refused;
};
// GoogleTest finds this by argument-dependent lookup and prints the include line for a case, not
// the raw bytes of the struct.
void PrintTo(const IncludeCase& c, std::ostream* os) { *os << c.line; }

class FamilyIncludeTest : public FamilyWallTest, public ::testing::WithParamInterface<IncludeCase> {};

TEST_P(FamilyIncludeTest, OnlyIncludesThatStayInTheFamilyOrGoThroughTheLayersPass) {
    Write("games/barn/Barn.h", "#pragma once\n");
    Write("games/barn/Barn.cpp", std::string("#include \"Barn.h\"\n") + GetParam().line + "\nint x;\n");
    const WallRun run = CheckBarn();
    EXPECT_EQ(run.status != 0, GetParam().refused) << run.output;
    // A non-zero status could also mean that CMake did not run at all, so a refusal has to name
    // the file and give its reason as well.
    if (GetParam().refused) {
        EXPECT_NE(run.output.find("games/barn/Barn.cpp"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("another family"), std::string::npos) << run.output;
    } else {
        EXPECT_TRUE(fs::exists(_root / "barn.stamp"));
    }
}

// What counts is where a path ends up, not how it begins: "../barn/../orchard/AppleTree.h" enters
// the family's own folder first and still resolves to games/orchard. Each name becomes part of a
// test name, hence letters only.
INSTANTIATE_TEST_SUITE_P(
    Includes, FamilyIncludeTest,
    ::testing::Values(IncludeCase{"OwnHeader", "#include \"Barn.h\"", false},
                      IncludeCase{"LayerByIncludePath", "#include \"Stage.h\"", false},
                      IncludeCase{"LayerByRelativePath", "#include \"../../kit/Stage.h\"", false},
                      IncludeCase{"SystemHeader", "#include <vector>", false},
                      IncludeCase{"OtherFamilyByRelativePath", "#include \"../orchard/AppleTree.h\"", true},
                      IncludeCase{"OtherFamilyWithSpaces", "  #  include   \"../orchard/AppleTree.h\"", true},
                      IncludeCase{"OtherFamilyThroughOwnFolder", "#include \"../barn/../orchard/AppleTree.h\"",
                                  true},
                      IncludeCase{"OtherFamilyInAngles", "#include <../orchard/AppleTree.h>", true}),
    [](const auto& info) { return std::string(info.param.name); });

// No source includes this header, so the refusal can come only from the check reading the header
// itself.
TEST_F(FamilyWallTest, AHeaderOfTheFamilyIsCheckedAsItsSourcesAre) {
    Write("games/barn/Hayloft.h", "#pragma once\n#include \"../orchard/AppleTree.h\"\n");
    const WallRun run = CheckBarn();
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("games/barn/Hayloft.h"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace farm
