// Every button a child can press answers the touch at once, with a sound and a squash, in every
// scene of the build list and on the advert card: a silent button reads as a broken one.
#include "AdvertCard.h"
#include "AppFixture.h"
#include "Button.h"
#include "GrownUpsCard.h"
#include "HoldButton.h"
#include "ParentalGate.h"
#include "ParentsCard.h"

namespace farm {
namespace {

using testing::AppFixture;

class ButtonSoundTest : public AppFixture {
protected:
    // Puts a finger on the button, says what was heard and how the button gave way, then slides
    // off before lifting, so that the press leads nowhere and the next button can be tried.
    void ExpectAnsweredPress(Object& button, std::optional<Vec2> at = std::nullopt) {
        const std::string where = sceneName() + " / " + button.name;
        const std::optional<Vec2> point = at ? at : UiCanvas::ScreenPointOf(button);
        ASSERT_TRUE(point) << where;
        ASSERT_EQ(UiCanvas::Raycast(engine(), *point), &button) << where << ": covered by something else";
        const Vec3 resting = button.localScale;
        const size_t mark = engine().events().Mark();
        _finger.DownOnScreen(engine(), *point);
        Frame();
        EXPECT_FALSE(engine().events().Since(mark, "sfx").empty()) << where << " is silent";
        EXPECT_LT(button.localScale.x, resting.x) << where << " does not give way";
        _finger.MoveOnScreen(engine(), {1, 1});
        Frame();
        _finger.Up(engine());
        Frame();
        EXPECT_EQ(button.localScale.x, resting.x) << where << " stays squashed";
    }

    std::vector<Object*> PressableButtons() {
        std::vector<Object*> buttons;
        for (Button* b : engine().FindAll<Button>())
            if (b->interactable) buttons.push_back(&b->object());
        for (HoldButton* b : engine().FindAll<HoldButton>()) buttons.push_back(&b->object());
        for (ParentalGate* b : engine().FindAll<ParentalGate>()) buttons.push_back(&b->object());
        return buttons;
    }
};

TEST_F(ButtonSoundTest, EveryButtonOfEverySceneSoundsAndGivesWayWhenPressed) {
    StartApp();
    const int scenes = engine().sceneList().size();
    size_t pressed = 0;
    for (int index = 0; index < scenes; ++index) {
        engine().LoadScene(index);
        Run(1.5);  // past the opening cut-out, with the buttons' slots popped in
        for (Object* button : PressableButtons()) {
            ExpectAnsweredPress(*button);
            ++pressed;
        }
    }
    EXPECT_GE(pressed, size_t(scenes)) << "every game has its home button";
}

TEST_F(ButtonSoundTest, TheAdvertCardsPictureAndCloseButtonSoundToo) {
    StartApp("MiniGame9");
    Run(2);
    gm().isShowAds = true;
    gm().BackToSelectMenu();
    AdvertCard& card = *engine().FindAll<AdvertCard>().front();
    ASSERT_TRUE(card.isOpen());
    ASSERT_TRUE(RunUntil([&] { return card.closeOffered(); }, 4));
    Run(0.5);  // the close button has popped in
    for (const char* name : {"Picture", "Close"}) {
        Object* button = card.object().Find(std::string("Card/") + name + "Slot/" + name);
        ASSERT_NE(button, nullptr) << name;
        ExpectAnsweredPress(*button);
    }
}

TEST_F(ButtonSoundTest, TheGrownUpsCardsKeysAndTheirDimmedBackdropsSoundToo) {
    StartApp("Menu");
    Run(1);
    GrownUpsCard& sum = *engine().FindAll<GrownUpsCard>().front();
    sum.Ask();
    Run(0.5);
    ASSERT_TRUE(sum.isOpen());
    for (const char* name : {"Key1", "Key0", "KeyErase", "KeyDone"})
        ExpectAnsweredPress(*engine().activeScene().FindObject(name));
    EXPECT_TRUE(sum.isOpen()) << "every press slid off before it was let go";
    // The backdrop is pressed beside the card, near a corner of the screen (and closes it).
    ExpectAnsweredPress(*engine().activeScene().FindObject("GrownUpsBackdrop"), Vec2{40, 40});

    ParentsCard& parents = *engine().FindAll<ParentsCard>().front();
    parents.Open();
    Run(0.5);
    for (const char* name : {"SoundsSwitch", "MusicSwitch", "MusicSofter", "MusicLouder", "Limit0", "Limit4",
                             "MakersPage", "ParentsClose"})
        ExpectAnsweredPress(*engine().activeScene().FindObject(name));
    ExpectAnsweredPress(*engine().activeScene().FindObject("ParentsBackdrop"), Vec2{40, 40});
}

}  // namespace
}  // namespace farm
