// The catch game's own strings, spelled out: the scene's names are found in the built scene, and
// the fruit's tag and clone name, the durian's picture name and the win's log lines in play.
#include <gtest/gtest.h>

#include "CatchFixture.h"
#include "SceneStrings.h"

namespace farm::testing {
namespace {

const PinnedName kCatch[] = {
    {NameKind::Object, "Orchard"},    {NameKind::Object, "Buah"},         {NameKind::Object, "Fruits"},
    {NameKind::Object, "Basket"},     {NameKind::Object, "CatchBoard"},   {NameKind::Object, "PointSlider"},
    {NameKind::Object, "Hint"},       {NameKind::Tag, "Fruit"},           {NameKind::State, "Goyang"},
    {NameKind::State, "Rest"},        {NameKind::State, "Cheer"},         {NameKind::State, "Rabbit_Move"},
    {NameKind::State, "Rabbit_Idle"}, {NameKind::Object, "DurianBounce"}, {NameKind::State, "Rabbit_Happy"},
    {NameKind::State, "Rabbit_Win"},
};

class CatchNamesTest : public CatchFixture {};

TEST_F(CatchNamesTest, TheSceneShowsItsNames) {
    OpenGame(1, false);
    EXPECT_EQ(engine().activeScene().name(), "CatchTheFruit");
    EXPECT_EQ(MissingNames(CollectSceneStrings(engine().activeScene()), kCatch), "");
}

TEST_F(CatchNamesTest, PlayedThroughTheNamesShowInTheLog) {
    OpenGame();
    Object& apple = Drop(RabbitAt().x, "apple");
    EXPECT_EQ(apple.name, "Buah(Clone)");
    EXPECT_EQ(apple.tag, "Fruit");
    RunUntil([&] { return FruitInTheAir().empty(); }, 3);
    EXPECT_EQ(Catches(), 1u) << "a fruit tagged \"Fruit\" is caught";

    Feed("durian");
    EXPECT_EQ(Hits(), 1u) << "the picture named \"durian\" hurts";

    for (int i = 0; i < 60 && !events().Contains("log", "awal"); ++i) Feed();
    ASSERT_TRUE(events().Contains("log", "awal"));
    const size_t won = events().Mark();
    ASSERT_TRUE(RunUntil([&] { return events().Contains("log", "akhir", won); }, 4));
    EXPECT_TRUE(RunUntil([&] { return engine().activeScene().name() == "Menu"; }, 3));
}

}  // namespace
}  // namespace farm::testing
