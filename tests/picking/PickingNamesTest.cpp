// The fruit picking's own strings, as the built scene and the play show them: a rename of the
// code must leave every one of them as it is.
#include <gtest/gtest.h>

#include "PickingFixture.h"
#include "SceneStrings.h"

namespace farm {
namespace {

using testing::NameKind;
using testing::PinnedName;

// Numbered objects are pinned by samples, such as the first and the twelfth hanging point, not by
// the whole run of numbers.
const PinnedName kPickingNames[] = {
    {NameKind::Object, "MG3Manager"},     {NameKind::Object, "MG3Hint"},
    {NameKind::Object, "Bubble"},         {NameKind::Object, "Basket"},
    {NameKind::Object, "Order1"},         {NameKind::Object, "Order3"},
    {NameKind::Object, "fruit1"},         {NameKind::Object, "fruit2"},
    {NameKind::Object, "fruit3"},         {NameKind::Object, "Plant1"},
    {NameKind::Object, "Plant2"},         {NameKind::Object, "PaprikaPoint1"},
    {NameKind::Object, "PaprikaPoint12"}, {NameKind::Object, "Buah_tomato"},
    {NameKind::Object, "Buah_eggplant"},  {NameKind::Object, "Buah_paprika"},
    {NameKind::State, "Buah_Idle"},       {NameKind::State, "Buah_Goyang"},
    {NameKind::State, "Pulse"},           {NameKind::Operation, "Spawn"},
    {NameKind::Operation, "Win"},         {NameKind::Operation, "Destroy"},
    {NameKind::Object, "Carried"},
};

class PickingNamesTest : public testing::PickingFixture {};

TEST_F(PickingNamesTest, TheSceneBuildsEveryNameItIsKnownBy) {
    OpenPicking(1);
    EXPECT_EQ(engine().activeScene().name(), "MiniGame3");
    EXPECT_EQ(testing::MissingNames(testing::CollectSceneStrings(engine().activeScene()), kPickingNames), "");
}

TEST_F(PickingNamesTest, PlayShowsTheStatesTheHintCopyAndTheWrongPickLine) {
    OpenPicking(1);
    // A set can order every kind that hangs, and then no pick would be wrong. Later seeds are
    // opened until some hanging fruit matches no order. Each opening replaces the scene, so the
    // fruit is looked up again after the loop.
    for (uint64_t seed = 2; seed <= 200 && !Unordered(); ++seed) OpenPicking(seed);
    PickableFruit* wrong = Unordered();
    ASSERT_TRUE(wrong);
    const std::string kind = wrong->Picture().name;
    const size_t mark = events().Mark();
    // Half a unit is short of the picking distance, so the fruit stays on the plant and wobbles.
    // The movement to 2.5 units then takes it off.
    TakeAndDrag(*wrong, {0, -0.5f});
    EXPECT_TRUE(events().Contains("anim", wrong->object().name + " Buah_Goyang", mark));
    MoveTo(At(*wrong) + Vec2{0, -2.5f});
    Release();
    // The wrong pick is judged when the fruit lands, not when it comes off, so the flight has to
    // end before the log is read.
    Run(0.5);
    EXPECT_TRUE(events().Contains("anim", wrong->object().name + " Buah_Idle", mark));
    EXPECT_EQ(events().Count("log", "MG3: no open order shows " + kind, mark), 1u);

    // A little more than the five idle seconds after which the hint appears.
    Run(5.2);
    EXPECT_NE(Find("MG3Hint(Clone)"), nullptr) << "the idle glove is a copy of \"MG3Hint\"";
}

}  // namespace
}  // namespace farm
