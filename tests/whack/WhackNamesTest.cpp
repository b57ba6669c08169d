// The names whack-a-rabbit shows the world, as literals: found in the built scene (objects,
// templates, animator states, operations), and in play (the clones' states, the sounds, the
// hint follower's sign), so that a rename which changes one of them fails here.
#include <string>

#include "AppFixture.h"
#include "SceneStrings.h"

namespace farm {
namespace {

using testing::AppFixture;
using testing::NameKind;
using testing::PinnedName;

constexpr PinnedName kWhackScenePins[] = {
    {NameKind::Object, "MG9Manager"},
    {NameKind::Object, "BunnyPink"},
    {NameKind::Object, "BunnyWhite"},
    {NameKind::Object, "BunnyBrown"},
    {NameKind::Object, "Body"},
    {NameKind::Object, "Stars"},
    {NameKind::Object, "Burst"},
    {NameKind::Object, "Hammer"},
    {NameKind::Object, "Lubang (1)"},
    {NameKind::Object, "Lubang (7)"},
    {NameKind::Object, "LubangFront (1)"},
    {NameKind::Object, "LubangMask (7)"},
    {NameKind::Object, "MG9Hint"},
    {NameKind::Object, "Cheer"},
    {NameKind::Object, "Figure"},
    {NameKind::Object, "Star1"},
    {NameKind::Object, "Star4"},
    {NameKind::Object, "Bursts"},
    {NameKind::Object, "Burst1"},
    {NameKind::Object, "Burst3"},
    {NameKind::Object, "Pop1"},
    {NameKind::State, "Hidden"},
    {NameKind::State, "Jump"},
    {NameKind::State, "Up"},
    {NameKind::State, "Escape"},
    {NameKind::State, "Whack"},
    {NameKind::State, "Cheer"},
    {NameKind::State, "Pop"},
    {NameKind::Operation, "AddScore"},
    {NameKind::Operation, "ReducePoint"},
};

class WhackNamesTest : public AppFixture {
protected:
    const SceneEntry& Entry() { return engine().sceneList().at(engine().sceneList().IndexOf("MiniGame9")); }
};

TEST_F(WhackNamesTest, TheBuiltSceneBearsEveryPinnedName) {
    StartApp("MiniGame9");
    ASSERT_EQ(sceneName(), "MiniGame9");
    EXPECT_EQ(testing::MissingNames(testing::CollectSceneStrings(engine().activeScene()), kWhackScenePins),
              "");
}

// What only play shows: each colour's copy going through its states, the sounds, and the sign
// the hint follower waits for.
TEST_F(WhackNamesTest, PlayShowsTheClonesStatesAndTheSounds) {
    StartApp("MiniGame9");
    std::unique_ptr<Bot> bot = Entry().makeBot();
    ASSERT_TRUE(RunUntil(
        [&] {
            bot->Act(engine());
            return sceneName() == "Menu";
        },
        120))
        << bot->Trouble();
    for (const char* colour : {"BunnyPink", "BunnyWhite", "BunnyBrown"})
        for (const char* state : {"Jump", "Whack"}) {
            const std::string line = std::string(colour) + "(Clone) " + state;
            EXPECT_GE(Count("anim", line), 1u) << line;
        }
    for (const char* sound : {"bonk", "giggle", "hop", "win"}) EXPECT_GE(Count("sfx", sound), 1u) << sound;
    EXPECT_EQ(Entry().progressSign, "sfx bonk");
}

}  // namespace
}  // namespace farm
