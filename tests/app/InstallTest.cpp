// The installed game: `cmake --install` into a prefix, the tree moved elsewhere, and the moved
// binary still finds its own art and sounds; the desktop entry and the AppStream file validate.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Image.h"
#include "RunFarm.h"
#include "TempPath.h"

namespace farm {
namespace {

namespace fs = std::filesystem;

testing::FarmRun RunShell(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), out};
}

std::string Quoted(const fs::path& path) {
    std::string quoted = "'";
    quoted += path.string();
    quoted += "'";
    return quoted;
}

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        _root = testing::TempPath("farm_install");
        fs::remove_all(_root);
        const fs::path buildDir = fs::path(FARM_BINARY).parent_path();
        const auto install =
            // One install at a time: CTest runs these cases side by side, and an install writes
            // the build's install_manifest.txt.
            RunShell("flock " + Quoted(buildDir / ".install.lock") + " cmake --install " + Quoted(buildDir) +
                     " --prefix " + Quoted(_root / "first"));
        ASSERT_EQ(install.status, 0) << install.output;
        // Moved after the install: nothing may point back at the prefix it was installed to.
        fs::rename(_root / "first", _root / "moved");
        _prefix = _root / "moved";
    }
    void TearDown() override { fs::remove_all(_root); }

    Image Shoot(const fs::path& binary, const std::string& env) {
        const fs::path shot = _root / "menu.png";
        const auto run =
            RunShell("cd / && env -u FARM_ASSETS " + env + " " + Quoted(binary) +
                     " --headless --scene Menu --screenshot " + Quoted(shot) + " --at 2 --size 480x270");
        EXPECT_EQ(run.status, 0) << run.output;
        std::string error;
        Image image = Image::Load(shot.string(), error);
        fs::remove(shot);
        return image;
    }

    fs::path _root, _prefix;
};

TEST_F(InstallTest, MovedTreeDrawsTheMenuWithItsOwnArt) {
    ASSERT_TRUE(fs::is_regular_file(_prefix / "share/farm-minigames/atlas.txt"));
    ASSERT_FALSE(fs::is_empty(_prefix / "share/farm-minigames/sounds"));
    EXPECT_TRUE(fs::is_regular_file(_prefix / "share/farm-minigames/sounds/title.music")) << "and the music";
    const Image installed = Shoot(_prefix / "bin/farm", "");
    const Image built = Shoot(FARM_BINARY, "");
    ASSERT_EQ(installed.width, 480);
    EXPECT_EQ(installed.pixels, built.pixels) << "the moved tree draws the menu as the build tree does";
}

TEST_F(InstallTest, ArtOverrideWinsAndMissingArtIsOneClearLine) {
    // FARM_ASSETS still wins over the installed art: an empty folder there is no art at all.
    fs::create_directories(_root / "empty");
    const auto run =
        RunShell("env FARM_ASSETS=" + Quoted(_root / "empty") + " " + Quoted(_prefix / "bin/farm") +
                 " --headless --scene Menu --screenshot " + Quoted(_root / "x.png") + " --at 1");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("no art at " + (_root / "empty").string() + "/atlas.txt"), std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(_root / "x.png"));
}

TEST_F(InstallTest, DesktopEntryAndAppStreamFileValidate) {
    const fs::path entry = _prefix / "share/applications/farm.minigames.Farm.desktop";
    const auto desktop = RunShell("desktop-file-validate " + Quoted(entry));
    EXPECT_EQ(desktop.status, 0) << desktop.output;
    EXPECT_EQ(desktop.output.find("error"), std::string::npos) << desktop.output;
    const auto appstream = RunShell("appstreamcli validate --no-net " +
                                    Quoted(_prefix / "share/metainfo/farm.minigames.Farm.metainfo.xml"));
    EXPECT_EQ(appstream.status, 0) << appstream.output;
    for (int size : {48, 64, 128, 256, 512}) {
        const std::string px = std::to_string(size);
        EXPECT_TRUE(fs::is_regular_file(
            _prefix / ("share/icons/hicolor/" + px + "x" + px + "/apps/farm.minigames.Farm.png")))
            << size;
    }
}

}  // namespace
}  // namespace farm
