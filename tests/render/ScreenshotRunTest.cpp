/*
 * Drives the program from outside through testing::RunFarm and judges it by its exit status, its
 * output and the PNG it leaves. The success case renders the same scene twice through Shoot and
 * compares pixels. The failure cases call RunFarm directly, since Shoot expects status 0, and look
 * for status 1 and a message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "Image.h"
#include "RunFarm.h"
#include "TempPath.h"

namespace farm {
namespace {

std::string TempPng(const char* name) {
    return testing::TempPath(name, ".png").string();
}

// EXPECT is used because gtest's ASSERT macros need a void function, so a failed run still reaches
// Load and the caller's size checks must stop the test. Removing the file means a second shot at
// the same path cannot pass by reading the first one's picture.
Image Shoot(const std::string& path, const std::string& args) {
    const auto run = testing::RunFarm("--headless --screenshot " + path + " " + args);
    EXPECT_EQ(run.status, 0) << run.output;
    std::string error;
    Image shot = Image::Load(path, error);
    std::filesystem::remove(path);
    return shot;
}

TEST(ScreenshotRunTest, SavesTheFrameAtTheAskedTimeAndSizeTheSameEveryRun) {
    const std::string path = TempPng("farm_shot_run");
    const Image first = Shoot(path, "--scene Menu --at 1.5 --size 320x180");
    ASSERT_EQ(first.width, 320);
    ASSERT_EQ(first.height, 180);
    std::set<uint32_t> colours;
    // Steps four bytes a pixel and leaves out the fourth, so bytes 1, 2, 3 count as colour
    // 0x010203 whatever their alpha.
    for (size_t i = 0; i < first.pixels.size(); i += 4)
        colours.insert(first.pixels[i] << 16 | first.pixels[i + 1] << 8 | first.pixels[i + 2]);
    EXPECT_GT(colours.size(), 50u) << "a scene with its art, not an empty screen";

    const Image again = Shoot(path, "--scene Menu --at 1.5 --size 320x180");
    EXPECT_EQ(again.pixels, first.pixels);
}

TEST(ScreenshotRunTest, UnwritableFileIsAnErrorNotASilentSuccess) {
    // A missing folder, and a device that takes no byte, as a full disk does.
    for (const char* path : {"/no/such/folder/shot.png", "/dev/full"}) {
        const auto run = testing::RunFarm(std::string("--headless --screenshot ") + path + " --at 0");
        EXPECT_EQ(run.status, 1) << path;
        EXPECT_NE(run.output.find("farm: no screenshot"), std::string::npos) << path << ": " << run.output;
    }
}

// An art index the screenshot cannot draw from says so in a line, rather than ending with
// nothing said.
TEST(ScreenshotRunTest, AnIndexWithoutArtSaysWhyThereIsNoScreenshot) {
    const std::filesystem::path art = testing::TempPath("farm_pages_only");
    std::filesystem::create_directories(art);
    {
        // The inner scope closes the stream, so the index is flushed to disk before the run reads
        // it.
        std::ofstream index(art / "atlas.txt");
        index << "atlas 1 1\natlas-menu.png 64 64\n";
    }
    const std::string path = TempPng("farm_pages_only_shot");
    const auto run =
        testing::RunFarm("--headless --screenshot " + path + " --at 0", "FARM_ASSETS=" + art.string());
    std::filesystem::remove_all(art);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_FALSE(std::filesystem::exists(path));
    // Exactly one newline means the reason is the only line printed.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_NE(run.output.find("pages but no sprite"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace farm
