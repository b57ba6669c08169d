// The harvest family's own strings, spelled out: each scene's names are found in the built scene,
// and what only shows in play (the mascot's drop for each basket slot, the clips' calls, the
// scene the harvest opens) is found in the event log of a game played through.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "SceneStrings.h"
#include "TuberStages.h"

namespace farm {
namespace {

using testing::NameKind;
using testing::PinnedName;

const PinnedName kTuberField[] = {
    {NameKind::Object, "MG2Manager"},    {NameKind::Object, "OrderPoint"},
    {NameKind::Object, "Bubble"},        {NameKind::Object, "UmbiPoint1"},
    {NameKind::Object, "UmbiPoint4"},    {NameKind::Object, "Umbi_carrot"},
    {NameKind::Object, "Umbi_potato"},   {NameKind::Object, "Umbi_sweetpotato"},
    {NameKind::Object, "Umbi_radish"},   {NameKind::Object, "Cacing"},
    {NameKind::Object, "Cacing(Clone)"}, {NameKind::Object, "HintMarker"},
    {NameKind::Object, "fruit1"},        {NameKind::Object, "fruit2"},
    {NameKind::Object, "fruit3"},        {NameKind::State, "Umbi_Idle"},
    {NameKind::State, "Umbi_Goyang"},    {NameKind::State, "Umbi_Harvest"},
    {NameKind::State, "Cacing"},         {NameKind::State, "Cacing_Harvest"},
    {NameKind::State, "Pulse"},          {NameKind::Operation, "Spawn"},
    {NameKind::Operation, "animSad"},    {NameKind::Operation, "Win"},
    {NameKind::Operation, "Destroy"},
};

const PinnedName kFruitWashing[] = {
    {NameKind::Object, "MG2S2Manager"},
    {NameKind::Object, "Cart"},
    {NameKind::Object, "DropPoint"},
    {NameKind::Object, "FruitPoint"},
    {NameKind::Object, "HintPoint"},
    {NameKind::Object, "Keran"},
    {NameKind::Object, "Air"},
    {NameKind::Object, "HintSwipe"},
    {NameKind::Object, "HintTap"},
    {NameKind::Object, "HintCarry"},
    {NameKind::Object, "apple"},
    {NameKind::Object, "mango"},
    {NameKind::Object, "mangosteen"},
    {NameKind::Tag, "Cart"},
    {NameKind::State, "Resting"},
    {NameKind::State, "BackToBasket"},
    {NameKind::State, "Empty"},
    {NameKind::State, "FillWater"},
    {NameKind::State, "Full"},
    {NameKind::State, "Diam"},
    {NameKind::State, "Goyang"},
    {NameKind::State, "GoyangEnd"},
    {NameKind::State, "RabbitMG2S2_In"},
    {NameKind::State, "Rabbit_HappyDropfruit1"},
    {NameKind::State, "Rabbit_Idle"},
    {NameKind::ClipEvent, "unbindBuah"},
    {NameKind::ClipEvent, "ChangeRound"},
    {NameKind::ClipEvent, "GoBack"},
    {NameKind::ClipEvent, "PlaySFX"},
    {NameKind::ClipEvent, "StopSFX"},
    {NameKind::ClipEvent, "EnableCart"},
    {NameKind::Operation, "RemoveDirt"},
    {NameKind::Operation, "ReturnBuah"},
    {NameKind::Operation, "GoBack"},
    {NameKind::Operation, "UnbindBuah"},
    {NameKind::Operation, "EnableCollider"},
    {NameKind::Operation, "PlaySFX"},
    {NameKind::Operation, "StopSFX"},
    {NameKind::Operation, "EnableCart"},
    {NameKind::Operation, "GenerateBuah"},
    {NameKind::Operation, "ChangeRound"},
    {NameKind::Operation, "Win"},
    {NameKind::Operation, "unbindBuah"},
};

class HarvestNamesTest : public testing::SceneFixture {
protected:
    std::string MissingIn(const std::string& scene, const auto& pinned) {
        Open(scene, testing::TuberStages());
        Frames(2);
        EXPECT_EQ(engine().activeScene().name(), scene);
        return testing::MissingNames(testing::CollectSceneStrings(engine().activeScene()), pinned);
    }
};

TEST_F(HarvestNamesTest, TheTuberFieldShowsItsNames) {
    EXPECT_EQ(MissingIn("MiniGame2", kTuberField), "");
}

TEST_F(HarvestNamesTest, TheFruitWashingShowsItsNames) {
    EXPECT_EQ(MissingIn("MiniGame2-2", kFruitWashing), "");
}

// Played through by the scenes' own bots: the mascot drops into each named slot, the harvest
// opens the washing by its name, and the washing's clips reach the operations they call (a
// misspelt call would stall the stage before the win).
TEST_F(HarvestNamesTest, PlayedThroughTheNamesShowInTheLog) {
    Open("MiniGame2", testing::TuberStages());
    ASSERT_TRUE(testing::PlayOnUntil(engine(), "MiniGame2-2", 90));
    for (const char* drop :
         {"Rabbit Rabbit_HappyDropfruit1", "Rabbit Rabbit_HappyDropfruit2", "Rabbit Rabbit_HappyDropfruit3"})
        EXPECT_TRUE(events().Contains("anim", drop)) << drop;
    EXPECT_TRUE(events().Contains("scene", "MiniGame2-2"));

    const size_t washing = events().Mark();
    bool shook = false;
    const auto bot = engine().sceneList().at(engine().activeScene().buildIndex()).makeBot();
    ASSERT_TRUE(testing::PlayWithBot(engine(), *bot, 240, [&] {
        if (const Object* cart = Find("Cart"))
            shook = shook || cart->GetComponent<Animator>()->GetBool("isGoyang");
        return events().Contains("anim", "Rabbit RabbitMG2S2_Win", washing);
    }));
    EXPECT_TRUE(shook) << "the cart's shake flag";
    for (const char* seen :
         {"Rabbit RabbitMG2S2_In", "Air FillWater", "Cart Goyang", "apple(Clone) BackToBasket",
          "Rabbit Rabbit_HappyDropfruit1", "mangosteen(Clone) BackToBasket"})
        EXPECT_TRUE(events().Contains("anim", seen, washing)) << seen;
}

}  // namespace
}  // namespace farm
