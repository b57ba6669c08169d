// The juice family's own strings, as literals: each is found in the built scene (objects,
// templates, tags, animator states, operations) or, where it only shows in play (the copies'
// names, the order pictures, the log lines, the follower's sign), in what the game does. A
// rename that changes one fails here.
#include <set>

#include "AppFixture.h"
#include "DrumPad.h"
#include "JuiceBarManager.h"
#include "JuiceDispenser.h"
#include "SceneCatalog.h"
#include "SceneStrings.h"
#include "TappableNote.h"

namespace farm {
namespace {

using testing::AppFixture;
using testing::CollectSceneStrings;
using testing::MissingNames;
using testing::NameKind;
using testing::PinnedName;

constexpr PinnedName kJuiceBarNames[] = {
    {NameKind::Object, "MG8Manager"},
    {NameKind::Object, "DPositions"},
    {NameKind::Object, "Jus1"},
    {NameKind::Object, "Jus2"},
    {NameKind::Object, "Jus3"},
    {NameKind::Object, "JusMang"},
    {NameKind::Object, "JusNgis"},
    {NameKind::Object, "JusWor"},
    {NameKind::Object, "GlassPlace"},
    {NameKind::Object, "GlassHome"},
    {NameKind::Object, "EmptyGlass"},
    {NameKind::Object, "GelasBubble"},
    {NameKind::Object, "Served1"},
    {NameKind::Object, "Served2"},
    {NameKind::Object, "Served3"},
    {NameKind::Object, "Rabbit"},
    {NameKind::Object, "Bubble"},
    {NameKind::Object, "Task"},
    {NameKind::Object, "HintDrag"},
    {NameKind::Object, "HintTap"},
    {NameKind::Tag, "Gelas"},
    {NameKind::State, "Mangga"},
    {NameKind::State, "Manggis"},
    {NameKind::State, "Wortel"},
    {NameKind::State, "Idle"},
    {NameKind::State, "GlassIn"},
    {NameKind::State, "Held"},
    {NameKind::State, "Back"},
    {NameKind::State, "1"},
    {NameKind::State, "2"},
    {NameKind::State, "3"},
    {NameKind::State, "Rabbit_Sad"},
    {NameKind::State, "Rabbit_MG8Happy"},
    {NameKind::State, "Rabbit_Win"},
    {NameKind::State, "Pulse"},
    {NameKind::Operation, "AnimasiGelasTerisi"},
    {NameKind::Operation, "BindGelas"},
    {NameKind::Operation, "UnbindGelas"},
};

constexpr PinnedName kNoteTappingNames[] = {
    {NameKind::Object, "ClickArea"}, {NameKind::Object, "Notes"},  {NameKind::Object, "Note1"},
    {NameKind::Object, "Note8"},     {NameKind::Object, "Rabbit"}, {NameKind::Object, "PadHint"},
    {NameKind::Object, "MG8S2Hint"}, {NameKind::Tag, "ClickArea"}, {NameKind::Tag, "Note"},
    {NameKind::State, "Idle"},       {NameKind::State, "Press"},   {NameKind::State, "Hit"},
    {NameKind::State, "Dance"},      {NameKind::State, "Cheer"},
};

class JuiceNamesTest : public AppFixture {
protected:
    void Open(const char* scene) {
        StartApp(scene);
        Run(0.5);
        ASSERT_EQ(sceneName(), scene) << "the scene is opened by this name";
    }
};

TEST_F(JuiceNamesTest, TheJuiceBarBuildsItsNames) {
    Open("MiniGame8");
    EXPECT_EQ(MissingNames(CollectSceneStrings(engine().activeScene()), kJuiceBarNames), "");
}

TEST_F(JuiceNamesTest, TheNoteStageBuildsItsNames) {
    Open("MiniGame8-2");
    EXPECT_EQ(MissingNames(CollectSceneStrings(engine().activeScene()), kNoteTappingNames), "");
}

// The dispensers in play are copies of their templates, and the order pictures are named so
// that "gel<word>-full" orders the dispenser "Jus<word>(Clone)".
TEST_F(JuiceNamesTest, TheDispenserCopiesAndTheOrderPicturesCarryTheJuicesWords) {
    Open("MiniGame8");
    std::set<std::string> dispensers, orders;
    for (const JuiceDispenser* dispenser : engine().FindAll<JuiceDispenser>())
        dispensers.insert(dispenser->object().name + " " + dispenser->juiceName);
    for (const Sprite& picture : JuiceBarManager::instance->orderSprites) orders.insert(picture.name);
    EXPECT_EQ(dispensers, (std::set<std::string>{"JusMang(Clone) Mangga", "JusNgis(Clone) Manggis",
                                                 "JusWor(Clone) Wortel"}));
    EXPECT_EQ(orders, (std::set<std::string>{"gelmang-full", "gelngis-full", "gelwor-full"}));
    EXPECT_TRUE(orders.count(JuiceBarManager::instance->orderPicture->sprite.name))
        << "the bubble shows one of them";
}

// A tap on a note writes "Note", a tap on the pad "Click"; a note taken shows as the pad's
// "Hit", the sign the hint follower watches for in this stage.
TEST_F(JuiceNamesTest, TheNoteStageLogsItsTapsAndShowsTheFollowersSign) {
    Open("MiniGame8-2");
    const SceneList list = MakeSceneCatalog();
    EXPECT_EQ(list.at(list.IndexOf("MiniGame8-2")).progressSign, "anim ClickArea Hit");

    DrumPad& pad = *engine().FindAll<DrumPad>().front();
    const size_t mark = engine().events().Mark();
    TapWorld(pad.object().position().xy() + Vec2{1.1f, -0.3f});
    EXPECT_EQ(Count("log", "Click", mark), 1u);
    ASSERT_TRUE(RunUntil([&] { return pad.clickable.get() != nullptr; }, 4));
    TapWorld(pad.clickable->position().xy());
    EXPECT_EQ(Count("log", "Note", mark), 1u);
    EXPECT_EQ(Count("anim", "ClickArea Hit", mark), 1u);
}

}  // namespace
}  // namespace farm
