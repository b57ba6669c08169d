// The grown-ups' settings kept in a file, as the desktop keeps them, read by the real app at
// start-up: whatever is in the file (cut short, damaged, from a newer version, unreadable), the
// app starts with a default for every value it cannot use and says so in one line, and it
// rewrites the file only when a setting changes, whole or not at all (a full disk, a folder it
// may not write).
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AppFixture.h"
#include "ParentsCard.h"
#include "ScopedEnv.h"
#include "SettingsFile.h"
#include "TempPath.h"

namespace farm {
namespace {

namespace fs = std::filesystem;
using testing::AppFixture;

// Every line sets a value other than the default, and a cut inside a number leaves a different
// number: "music_volume = 3" or "play_limit = 2". A reader that took such a stump at its word
// would be caught by the test that cuts this text at every byte.
const std::string kChosen = "sound_effects = off\nmusic = off\nmusic_volume = 30\nplay_limit = 20\n";

// A file that cannot be opened gives an empty string, the same as an empty file, so the tests that
// care whether it exists ask fs::exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The unnamed stream is closed at the end of this statement, so the whole text is on disk
    // before the app starts over it. Older content is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

class SettingsFileTest : public AppFixture {
protected:
    void SetUp() override {
        _folder = testing::TempPath("settings");
        // Clears what an interrupted run may have left. The folder is not made again here, so a
        // test that writes no file meets a true first run.
        fs::remove_all(_folder);
        _settingsFile = (_folder / "farm-minigames" / "settings").string();
    }
    void TearDown() override {
        std::error_code ignored;
        // One test takes the write permission off this folder, and without it remove_all could not
        // delete the file inside. Some tests never make the folder, so errors are ignored.
        fs::permissions(_folder / "farm-minigames", fs::perms::owner_all, ignored);
        fs::remove_all(_folder, ignored);
    }
    // The app started over the file as it is now; its log lines about the settings.
    std::vector<std::string> StartAndReadLog() {
        StartApp("Menu");
        std::vector<std::string> lines;
        // rfind from position 0 can match only at the very start, so this keeps the lines that
        // begin with "settings:".
        for (const LoggedEvent& e : engine().events().Since(0, "log"))
            if (e.text.rfind("settings:", 0) == 0) lines.push_back(e.text);
        return lines;
    }
    const AppSettings& settings() { return session().settings(); }
    // A grown-up's change on the parents' card (opened by a test's shortcut: the gate has tests
    // of its own).
    void ToggleSoundsOnTheCard() {
        // front() needs a card in the scene, so the app must have been started first.
        ParentsCard& card = *engine().FindAll<ParentsCard>().front();
        card.Open();
        Run(0.5);
        // The tap flips the switch, so what it writes depends on the file: the callers start with
        // sounds on and expect "off".
        TapUi("SoundsSwitch");
    }

    fs::path _folder;
};

TEST_F(SettingsFileTest, TheFileLivesInTheUsersConfigurationFolder) {
    {
        // The inner block ends this override before the fallback cases below.
        testing::ScopedEnv config("XDG_CONFIG_HOME", "/somewhere/config");
        EXPECT_EQ(SettingsFile::DefaultPath(), "/somewhere/config/farm-minigames/settings");
    }
    testing::ScopedEnv home("HOME", "/home/grown-up");
    // The cast is needed because a braced list must deduce one type, and a bare nullptr beside
    // string literals would not compile.
    for (const char* config : {static_cast<const char*>(nullptr), "", "relative/config"}) {
        testing::ScopedEnv unset("XDG_CONFIG_HOME", config);
        EXPECT_EQ(SettingsFile::DefaultPath(), "/home/grown-up/.config/farm-minigames/settings")
            << (config ? config : "unset");
    }
}

TEST_F(SettingsFileTest, AChoiceIsWrittenWholeWithTheKeysOfANewerVersionKeptAndReadAfterARestart) {
    // There is no sound_effects line here, so sounds start at their default and the later write
    // has to add a key the file never had.
    WriteFile(_settingsFile, "# kept by the farm\nmusic_volume = 30\nmascot_hat = straw\nplay_limit = 20\n");
    EXPECT_TRUE(StartAndReadLog().empty()) << "a good file and an unknown key are no trouble";
    EXPECT_EQ(settings().musicVolume, 30);
    EXPECT_EQ(settings().playLimitMinutes, 20);
    ToggleSoundsOnTheCard();
    EXPECT_FALSE(settings().soundEffects);
    const std::string written = ReadFile(_settingsFile);
    EXPECT_NE(written.find("sound_effects = off\n"), std::string::npos) << written;
    EXPECT_NE(written.find("mascot_hat = straw\n"), std::string::npos) << "the newer version's key is kept";
    EXPECT_NE(written.find("music_volume = 30\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(SettingsFile(_settingsFile).TemporaryPath())) << "the temporary file was renamed";

    StartApp("Menu");  // the next run
    EXPECT_FALSE(settings().soundEffects);
    EXPECT_EQ(settings().musicVolume, 30);
    EXPECT_EQ(settings().playLimitMinutes, 20);
}

TEST_F(SettingsFileTest, DamagedValuesGiveTheirDefaultsInOneLineAndTheFileStaysAsItIsUntilAChange) {
    const AppSettings defaults;
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text holds one good line, sound_effects = off, before or after the bad ones, to show
    // that reading goes on past the damage. In "a value cut" both 4s are readable numbers, yet the
    // defaults are expected: being a number is not enough. 1e308 is still a finite double, so a
    // check for infinity alone would let it through.
    const std::vector<Case> cases = {
        {"out of range", "music_volume = 250\nplay_limit = 15\nsound_effects = off\n"},
        {"not numbers", "music_volume = loud\nplay_limit = -20\nsound_effects = off\n"},
        {"not key = value", "music_volume\n= 40\n\x01\x02\xff\xfe garbage\nsound_effects = off\n"},
        {"a value cut", "music_volume = 4\nsound_effects = off\nplay_limit = 4"},
        {"a test's limit out of range", "play_limit_seconds = 1e308\nsound_effects = off\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(_settingsFile, c.text);
        const std::vector<std::string> lines = StartAndReadLog();
        // Several values may be bad at once, as in the first case, but they share one log line.
        // The assert also guards lines[0] below.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(_settingsFile), std::string::npos) << lines[0];
        EXPECT_FALSE(settings().soundEffects) << "the good line is read";
        EXPECT_EQ(settings().musicVolume, defaults.musicVolume);
        EXPECT_EQ(settings().playLimitMinutes, defaults.playLimitMinutes);
        EXPECT_EQ(settings().PlayLimit(), 0);
        // Time passes before the file is compared, so a write put off for some frames would be
        // seen too.
        Run(2);
        EXPECT_EQ(ReadFile(_settingsFile), c.text) << "not rewritten until a setting changes";
    }
}

TEST_F(SettingsFileTest, AFileCutAtEveryByteStartsTheAppWithEachValueKeptOrItsDefault) {
    const AppSettings defaults;
    // Both ends count: length 0 is an empty file and the last is the whole text, 66 bytes, so the
    // app starts 67 times.
    for (size_t length = 0; length <= kChosen.size(); ++length) {
        SCOPED_TRACE(length);
        const std::string cut = kChosen.substr(0, length);
        WriteFile(_settingsFile, cut);
        const std::vector<std::string> lines = StartAndReadLog();
        // None is allowed as well, since a cut at the end of a line, say after 20 bytes, leaves
        // only whole lines.
        EXPECT_LE(lines.size(), 1u);
        EXPECT_TRUE(settings().soundEffects == defaults.soundEffects || !settings().soundEffects);
        EXPECT_TRUE(settings().music == defaults.music || !settings().music);
        EXPECT_TRUE(settings().musicVolume == defaults.musicVolume || settings().musicVolume == 30);
        EXPECT_TRUE(settings().playLimitMinutes == 0 || settings().playLimitMinutes == 20);
        if (length == kChosen.size()) {
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(settings().playLimitMinutes, 20);
        }
        Run(0.5);
        EXPECT_EQ(ReadFile(_settingsFile), cut);
    }
}

TEST_F(SettingsFileTest, WhatIsNotASettingsFileGivesTheDefaultsAndOneLine) {
    fs::create_directories(_settingsFile);  // a folder where the file should be
    EXPECT_EQ(StartAndReadLog().size(), 1u);
    EXPECT_TRUE(settings().soundEffects);
    fs::remove(_settingsFile);
    // Blank lines hold nothing to complain of, so one byte over the limit is the only cause for
    // the log line.
    WriteFile(_settingsFile, std::string(SettingsFile::kLargest + 1, '\n'));
    EXPECT_EQ(StartAndReadLog().size(), 1u) << "refused by its size, unread";
    fs::remove(_settingsFile);
    EXPECT_TRUE(StartAndReadLog().empty()) << "no file yet: the first run, nothing to say";
    EXPECT_FALSE(fs::exists(_settingsFile)) << "and none written until a setting changes";
    // With the folder gone too, the write that follows has to make it.
    fs::remove_all(_folder);
    ToggleSoundsOnTheCard();
    EXPECT_EQ(ReadFile(_settingsFile).rfind("sound_effects = off\n", 0), 0u);
    EXPECT_EQ(fs::status(_folder / "farm-minigames").permissions() & fs::perms::others_all, fs::perms::none)
        << "the folder it makes is the user's alone";
}

TEST_F(SettingsFileTest, AFullDiskLeavesTheOldFileWholeAndTheChoiceLastsTheRun) {
    WriteFile(_settingsFile, kChosen);
    // The temporary file's name leads to /dev/full: every write to it fails with "no space".
    fs::create_symlink("/dev/full", SettingsFile(_settingsFile).TemporaryPath());
    StartApp("Menu");
    // Marked after the start and before the tap, so only what the failed write logs is counted.
    const size_t mark = engine().events().Mark();
    ToggleSoundsOnTheCard();
    EXPECT_TRUE(settings().soundEffects) << "switched back on for this run";
    std::vector<std::string> lines;
    for (const LoggedEvent& e : engine().events().Since(mark, "log"))
        if (e.text.rfind("settings:", 0) == 0) lines.push_back(e.text);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("No space left on device"), std::string::npos) << lines[0];
    EXPECT_EQ(ReadFile(_settingsFile), kChosen) << "the old file, whole";
    Run(1);
    EXPECT_EQ(sceneName(), "Menu");
}

// As root, a folder's permissions hold nobody back, so the write is tried as an ordinary user
// in a child process.
TEST_F(SettingsFileTest, AFolderThatMayNotBeWrittenLeavesTheOldFileWhole) {
    WriteFile(_settingsFile, kChosen);
    const fs::path folder = _folder / "farm-minigames";
    // Everyone may list and enter the folder, but nobody may create, rename or delete a name in
    // it, which a write through a temporary file needs.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // The child is not the file's owner, so it needs the read bit for others to get as far as the
    // write.
    fs::permissions(_settingsFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The child only passes through this folder, for which the execute bit is enough.
    fs::permissions(_folder, fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    auto tryToWrite = [&]() -> std::pair<bool, std::string> {
        SettingsFile file(_settingsFile);
        std::string text, error;
        // A failed read is reported as true, as if written, so it fails the test in either branch
        // instead of passing for a refused write.
        if (file.Read(text, error) != SettingsStorage::ReadResult::Read) return {true, "unread: " + error};
        const bool written = file.Write(text + "music = on\n", error);
        return {written, error};
    };
    if (geteuid() != 0) {
        const auto [written, error] = tryToWrite();
        EXPECT_FALSE(written);
        EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    } else {
        // Giving up root cannot be undone and holds for the whole process, so a child does it and
        // the test program stays root.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group goes first: once the user is no longer root, setgid would be refused.
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
            const auto [written, error] = tryToWrite();
            // _exit leaves without running TearDown or the rest of the tests a second time in the
            // child.
            _exit(written ? 1 : error.find("Permission denied") != std::string::npos ? 0 : 2);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The exit code means something only if the child ended by itself and not by a signal.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: it was written; 2: another failure; 3: no ordinary user";
    }
    EXPECT_EQ(ReadFile(_settingsFile), kChosen);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "settings") << "nothing left beside it";
}

}  // namespace
}  // namespace farm
