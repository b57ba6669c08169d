// A long afternoon: 500 scene loads in a row through the real flow (the title's start, the
// menu's games, the back key out of a game, out of the menu), and the heap must not grow.
#include <gtest/gtest.h>

#include <malloc.h>

#include "AppFixture.h"
#include "MenuScene.h"

namespace farm {
namespace {

size_t HeapInUse() { return mallinfo2().uordblks; }

class SoakTest : public testing::AppFixture {
protected:
    int loads = 0;

    void WaitForScene(const std::string& name) {
        ASSERT_TRUE(RunUntil([&] { return sceneName() == name; }, 5)) << "stuck before " << name << " in " << sceneName();
        ++loads;
    }

    // Title -> Menu -> each game -> back to Menu ... -> back to the title.
    void OneRound(const std::vector<std::string>& games) {
        gm().SelectLevel("Menu");
        WaitForScene("Menu");
        for (const std::string& game : games) {
            gm().SelectLevel(game);
            WaitForScene(game);
            Run(0.5);
            PressBack();
            WaitForScene("Menu");
        }
        PressBack();
        WaitForScene("Title");
    }
};

TEST_F(SoakTest, FiveHundredLoadsLeaveTheHeapAsItWas) {
    StartApp();
    const std::vector<std::string> games = MenuGames(engine().sceneList());
    ASSERT_FALSE(games.empty());
    gm().adsCD = 1e9;  // adverts are their own test; here only the loads count
    engine().events().SetCapacity(64);  // the event log is a bounded ring: keep it full from the start
    OneRound(games);   // the first round fills the caches and pools that stay
    const size_t before = HeapInUse();
    while (loads < 500) OneRound(games);
    const size_t after = HeapInUse();
    RecordProperty("heap_before", std::to_string(before));
    RecordProperty("heap_after", std::to_string(after));
    EXPECT_LT(after, before + (1u << 20)) << loads << " loads: " << before << " -> " << after << " bytes in use";
}

}  // namespace
}  // namespace farm
