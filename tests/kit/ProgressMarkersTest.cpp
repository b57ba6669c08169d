// The shared progress markers: a star pops into the next badge as each thing is done, a row can
// be set at once (up and down) without a pop, and a given sound comes once a star.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ProgressMarkers.h"
#include "SceneFixture.h"
#include "SpriteRenderer.h"
#include "TestEngine.h"

namespace farm {
namespace {

using testing::ScenesOf;

// Tests call Build before row(), because the handle that row() dereferences is filled while the
// scene is being built. Results are read from the draw list, so what counts is what ends up on
// screen and not what the row stores.
class ProgressMarkersTest : public testing::SceneFixture {
protected:
    void Build(AudioClip sound = {}) {
        Open("Stage",
             ScenesOf({{"Stage", [this, sound](Scene& s) {
                            _row = &BuildProgressMarkers(s, {.count = 4, .at = {0, 3}, .spacing = 1.5f});
                            _row->sound = sound;
                        }}}));
        Frames(1);
    }
    ProgressMarkers& row() { return *_row; }
    // The stars a child sees, left to right (a star behind its badge is not seen): their x and
    // their drawn width.
    struct Star {
        float x, width;
    };
    // Follows the draw list in order: a star is kept when it is drawn, then dropped again if a
    // badge is drawn later at the same x. Nothing is sorted, so the left-to-right order the tests
    // rely on (back() as the newest star) is the drawing order.
    std::vector<Star> Stars() {
        std::vector<Star> stars;
        for (const DrawPass& pass : engine().BuildDrawList().passes)
            for (const DrawItem& item : pass.items) {
                // The length of (a, b) gives the scale across the star even if it is turned. A
                // settled star measures 1 here, and a popping one more.
                if (item.sprite == "progress_star_full")
                    stars.push_back({item.transform.tx, Vec2{item.transform.a, item.transform.b}.Length()});
                if (item.sprite == "progress_star_empty")  // a badge covers what was drawn before it
                    std::erase_if(stars,
                                  [&](const Star& s) { return std::abs(s.x - item.transform.tx) < 1e-3f; });
            }
        return stars;
    }
    size_t Badges() {
        size_t badges = 0;
        for (const DrawPass& pass : engine().BuildDrawList().passes)
            for (const DrawItem& item : pass.items) badges += item.sprite == "progress_star_empty";
        return badges;
    }

private:
    Handle<ProgressMarkers> _row;
};

TEST_F(ProgressMarkersTest, EachThingDoneEarnsTheNextStarWithAPop) {
    Build();
    EXPECT_EQ(Badges(), 4u);
    EXPECT_TRUE(Stars().empty()) << "nothing earned yet";
    for (int earned = 1; earned <= 4; ++earned) {
        row().Earn();
        // The two waits sample one pop twice: 0.3 s catches the overshoot and 0.6 s the rest. A
        // change to the pop's timing has to keep the first inside the swell and the second past
        // its end.
        Run(0.3);
        std::vector<Star> stars = Stars();
        ASSERT_EQ(stars.size(), static_cast<size_t>(earned));
        // Four markers 1.5 apart, centred on x 0, stand at -2.25, -0.75, 0.75 and 2.25; the third
        // star gives -2.25 + 1.5 * 2 = 0.75.
        EXPECT_NEAR(stars.back().x, -2.25f + 1.5f * static_cast<float>(earned - 1), 1e-4f)
            << "the next badge";
        EXPECT_GT(stars.back().width, 1.1f) << "it springs in a little too big";
        Run(0.3);
        stars = Stars();
        for (const Star& s : stars) EXPECT_NEAR(s.width, 1.0f, 1e-3f) << "and settles";
    }
    EXPECT_EQ(Badges(), 0u) << "every badge gave way to its star";
    row().Earn();
    Run(0.3);
    EXPECT_EQ(Stars().size(), 4u) << "no fifth star";
    EXPECT_EQ(row().earned(), 4);
}

TEST_F(ProgressMarkersTest, ABadgeTheGameClearsItselfCountsAsEarned) {
    Build();
    Object& first = *row().markers[0];
    // With no sprite the badge is not drawn, so nothing covers the star behind it. The row has to
    // count this as earned although Earn() was never called.
    first.GetComponent<SpriteRenderer>()->sprite = {};  // as a game that reveals its next marker
    Frames(1);
    ASSERT_EQ(Stars().size(), 1u) << "the star behind it shows";
    EXPECT_EQ(row().earned(), 1);
    row().Earn();
    Run(0.6);
    const std::vector<Star> stars = Stars();
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_NEAR(stars[1].x, -0.75f, 1e-4f) << "the next one along, not the cleared one again";
}

TEST_F(ProgressMarkersTest, ShowingACountLightsThatManyAtOnceUpOrDown) {
    Build();
    // The counts go both down and up, so stars have to be taken back as well as lit; 9 and -2 lie
    // outside the row and end as 4 and 0.
    const int counts[] = {3, 1, 4, 0, 9, -2};
    for (int shown : counts) {
        row().Show(shown);
        Frames(1);
        const size_t expected = static_cast<size_t>(std::clamp(shown, 0, 4));
        const std::vector<Star> stars = Stars();
        ASSERT_EQ(stars.size(), expected) << "showing " << shown;
        // A single frame has passed since Show(), so a pop still under way would show up as a
        // width other than 1.
        for (const Star& s : stars) EXPECT_NEAR(s.width, 1.0f, 1e-3f) << "at once, without a pop";
        if (!stars.empty()) {
            EXPECT_NEAR(stars.front().x, -2.25f, 1e-4f) << "from the left";
        }
        EXPECT_EQ(row().earned(), static_cast<int>(expected));
    }
    row().Show(2);
    row().Earn();
    Run(0.6);
    EXPECT_EQ(Stars().size(), 3u) << "earning goes on from what is shown";
}

TEST_F(ProgressMarkersTest, AGivenSoundComesOnceAStarAndNeverPastTheLast) {
    Build(AudioClip{"sparkle"});
    const size_t mark = events().Mark();
    // Five calls on a row of four: the last finds no badge left and must stay silent, which leaves
    // the count at 4.
    for (int i = 0; i < 5; ++i) {
        row().Earn();
        Run(0.5);
    }
    EXPECT_EQ(events().Count("sfx", "sparkle", mark), 4u);
    row().Show(1);
    Frames(1);
    EXPECT_EQ(events().Count("sfx", "sparkle", mark), 4u) << "showing a count is quiet";
}

TEST_F(ProgressMarkersTest, QuietUnlessTheGameGivesASound) {
    Build();
    const size_t mark = events().Mark();
    row().Earn();
    Run(0.5);
    EXPECT_TRUE(events().Since(mark, "sfx").empty());
}

}  // namespace
}  // namespace farm
