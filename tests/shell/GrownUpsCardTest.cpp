// The grown-ups' gate through the real input: the hold on the padlock by the finger that came
// down on it, the sum of two two-digit numbers typed on the pad, the padlock's rest after a
// wrong answer, and a child's random tapping, which almost never gets through.
#include <random>
#include <set>

#include "GrownUpsFixture.h"

namespace farm {
namespace {

using testing::GrownUpsFixture;

class GrownUpsCardTest : public GrownUpsFixture {
protected:
    void SetUp() override {
        StartApp("Menu");
        Run(1);
    }
};

TEST_F(GrownUpsCardTest, TheHoldAsksASumAndOnlyTheRightSumTypedOpensTheParentsCard) {
    const size_t mark = engine().events().Mark();
    HoldPadlock(2.5);
    Run(1);
    EXPECT_FALSE(SumShown()) << "a short press shows nothing";
    HoldPadlock(3.1);
    ASSERT_TRUE(SumShown());
    const int a = NumberShown("TaskFirst"), b = NumberShown("TaskSecond");
    EXPECT_GE(a, 10);
    EXPECT_GE(b, 10);
    EXPECT_LE(a + b, 99) << "every sum has two digits, so its length gives nothing away";
    EXPECT_EQ(NumberShown("Typed"), -1) << "nothing typed yet";

    // The pad's keys are where they always are, in a telephone's order.
    const Vec2 one = *UiCanvas::ScreenPointOf(*Named("Key1")),
               nine = *UiCanvas::ScreenPointOf(*Named("Key9"));
    const Vec2 zero = *UiCanvas::ScreenPointOf(*Named("Key0"));
    EXPECT_LT(one.x, nine.x);
    EXPECT_LT(one.y, nine.y) << "1 on the top row, 9 on the third (screen y runs down)";
    EXPECT_GT(zero.y, nine.y);

    Run(5);
    EXPECT_TRUE(SumShown()) << "the card waits for the grown-up";
    EXPECT_FALSE(ParentsShown());
    const std::string sum = std::to_string(a + b);
    Type(sum);
    EXPECT_EQ(NumberShown("Typed"), a + b) << "the typed digits show";
    EXPECT_FALSE(ParentsShown()) << "not before done";
    Type("d");
    EXPECT_FALSE(SumShown());
    EXPECT_TRUE(ParentsShown());
    EXPECT_EQ(Count("ui", "parents' card: open", mark), 1u);
    EXPECT_TRUE(engine().events().Since(mark, "open").empty()) << "the gate alone opens no page";
}

TEST_F(GrownUpsCardTest, ThePadEditsTheAnswerAsAGrownUpExpects) {
    HoldPadlock(3.1);
    ASSERT_TRUE(SumShown());
    const std::string sum = std::to_string(SumAsked());
    Type("d");
    EXPECT_TRUE(SumShown()) << "done with nothing typed is not an answer";
    Type("7");
    Type("e");
    EXPECT_EQ(NumberShown("Typed"), -1) << "erased";
    Type(sum + "5");
    EXPECT_EQ(NumberShown("Typed"), SumAsked()) << "a third digit is not taken";
    Type("ee" + sum + "d");
    EXPECT_TRUE(ParentsShown());
}

TEST_F(GrownUpsCardTest, AWrongSumRestsThePadlockGreyedForTenSecondsAndEveryCardAsksANewSum) {
    std::set<int> firsts;
    int previousFirst = -1, previousSecond = -1;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        HoldPadlock(3.1);
        ASSERT_TRUE(SumShown());
        const int a = NumberShown("TaskFirst"), b = NumberShown("TaskSecond");
        EXPECT_FALSE(a == previousFirst && b == previousSecond) << "a new sum each time";
        previousFirst = a;
        previousSecond = b;
        firsts.insert(a);
        const int wrong = (a + b + 1 + round) % 80 + 20 == a + b ? a + b - 1 : (a + b + 1 + round) % 80 + 20;
        const size_t mark = engine().events().Mark();
        Type(std::to_string(wrong) + "d");
        EXPECT_FALSE(SumShown());
        EXPECT_FALSE(ParentsShown());
        EXPECT_EQ(Count("ui", "grown-ups card closed: wrong answer", mark), 1u);

        // Greyed, and deaf to a whole hold, for ten seconds.
        EXPECT_TRUE(padlock().resting());
        EXPECT_LT(Named("ProfileButton")->GetComponent<UiImage>()->color.a, 1.0f) << "greyed";
        HoldPadlock(3.1);
        EXPECT_FALSE(SumShown()) << "the padlock rests";
        Run(GrownUpsCard::kRestSeconds - 3.1 - 2 * kFrame - 0.1);
        EXPECT_TRUE(padlock().resting());
        Run(0.2);
        EXPECT_FALSE(padlock().resting());
        EXPECT_EQ(Named("ProfileButton")->GetComponent<UiImage>()->color.a, 1.0f);
    }
    EXPECT_GE(firsts.size(), 3u);
}

TEST_F(GrownUpsCardTest, OnlyTheFingerThatCameDownOnThePadlockAloneOnTheScreenHoldsIt) {
    const Vec2 lock = *UiCanvas::ScreenPointOf(*Named("ProfileButton"));
    const Vec2 sky = engine().WorldToScreen({0, 5});
    // A palm resting on the padlock while the other hand taps around the farm.
    Finger palm(3), hand(Input::kMouse);
    palm.DownOnScreen(engine(), lock);
    for (int i = 0; i < 12; ++i) {
        Run(0.25);
        hand.DownOnScreen(engine(), sky + Vec2{static_cast<float>(i * 10), 0});
        Run(0.25);
        hand.Up(engine());
    }
    Run(3.5);
    EXPECT_FALSE(SumShown()) << "a palm that shared the screen with a playing hand";
    palm.Up(engine());
    Frame();

    // A finger that came down beside the padlock and slid onto it holds nothing.
    hand.DownOnScreen(engine(), lock + Vec2{-150, -150});
    Frame();
    hand.MoveOnScreen(engine(), lock);
    Run(3.5);
    hand.Up(engine());
    Frame();
    EXPECT_FALSE(SumShown()) << "slid on";

    // One finger alone, down on it: the grown-up.
    HoldPadlock(3.1, 5);
    EXPECT_TRUE(SumShown());
}

// A child at the padlock: holds of any length, then taps anywhere on the card and on the pad,
// a thousand times over. The parents' card opens fewer than ten times.
TEST_F(GrownUpsCardTest, AThousandRandomTriesOpenTheParentsCardFewerThanTenTimes) {
    std::mt19937 random(20270103);
    auto uniform = [&](double least, double most) {
        return std::uniform_real_distribution<>(least, most)(random);
    };
    const char* keys[] = {"Key0", "Key1", "Key2", "Key3", "Key4",     "Key5",
                          "Key6", "Key7", "Key8", "Key9", "KeyErase", "KeyDone"};
    const Vec2 screen{static_cast<float>(_screenWidth), static_cast<float>(_screenHeight)};
    int opened = 0, asked = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        HoldPadlock(uniform(0, 4.5), static_cast<int>(random() % 3));
        asked += SumShown() ? 1 : 0;
        const int taps = 1 + static_cast<int>(random() % 12);
        for (int t = 0; t < taps && SumShown(); ++t) {
            if (random() % 5 == 0) {
                _finger.DownOnScreen(engine(), {static_cast<float>(uniform(0, screen.x)),
                                                static_cast<float>(uniform(0, screen.y))});
                Frame();
                _finger.Up(engine());
                Frame();
            } else {
                TapUi(keys[random() % 12]);
            }
        }
        if (ParentsShown()) {
            ++opened;
            TapUi("ParentsClose");
        }
        if (SumShown()) TapUi("GrownUpsBackdrop");
        ASSERT_EQ(sceneName(), "Menu") << "attempt " << attempt;
    }
    RecordProperty("sums_asked", asked);
    RecordProperty("parents_card_opened", opened);
    EXPECT_GT(asked, 200) << "the holds did open the sum card often enough to try";
    EXPECT_LT(opened, 10) << "of " << asked << " sums asked";
}

// The back key with a card open closes the card and stays in the menu; so does a tap beside it.
TEST_F(GrownUpsCardTest, TheBackKeyOrATapBesideACardClosesTheCardOnly) {
    struct Case {
        const char* what;
        std::function<void()> open;
        const char* card;
        const char* panel;
    };
    const std::vector<Case> cases = {
        {"the sum card", [&] { HoldPadlock(3.1); }, "GrownUpsCard", "GrownUpsPanel"},
        {"the parents' card", [&] { OpenParentsCard(); }, "ParentsCard", "ParentsPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        Run(0.5);
        ASSERT_TRUE(Shown(c.card));
        const size_t mark = engine().events().Mark();
        PressBack();
        EXPECT_FALSE(Shown(c.card));
        Run(1.5);
        EXPECT_EQ(sceneName(), "Menu") << "the back key closed the card and nothing else";
        EXPECT_EQ(Count("scene", "Title", mark), 0u);
        PressBack();
        Run(0.5);
        EXPECT_EQ(sceneName(), "Title") << "and the next back key leaves the menu as ever";
        engine().LoadScene("Menu");
        Run(1.5);

        // Just beside each edge of the card, as a grown-up's finger misses it.
        const float unit = static_cast<float>(_screenHeight) / 10.8f;
        for (int side = 0; side < 4; ++side) {
            c.open();
            Run(0.5);
            ASSERT_TRUE(Shown(c.card));
            const Object& panel = *Named(c.panel);
            const Vec2 half = panel.GetComponent<UiImage>()->size / 2 + Vec2{0.25f, 0.25f};
            const Vec2 off = side == 0   ? Vec2{half.x, 0}
                             : side == 1 ? Vec2{-half.x, 0}
                             : side == 2 ? Vec2{0, half.y}
                                         : Vec2{0, -half.y};
            _finger.DownOnScreen(engine(), *UiCanvas::ScreenPointOf(panel) + Vec2{off.x, -off.y} * unit);
            Frame();
            _finger.Up(engine());
            Frame();
            EXPECT_FALSE(Shown(c.card)) << "beside by " << off.x << ", " << off.y;
            if (Shown(c.card)) PressBack();
            Run(GrownUpsCard::kRestSeconds);
        }
        EXPECT_EQ(sceneName(), "Menu");
    }
}

}  // namespace
}  // namespace farm
