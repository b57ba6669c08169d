// The parents' card behind the gate, through taps: each setting changes what the child hears
// at once, shows on the card, and holds after a restart; the makers' page opens from it; and
// the card says what this build does about adverts.
#include <filesystem>

#include "AudioSource.h"
#include "GrownUpsFixture.h"
#include "MemorySettingsStorage.h"
#include "TempPath.h"

namespace farm {
namespace {

using testing::GrownUpsFixture;

class ParentsCardTest : public GrownUpsFixture {
protected:
    void Start() {
        StartApp("Menu");
        Run(1);
    }
    // The music's volume as the grown-ups set it (0 to 1), nothing when it is switched off.
    float MusicVolume() { return gm().musicEnabled() ? gm().musicVolume() : 0.0f; }
    // A tap on the mango tree, with the card closed: what the child hears of it.
    size_t RustlesOfATapOnATree() {
        const size_t mark = engine().events().Mark();
        TapWorld(Named("MangoTree")->position().xy() + Vec2{0, 2.5f});
        EXPECT_EQ(Count("skeleton", "MangoTree 0 animation", mark), 1u) << "the tree shakes all the same";
        return Count("sfx", "rustle", mark) + Count("sfx", "click", mark);
    }
    std::string ChosenLimit() {
        std::string chosen;
        for (int i = 0; i < ParentsCard::kLimitKeys; ++i)
            if (SpriteOf("Limit" + std::to_string(i)) == "grownups_key_chosen") chosen += std::to_string(i);
        return chosen;
    }
};

TEST_F(ParentsCardTest, EachSettingChangesThroughTapsAndShowsOnTheCard) {
    Start();
    EXPECT_EQ(RustlesOfATapOnATree(), 1u);
    OpenParentsCard();
    EXPECT_EQ(SpriteOf("SoundsSwitch"), "grownups_switch_on");
    EXPECT_EQ(SpriteOf("MusicSwitch"), "grownups_switch_on");
    EXPECT_EQ(NumberShown("MusicVolume"), 6);
    EXPECT_EQ(ChosenLimit(), "0") << "no limit";
    EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);

    // Sound effects off: the card's own keys fall silent too.
    TapUi("SoundsSwitch");
    EXPECT_EQ(SpriteOf("SoundsSwitch"), "grownups_switch_off");
    size_t mark = engine().events().Mark();
    TapUi("MusicLouder");
    EXPECT_TRUE(engine().events().Since(mark, "sfx").empty()) << "the key's click is an effect";

    TapUi("MusicLouder");
    TapUi("MusicLouder");
    TapUi("MusicLouder");
    EXPECT_EQ(NumberShown("MusicVolume"), 10) << "at most the whole volume";
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    TapUi("MusicSofter");
    EXPECT_EQ(NumberShown("MusicVolume"), 9);
    TapUi("MusicSwitch");
    EXPECT_EQ(SpriteOf("MusicSwitch"), "grownups_switch_off");
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f) << "music off";
    for (int i = 0; i < 12; ++i) TapUi("MusicSofter");
    EXPECT_EQ(NumberShown("MusicVolume"), 0);

    TapUi("Limit3");
    EXPECT_EQ(ChosenLimit(), "3");
    EXPECT_EQ(AppSettings::Current().PlayLimit(), 30 * 60);
    TapUi("Limit0");
    EXPECT_EQ(ChosenLimit(), "0");
    EXPECT_EQ(AppSettings::Current().PlayLimit(), 0);

    TapUi("ParentsClose");
    EXPECT_FALSE(ParentsShown());
    EXPECT_EQ(RustlesOfATapOnATree(), 0u) << "effects off: the tree shakes in silence";

    // Everything was kept as it was chosen.
    const auto& kept = static_cast<MemorySettingsStorage&>(session().settingsStorage());
    EXPECT_EQ(kept.text(), "sound_effects = off\nmusic = off\nmusic_volume = 0\nplay_limit = off\n");
}

TEST_F(ParentsCardTest, EveryChoiceHoldsAfterARestart) {
    const std::filesystem::path folder = testing::TempPath("parents");
    _settingsFile = (folder / "settings").string();
    Start();
    OpenParentsCard();
    TapUi("SoundsSwitch");
    TapUi("MusicSwitch");
    TapUi("MusicSofter");
    TapUi("Limit4");

    Start();  // the app again, over the same file
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    EXPECT_EQ(RustlesOfATapOnATree(), 0u);
    OpenParentsCard();
    EXPECT_EQ(SpriteOf("SoundsSwitch"), "grownups_switch_off");
    EXPECT_EQ(SpriteOf("MusicSwitch"), "grownups_switch_off");
    EXPECT_EQ(NumberShown("MusicVolume"), 5);
    EXPECT_EQ(ChosenLimit(), "4");
    EXPECT_EQ(AppSettings::Current().PlayLimit(), 45 * 60);
    TapUi("MusicSwitch");
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
    std::filesystem::remove_all(folder);
}

TEST_F(ParentsCardTest, TheMakersPageOpensFromTheCardAndTheAdvertsLineSaysWhatTheBuildDoes) {
    struct Case {
        const char* ads;
        const char* label;
    };
    for (const Case c : {Case{"none", "label_no_adverts"}, Case{"local", "label_demo_adverts"}}) {
        SCOPED_TRACE(c.ads);
        _ads = c.ads;
        Start();
        OpenParentsCard();
        EXPECT_EQ(SpriteOf("label_no_adverts"), c.label);
        const size_t mark = engine().events().Mark();
        TapUi("MakersPage");
        const auto opened = engine().events().Since(mark, "open");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].text, "https://www.instagram.com/" + session().settings().socialHandle + "/");
    }
}

}  // namespace
}  // namespace farm
