// The names the hay games show the world, as literals: found in the two built scenes (objects,
// templates, tags, animator states, skeleton animations, clip events, operations) and in play
// (the log lines, the sounds, the clones and the states played, the way on to the run), so that
// a rename which changes one of them fails here.
#include <iterator>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "SceneStrings.h"

namespace farm {
namespace {

using testing::AppFixture;
using testing::NameKind;
using testing::PinnedName;

constexpr PinnedName kLanesPins[] = {
    {NameKind::Object, "MG5Manager"},   {NameKind::Object, "Rabbit"},      {NameKind::Object, "Fork"},
    {NameKind::Object, "ForkHay"},      {NameKind::Object, "Trail"},       {NameKind::Object, "Field1"},
    {NameKind::Object, "Field3"},       {NameKind::Object, "Ground"},      {NameKind::Object, "Lanes"},
    {NameKind::Object, "LaneSlot1"},    {NameKind::Object, "LaneSlot3"},   {NameKind::Object, "Sunflower"},
    {NameKind::Object, "HayLane"},      {NameKind::Object, "HayLaneBack"}, {NameKind::Object, "StartPoint"},
    {NameKind::Object, "Hay"},          {NameKind::Object, "Tuft1"},       {NameKind::Object, "Areas"},
    {NameKind::Object, "Starter"},      {NameKind::Object, "Destroyer"},   {NameKind::Object, "Guide"},
    {NameKind::Object, "Arrow1"},       {NameKind::Object, "Hint"},        {NameKind::Object, "Hand"},
    {NameKind::Object, "MarkerDone"},   {NameKind::Object, "Marker9"},     {NameKind::Object, "Bales"},
    {NameKind::Object, "Bale6"},        {NameKind::Object, "HUD"},         {NameKind::Object, "LeftBtnSlot"},
    {NameKind::Object, "RightBtnSlot"}, {NameKind::Object, "LeftBtn"},     {NameKind::Object, "RightBtn"},
    {NameKind::Tag, "Starter"},         {NameKind::Tag, "Destroyer"},      {NameKind::State, "Glow"},
    {NameKind::State, "Rest"},          {NameKind::State, "Dig"},          {NameKind::State, "Idle"},
    {NameKind::State, "Press"},         {NameKind::State, "Pop"},          {NameKind::Operation, "StartWalk"},
    {NameKind::Operation, "EndWalk"},   {NameKind::Operation, "Destroy"},
};

constexpr PinnedName kCartPins[] = {
    {NameKind::Object, "MG5S2Manager"},
    {NameKind::Object, "Track"},
    {NameKind::Object, "Rabbit"},
    {NameKind::Object, "Runner"},
    {NameKind::Object, "Body"},
    {NameKind::Object, "Load"},
    {NameKind::Object, "1"},
    {NameKind::Object, "3"},
    {NameKind::Object, "Falling"},
    {NameKind::Object, "Sparkle"},
    {NameKind::Object, "Group1"},
    {NameKind::Object, "Group7"},
    {NameKind::Object, "Bale1"},
    {NameKind::Object, "Stone1"},
    {NameKind::Object, "CowSpot"},
    {NameKind::Object, "Sapi"},
    {NameKind::Object, "Ender"},
    {NameKind::Object, "Meadow1"},
    {NameKind::Object, "Barn"},
    {NameKind::Object, "TaskSlot"},
    {NameKind::Object, "Task9"},
    {NameKind::Object, "SwipeHintUp"},
    {NameKind::Object, "SwipeHintDown"},
    {NameKind::Tag, "Bale"},
    {NameKind::Tag, "Batu"},
    {NameKind::Tag, "Sapi"},
    {NameKind::Tag, "Ender"},
    {NameKind::State, "Run"},
    {NameKind::State, "Tambah1"},
    {NameKind::State, "Tambah3"},
    {NameKind::State, "Jatuh1"},
    {NameKind::State, "Jatuh3"},
    {NameKind::State, "Win"},
    {NameKind::State, "Chew"},
    {NameKind::Skeleton, "animation"},
    {NameKind::Skeleton, "hit"},
    {NameKind::ClipEvent, "AddBale"},
    {NameKind::ClipEvent, "RemoveBale"},
    {NameKind::Operation, "AddBale"},
    {NameKind::Operation, "RemoveBale"},
};

class HayNamesTest : public AppFixture {
protected:
    const SceneEntry& Entry(const char* scene) {
        return engine().sceneList().at(engine().sceneList().IndexOf(scene));
    }
    // Plays the scene with its own bot until `done`, at most `limit` seconds.
    void PlayUntil(const char* scene, const std::function<bool()>& done, double limit) {
        std::unique_ptr<Bot> bot = Entry(scene).makeBot();
        ASSERT_TRUE(RunUntil(
            [&] {
                bot->Act(engine());
                return done();
            },
            limit))
            << bot->Trouble();
    }
};

struct ScenePins {
    const char* scene;
    const PinnedName* begin;
    const PinnedName* end;
};

class HayScenePinsTest : public HayNamesTest, public ::testing::WithParamInterface<ScenePins> {};

TEST_P(HayScenePinsTest, TheBuiltSceneBearsEveryPinnedName) {
    StartApp(GetParam().scene);
    ASSERT_EQ(sceneName(), GetParam().scene);
    const std::vector<PinnedName> pins(GetParam().begin, GetParam().end);
    EXPECT_EQ(testing::MissingNames(testing::CollectSceneStrings(engine().activeScene()), pins), "");
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, HayScenePinsTest,
    ::testing::Values(ScenePins{"MiniGame5", std::begin(kLanesPins), std::end(kLanesPins)},
                      ScenePins{"MiniGame5-2", std::begin(kCartPins), std::end(kCartPins)}),
    [](const auto& info) { return info.index == 0 ? "HayLanes" : "HayCartRun"; });

// The lanes in play: a press and a let-go of the walk button (its log lines and ui events),
// then the bot's play to the end: the fork, the sounds, the bales and the way on to the run.
TEST_F(HayNamesTest, TheLanesPlayedShowTheirLogLinesSoundsAndTheWayOn) {
    StartApp("MiniGame5");
    Run(1);  // the cut-out that opens the scene is over: the screen takes presses
    auto button = [&] { return engine().activeScene().FindObject("LeftBtn"); };
    ASSERT_TRUE(RunUntil([&] { return button() && button()->activeInHierarchy(); }, 3));
    _finger.DownOnScreen(engine(), *UiCanvas::ScreenPointOf(*button()));
    Run(0.25);
    _finger.Up(engine());
    Frame();
    PlayUntil(
        "MiniGame5", [&] { return sceneName() == "MiniGame5-2"; }, 120);
    for (const char* line : {"Walk", "Walk true", "Stop", "Stop true"})
        EXPECT_GE(Count("log", line), 1u) << line;
    for (const char* ui : {"press LeftBtn", "release LeftBtn", "press RightBtn"})
        EXPECT_GE(Count("ui", ui), 1u) << ui;
    for (const char* anim : {"Fork Dig", "Fork Rest", "Bales Pop"})
        EXPECT_GE(Count("anim", anim), 1u) << anim;
    for (const char* sound : {"mg5_fork", "mg5_lane", "win"}) EXPECT_GE(Count("sfx", sound), 1u) << sound;
    EXPECT_EQ(Count("scene", "MiniGame5-2"), 1u);
}

// The run in play: the swipe's log lines, the cart's states, the knock, the sounds, and the sign
// the hint follower waits for.
TEST_F(HayNamesTest, TheRunPlayedShowsItsLogLinesStatesAndSounds) {
    StartApp("MiniGame5-2");
    PlayUntil(
        "MiniGame5-2", [&] { return sceneName() == "Menu"; }, 240);
    for (const char* line : {"Began", "Moved", "Ended"}) EXPECT_GE(Count("log", line), 1u) << line;
    for (const char* anim : {"Rabbit Tambah1", "Rabbit Tambah2", "Rabbit Tambah3", "Rabbit Win"})
        EXPECT_GE(Count("anim", anim), 1u) << anim;
    for (const char* sound : {"mg5_swoosh", "mg5_load", "chime", "win"})
        EXPECT_GE(Count("sfx", sound), 1u) << sound;
    EXPECT_EQ(Entry("MiniGame5-2").progressSign, "sfx mg5_swoosh");
}

}  // namespace
}  // namespace farm
