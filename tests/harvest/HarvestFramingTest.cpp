// The tuber field on every shape of screen from 4:3 to 21:9: the order bubble whole, and the
// ordered tuber's root (in the lower half of its picture) showing in it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ScreenshotFixture.h"
#include "SpriteRenderer.h"

namespace farm {
namespace {

using testing::FramingFixture;
using testing::kFramingScreens;
using testing::Palette;
using testing::ScreenCaseName;

const std::map<std::string, Palette> kTuberRoots = {
    {"carrot", {0xff8c1f}}, {"potato", {0xc99256}}, {"radish", {0xe8336b}}, {"sweetpotato", {0xb23a5e}}};

class TuberFieldFramingTest : public FramingFixture {};

TEST_P(TuberFieldFramingTest, TheOrderBubbleAndTheTuberInItAreOnScreen) {
    Open("MiniGame2", GetParam().width, GetParam().height);
    Run(1);
    Shoot();
    EXPECT_TRUE(ShowsOrderBubble(Find("Bubble"), 1));
    const Object& order = Find("OrderPoint");
    const std::string tuber = order.GetComponent<SpriteRenderer>()->sprite.name;
    ASSERT_TRUE(kTuberRoots.count(tuber)) << "ordered: " << tuber;
    EXPECT_TRUE(
        ShowsAtWorld(kTuberRoots.at(tuber), order.position().xy() - Vec2{0, 0.3f * order.localScale.y}))
        << tuber;
}

INSTANTIATE_TEST_SUITE_P(Screens, TuberFieldFramingTest, ::testing::ValuesIn(kFramingScreens),
                         ScreenCaseName);

}  // namespace
}  // namespace farm
