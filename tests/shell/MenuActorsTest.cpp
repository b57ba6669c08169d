// The menu's actors through taps: the startled rabbit, the fruit trees, and the grown-ups' gated
// button to the makers' profile, which opens only a plain account handle.
#include <algorithm>

#include "AppFixture.h"
#include "SkeletonMenuManager.h"
#include "SpriteRenderer.h"

namespace farm {
namespace {

using testing::AppFixture;

class MenuActorsTest : public AppFixture {
protected:
    void SetUp() override {
        StartApp("Menu");
        Run(1);
    }
    Vec2 Where(const std::string& name) { return engine().activeScene().FindObject(name)->position().xy(); }
    // Holds a finger on the gated button for that long, then lifts it.
    void HoldProfileButton(double seconds) {
        finger_.DownOnScreen(engine(),
                             *UiCanvas::ScreenPointOf(*engine().activeScene().FindObject("ProfileButton")));
        Run(seconds);
        finger_.Up(engine());
        Frame();
    }
    static constexpr const char* kAddress = "instagram://user?username=";
};

TEST_F(MenuActorsTest, EveryTapStartlesTheRabbitAgain) {
    const size_t mark = engine().events().Mark();
    TapWorld(Where("MenuRabbit"));
    Run(0.2);
    TapWorld(Where("MenuRabbit"));
    EXPECT_EQ(Count("anim", "MenuRabbit RabbitMM_Kaget", mark), 2u);
    EXPECT_EQ(Count("sfx", "kaget", mark), 2u);
    Run(2);
    EXPECT_TRUE(engine()
                    .activeScene()
                    .FindObject("MenuRabbit")
                    ->GetComponent<Animator>()
                    ->IsInState("RabbitMM_Idle"));
}

TEST_F(MenuActorsTest, ATreeWithFruitShakesAndDropsOneOfItsFruitsForEveryTap) {
    Object& tree = *engine().activeScene().FindObject("MangoTree");
    const std::vector<Sprite> fruits = tree.GetComponent<SkeletonMenuManager>()->buahs;
    const size_t mark = engine().events().Mark();
    TapWorld(Where("MangoTree") + Vec2{0, 2.5f});
    TapWorld(Where("MangoTree") + Vec2{0, 2.5f});
    EXPECT_EQ(Count("skeleton", "MangoTree 0 animation", mark), 2u);
    EXPECT_EQ(Count("anim", "MangoTree BuahJatuh", mark), 0u)
        << "the fruit falls half a second after the shake";
    Run(0.5);
    EXPECT_EQ(Count("anim", "MangoTree BuahJatuh", mark), 2u);
    const Sprite dropped = tree.GetChild(0)->GetComponent<SpriteRenderer>()->sprite;
    EXPECT_NE(std::find(fruits.begin(), fruits.end(), dropped), fruits.end()) << dropped.name;
    EXPECT_TRUE(tree.GetChild(0)->activeSelf()) << "the fruit is falling";
}

TEST_F(MenuActorsTest, AShakenTreeRustlesAndItsFruitBouncesAudiblyOnTheGrass) {
    size_t mark = engine().events().Mark();
    TapWorld(Where("AppleTree") + Vec2{0, 2.5f});
    EXPECT_EQ(Count("sfx", "rustle", mark), 1u);
    Run(0.5);
    EXPECT_EQ(Count("sfx", "boing", mark), 0u) << "still falling";
    Run(0.5);
    EXPECT_EQ(Count("sfx", "boing", mark), 1u) << "landed";

    mark = engine().events().Mark();
    TapWorld(Where("YoungTree") + Vec2{0, 0.8f});
    Run(1.5);
    EXPECT_EQ(Count("sfx", "rustle", mark), 1u);
    EXPECT_EQ(Count("sfx", "boing", mark), 0u) << "it has no fruit to drop";
}

TEST_F(MenuActorsTest, ATreeWithNoFruitOnlyShakes) {
    const size_t mark = engine().events().Mark();
    TapWorld(Where("YoungTree") + Vec2{0, 0.8f});
    Run(1);
    EXPECT_EQ(Count("skeleton", "YoungTree 0 animation", mark), 1u);
    EXPECT_EQ(Count("anim", "YoungTree BuahJatuh", mark), 0u);
}

TEST_F(MenuActorsTest, TheProfileOpensOnlyAfterAThreeSecondHold) {
    const size_t mark = engine().events().Mark();
    HoldProfileButton(2.5);
    Run(1);
    EXPECT_TRUE(engine().events().Since(mark, "open").empty())
        << "a child's tap or short press opens nothing";
    HoldProfileButton(3.1);
    EXPECT_EQ(Count("open", kAddress + session().settings().socialHandle, mark), 1u);
    EXPECT_EQ(engine().events().Since(mark, "open").size(), 1u);
}

TEST_F(MenuActorsTest, AHandleThatIsNotPlainIsRefused) {
    for (const std::string bad : {"maker&next=http://x", "a/b", "with space", "", "x%2Fy",
                                  "dot.dot.dot.dot.dot.dot.dot.dot", "caf\xc3\xa9", "a#b", "new\nline"}) {
        session().settings().socialHandle = bad;
        const size_t mark = engine().events().Mark();
        HoldProfileButton(3.1);
        EXPECT_TRUE(engine().events().Since(mark, "open").empty()) << bad;
        EXPECT_EQ(Count("log", "Profile not opened: the account handle is not a plain handle", mark), 1u)
            << bad;
    }
    session().settings().socialHandle = "farm_friends.2";
    HoldProfileButton(3.1);
    EXPECT_EQ(Count("open", std::string(kAddress) + "farm_friends.2"), 1u);
}

}  // namespace
}  // namespace farm
