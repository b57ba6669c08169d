// The shape scene's names as the world sees them: the scene, its objects and templates, animator
// states and the operation the rabbit's throw calls, found in the built scene; and the names
// seen only in play (the hint's copy, the rabbit's cheer chosen by a basket spot's name, the
// basket's and the cart's states). A rename that changes one of them fails here.
#include <string>

#include "SceneStrings.h"
#include "ShapesFixture.h"

namespace farm {
namespace {

using testing::CollectSceneStrings;
using testing::MissingNames;
using testing::NameKind;
using testing::PinnedName;
using testing::ShapesFixture;

const PinnedName kShapesNames[] = {
    {NameKind::Object, "MatchShapeManager"},
    {NameKind::Object, "MSGUIManager"},
    {NameKind::Object, "Background"},
    {NameKind::Object, "Board"},
    {NameKind::Object, "BasketPoint"},
    {NameKind::Object, "fruit1"},
    {NameKind::Object, "fruit2"},
    {NameKind::Object, "fruit3"},
    {NameKind::Object, "TroliPoint"},
    {NameKind::Object, "CartSpot1"},
    {NameKind::Object, "CartSpot9"},
    {NameKind::Object, "CartFront"},
    {NameKind::Object, "SlotPoint"},
    {NameKind::Object, "SlotPoint1"},
    {NameKind::Object, "SlotPoint3"},
    {NameKind::Object, "PiecePoint"},
    {NameKind::Object, "PiecePoint1"},
    {NameKind::Object, "PiecePoint3"},
    {NameKind::Object, "Slot_circle"},
    {NameKind::Object, "Slot_square"},
    {NameKind::Object, "Slot_triangle"},
    {NameKind::Object, "Slot_star"},
    {NameKind::Object, "Slot_heart"},
    {NameKind::Object, "Slot_moon"},
    {NameKind::Object, "Shadow"},
    {NameKind::Object, "MSPiece"},
    {NameKind::Object, "MSHint"},
    {NameKind::Object, "MSBurst"},
    {NameKind::Object, "Star1"},
    {NameKind::Object, "Star5"},
    {NameKind::Object, "Confetti"},
    {NameKind::Object, "Rabbit"},

    {NameKind::State, "Burst"},
    {NameKind::State, "MS_FruitRest"},
    {NameKind::State, "MS_FruitPop"},
    {NameKind::State, "MS_CartIdle"},
    {NameKind::State, "MS_CartBump"},
    {NameKind::State, "Rabbit_StartSleep"},

    {NameKind::ClipEvent, "ThrowBasket"},
    {NameKind::Operation, "ThrowBasket"},
};

class ShapesNamesTest : public ShapesFixture {};

TEST_F(ShapesNamesTest, TheBuiltSceneHasEveryName) {
    EXPECT_EQ(sceneName(), "MatchShape");
    EXPECT_EQ(MissingNames(CollectSceneStrings(engine().activeScene()), kShapesNames), "");
}

TEST_F(ShapesNamesTest, ARoundPlaysTheNamesOfTheBasketTheCartAndTheRabbit) {
    const size_t mark = engine().events().Mark();
    PlayRound();
    for (const char* shown :
         {"fruit1 MS_FruitPop", "fruit2 MS_FruitPop", "fruit3 MS_FruitPop", "Rabbit Rabbit_Happyfruit1",
          "Rabbit Rabbit_Happyfruit2", "Rabbit Rabbit_Happyfruit3", "TroliPoint MS_CartBump"})
        EXPECT_TRUE(engine().events().Contains("anim", shown, mark)) << shown;
    EXPECT_EQ(CartFilled(), 3) << "the throw clip called the thrower by its operation's name";
}

// The idle hint is a copy of "MSHint"; the rabbit dozes with it and a touch wakes it, which the
// game decides by the dozing state's name.
TEST_F(ShapesNamesTest, TheIdleHintIsTheHintsCopyAndATouchWakesTheDozingRabbit) {
    ASSERT_TRUE(RunUntil([&] { return engine().activeScene().FindObject("MSHint(Clone)") != nullptr; }, 6));
    ASSERT_TRUE(RabbitIn("Rabbit_StartSleep"));
    _finger.Down(engine(), {0, -4.5f});
    Frame();
    EXPECT_TRUE(RabbitIn("Rabbit_SleepWake"));
    _finger.Up(engine());
    Frame();
}

}  // namespace
}  // namespace farm
