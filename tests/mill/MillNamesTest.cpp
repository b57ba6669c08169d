// The mill family's own strings, as literals: every name the two scenes are built with (objects,
// tags, animator states, clip events, operations) is found in the built scene, and what only
// shows in play (the scene names, the crank's log line, the panel's click, the animators' bool
// parameters, the sorting layers, the trace's animation lines) is found while a bot plays.
// A rename that changes one of them fails here.
#include <string>

#include "Animator.h"
#include "AppFixture.h"
#include "BreadBakingBot.h"
#include "FlourMillBot.h"
#include "Oven.h"
#include "SceneStrings.h"
#include "SpriteRenderer.h"

namespace farm {
namespace {

using testing::AppFixture;
using testing::NameKind;
using testing::PinnedName;

// The string table for the grinding scene. Each entry pairs a text with the kind of place it has
// to turn up in, and the build test expects the list of missing entries to come back empty.
// Strings that appear only while the game runs don't belong here, because the scene is read right
// after it is built.
constexpr PinnedName kMillNames[] = {
    {NameKind::Object, "MG6Manager"},
    {NameKind::Object, "Background"},
    {NameKind::Object, "Mill"},
    {NameKind::Object, "MillHandle"},
    {NameKind::Object, "Arm"},
    {NameKind::Object, "Knob"},
    {NameKind::Object, "Hopper"},
    {NameKind::Object, "Batu1"},
    {NameKind::Object, "Batu2"},
    {NameKind::Object, "Batu3"},
    {NameKind::Object, "Puff"},
    {NameKind::Object, "Meja"},
    {NameKind::Object, "Product"},
    {NameKind::Object, "Bubble"},
    {NameKind::Object, "Task"},
    {NameKind::Object, "Sapi"},
    {NameKind::Object, "HintBatu"},
    {NameKind::Object, "HintBahan"},
    {NameKind::Object, "HintPutar"},
    {NameKind::State, "Idle"},
    {NameKind::State, "Millhandle"},
    {NameKind::State, "Diam"},
    {NameKind::State, "Isi"},
    {NameKind::State, "BatuDiam"},
    {NameKind::State, "BatuHilang"},
    {NameKind::State, "BahanDiam"},
    {NameKind::State, "BahanPilih"},
    {NameKind::State, "Finish"},
    {NameKind::State, "False"},
    {NameKind::State, "BubbleIdle"},
    {NameKind::State, "Rabbit6Idle"},
    {NameKind::State, "Rabbit6"},
    {NameKind::State, "Rabbit6Sad"},
    {NameKind::State, "Rabbit6Win"},
    {NameKind::State, "Sapi6Idle"},
    {NameKind::State, "Sapi6"},
    {NameKind::Operation, "ChangePhase"},
};

// The same table for the baking scene. A text can stand here under several kinds, and such entries
// are not duplicates: "Oven" is both an object and a tag, "Next" an object and an operation, and
// "PlaySFX" a clip event and an operation. Dropping one of a pair would drop its check.
constexpr PinnedName kBreadNames[] = {
    {NameKind::Object, "MG6S2Manager"},
    {NameKind::Object, "Background"},
    {NameKind::Object, "Meja"},
    {NameKind::Object, "Tepung"},
    {NameKind::Object, "Gula"},
    {NameKind::Object, "Telur"},
    {NameKind::Object, "Susu"},
    {NameKind::Object, "Stream"},
    {NameKind::Object, "Crack"},
    {NameKind::Object, "Yolk"},
    {NameKind::Object, "Mangkok"},
    {NameKind::Object, "TuangPoint"},
    {NameKind::Object, "MangkokMask"},
    {NameKind::Object, "HintPoint"},
    {NameKind::Object, "Mixer"},
    {NameKind::Object, "Beaters"},
    {NameKind::Object, "Adonan"},
    {NameKind::Object, "PanelAdonan"},
    {NameKind::Object, "Prev"},
    {NameKind::Object, "Next"},
    {NameKind::Object, "Oven"},
    {NameKind::Object, "Glow"},
    {NameKind::Object, "RotiPoint"},
    {NameKind::Object, "Hinge"},
    {NameKind::Object, "Pintu"},
    {NameKind::Object, "Progress"},
    {NameKind::Object, "Track"},
    {NameKind::Object, "Fill"},
    {NameKind::Object, "Rail"},
    {NameKind::Object, "BubbleMask"},
    {NameKind::Object, "Cek"},
    {NameKind::Object, "BreadTray"},
    {NameKind::Object, "CooledBread1"},
    {NameKind::Object, "CooledBread3"},
    {NameKind::Object, "MixerHook"},
    {NameKind::Object, "Bubble"},
    {NameKind::Object, "Task"},
    {NameKind::Object, "HintTarik"},
    {NameKind::Object, "HintKlik"},
    {NameKind::Object, "HintAduk"},
    {NameKind::Tag, "Telur"},
    {NameKind::Tag, "Cart"},
    {NameKind::Tag, "Oven"},
    {NameKind::State, "BahanDiam"},
    {NameKind::State, "Tuang"},
    {NameKind::State, "PecahTelur"},
    {NameKind::State, "MixerDiam"},
    {NameKind::State, "MixerPutar"},
    {NameKind::State, "AdonanDiam"},
    {NameKind::State, "Done"},
    {NameKind::State, "PanelDiam"},
    {NameKind::State, "BreadsCheer"},
    {NameKind::State, "OvenBuka"},
    {NameKind::State, "OvenTutup"},
    {NameKind::State, "OvenPanggang"},
    {NameKind::State, "OvenMembuka"},
    {NameKind::State, "BubbleIdle"},
    {NameKind::ClipEvent, "PlaySFX"},
    {NameKind::ClipEvent, "BackAndDisable"},
    {NameKind::ClipEvent, "ChangeRound"},
    {NameKind::ClipEvent, "StartTimer"},
    {NameKind::ClipEvent, "ServeRoti"},
    {NameKind::Operation, "PlaySFX"},
    {NameKind::Operation, "BackAndDisable"},
    {NameKind::Operation, "ResetSprite"},
    {NameKind::Operation, "Next"},
    {NameKind::Operation, "Prev"},
    {NameKind::Operation, "ChangeRound"},
    {NameKind::Operation, "StartTimer"},
    {NameKind::Operation, "ServeRoti"},
};

// Lookups shared by the four tests. They read the scene that is active at the moment of the call,
// so a test that crosses into another scene has to check the scene name before it uses them.
class MillNamesTest : public AppFixture {
protected:
    // Returns a reference, so the name has to exist in the active scene. The name is added to the
    // failure message because the callers' own checks don't show it.
    Object& Find(const char* name) {
        Object* o = engine().activeScene().FindObject(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // An object without an animator reads as false, so a lost component shows up as a parameter
    // that was never seen set.
    bool BoolOf(const char* object, const char* parameter) {
        const Animator* anim = Find(object).GetComponent<Animator>();
        return anim && anim->GetBool(parameter);
    }
    // Walks the scene's template list instead of using FindObject, and gives null when no template
    // has the name.
    const Object* Template(const char* name) {
        for (const auto& o : engine().activeScene().templates())
            if (o->name == name) return o.get();
        return nullptr;
    }
    // Calling rfind with position 0 can match only at the very start of the text, so a line that
    // has the prefix further in adds 0. The comparison's result, 0 or 1, is added straight to the
    // count.
    size_t LogLinesStartingWith(const std::string& prefix) {
        size_t n = 0;
        for (const LoggedEvent& e : engine().events().Since(0, "log")) n += e.text.rfind(prefix, 0) == 0;
        return n;
    }
};

// Checks the names without playing. The half second before the check gives the scene time to start
// up, which the cloned stone marker below relies on.
TEST_F(MillNamesTest, TheMillIsBuiltWithItsNames) {
    StartApp("MiniGame6");
    Run(0.5);
    ASSERT_EQ(sceneName(), "MiniGame6");
    EXPECT_EQ(testing::MissingNames(testing::CollectSceneStrings(engine().activeScene()), kMillNames), "");
    // An order picture is its grain's picture name with "flour" appended.
    const std::string order = Find("Task").GetComponent<SpriteRenderer>()->sprite.name;
    // The test doesn't fix which grain is ordered, so each of the three flour pictures is
    // accepted.
    EXPECT_TRUE(order == "mg6_wheatflour" || order == "mg6_riceflour" || order == "mg6_cornflour") << order;
    EXPECT_NE(engine().activeScene().FindObject("HintBatu(Clone)"), nullptr) << "the stone marker";
}

// Plays the grinding scene through with a bot and reads the names from the trace afterwards. By
// then the bread scene is active, so the trace has to outlive the scene that wrote it.
TEST_F(MillNamesTest, TheMillShowsItsNamesInPlayAndOpensTheBreadStage) {
    StartApp("MiniGame6");
    auto bot = MakeFlourMillBot();
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition also drives the play: each evaluation lets the bot act and then looks
            // at the scene name. Without this call nothing would touch the mill and the wait would
            // run into its limit of 120.
            bot->Act(engine());
            return sceneName() == "MiniGame6-2";
        },
        120))
        << bot->Trouble();
    // A trace line is the object's name, a space and the state it entered. One appearance of each
    // line is enough here.
    for (const char* line : {"Batu1 BatuHilang", "Batu3 BatuHilang", "Hopper Isi", "MillHandle Millhandle",
                             "MillHandle Idle", "Product Finish", "Rabbit Rabbit6", "Rabbit Rabbit6Win"})
        EXPECT_GT(Count("anim", line), 0u) << line;
    // An exact count, unlike the loop above: a product that finishes once too often fails as well
    // as one that is missed.
    EXPECT_EQ(Count("anim", "Product Finish"), 6u);
    // Only the start of the line is pinned, up to the comma after the vector, so whatever follows
    // may vary.
    EXPECT_GT(LogLinesStartingWith("(0.0, 0.0, 90.0),"), 0u) << "the crank's line at the rest pose";
}

TEST_F(MillNamesTest, TheBreadStageIsBuiltWithItsNames) {
    StartApp("MiniGame6-2");
    Run(0.5);
    ASSERT_EQ(sceneName(), "MiniGame6-2");
    EXPECT_EQ(testing::MissingNames(testing::CollectSceneStrings(engine().activeScene()), kBreadNames), "");
    // If both names gave the same layer, the glove checks below would pass without proving that
    // the gloves have a layer of their own.
    EXPECT_NE(SortingLayer("Hint"), SortingLayer("Default"));
    for (const char* hint : {"HintTarik", "HintKlik", "HintAduk"}) {
        const Object* glove = Template(hint);
        ASSERT_NE(glove, nullptr) << hint;
        // Every renderer in the glove is checked, not just the first: one part left on another
        // layer could be drawn behind the scene while the rest shows.
        for (const SpriteRenderer* r : glove->GetComponentsInChildren<SpriteRenderer>(true))
            EXPECT_EQ(r->sortingLayer, SortingLayer("Hint")) << hint;
    }
}

// Plays the baking scene through with a bot, sampling the animators and the oven door on the way,
// because parameters and layers leave no line in the trace to count afterwards.
TEST_F(MillNamesTest, TheBreadStageShowsItsNamesInPlayAndGoesBackToTheMenu) {
    StartApp("MiniGame6-2");
    auto bot = MakeBreadBakingBot();
    // The first three flags start false and stay true once their condition has been seen. The last
    // works the other way: it starts true, and a single bad sample turns it false for good.
    bool mixing = false, baking = false, doorOverDough = false, doorOpen = true;
    ASSERT_TRUE(RunUntil(
        [&] {
            bot->Act(engine());
            // This has to come before the lookups below, since the mixer and the oven belong to
            // the bread scene. The wait ends only at the menu; any other scene keeps it going
            // until the limit.
            if (sceneName() != "MiniGame6-2") return sceneName() == "Menu";
            mixing = mixing || BoolOf("Mixer", "isMixing");
            const bool shut = BoolOf("Oven", "isBaking");
            baking = baking || shut;
            const int door = Find("Pintu").GetComponent<SpriteRenderer>()->sortingLayer;
            // The shut door needs to be seen on this layer only once, so samples where it hasn't
            // changed layer yet do no harm.
            if (shut) doorOverDough = doorOverDough || door == SortingLayer("Basket");
            // The open door is held to its layer on every sample, but only in the resting open
            // state. While the oven is moving between open and shut, neither door check applies to
            // it.
            if (!shut && Find("Oven").GetComponent<Animator>()->IsInState("OvenBuka"))
                doorOpen = doorOpen && door == SortingLayer("Default");
            return false;
        },
        150))
        << bot->Trouble();
    EXPECT_TRUE(mixing) << "the mixer's \"isMixing\"";
    EXPECT_TRUE(baking) << "the oven's \"isBaking\"";
    // The two door checks mean something only if these are different layers.
    EXPECT_NE(SortingLayer("Basket"), SortingLayer("Default"));
    EXPECT_TRUE(doorOverDough) << "the shut oven's door on \"Basket\"";
    EXPECT_TRUE(doorOpen) << "the open oven's door on \"Default\"";
    for (const char* line :
         {"Tepung Tuang", "Gula Tuang", "Telur PecahTelur", "Susu Tuang", "Mixer MixerPutar",
          "Oven OvenTutup", "Oven OvenPanggang", "Oven OvenMembuka", "Adonan Done"})
        EXPECT_GT(Count("anim", line), 0u) << line;
    EXPECT_EQ(Count("anim", "Adonan Done"), 3u) << "three breads served";
    EXPECT_GT(Count("ui", "click Next"), 0u) << "the panel's arrow";
}

}  // namespace
}  // namespace farm
