// The cow feeding's own strings, as the built scene and the play show them: a rename of the code
// must leave every one of them as it is.
#include "CowFeedingFixture.h"
#include "SceneStrings.h"

namespace farm {
namespace {

using testing::NameKind;
using testing::PinnedName;

const PinnedName kCowsNames[] = {
    {NameKind::Object, "MG7Manager"},
    {NameKind::Object, "1"},
    {NameKind::Object, "2"},
    {NameKind::Object, "3"},
    {NameKind::Object, "Right"},
    {NameKind::Object, "Left"},
    {NameKind::Object, "Sapi"},
    {NameKind::Object, "Bale"},
    {NameKind::Object, "Finger"},
    {NameKind::Object, "Head"},
    {NameKind::Object, "Joy"},
    {NameKind::Object, "Board"},
    {NameKind::Object, "Target1"},
    {NameKind::Object, "Target6"},
    {NameKind::Object, "Done"},
    {NameKind::Object, "HedgeRight"},
    {NameKind::Object, "HedgeLeft"},
    {NameKind::Tag, "Sapi"},
    {NameKind::Tag, "Bale"},
    {NameKind::State, "SapiMG7_Idle"},
    {NameKind::State, "SapiMG7_Walk"},
    {NameKind::State, "SapiMG7_Eat"},
    {NameKind::State, "SapiMG7_Hungry"},  // was "SapiMG7_Angry", a state of our own: a cow
                                          // left unfed moos for its hay, it is not cross
    {NameKind::State, "MarkerMG7_Open"},
    {NameKind::State, "MarkerMG7_Done"},
    {NameKind::State, "RabbitMG7_Idle"},
    {NameKind::State, "RabbitMG7_Throw"},
    {NameKind::State, "RabbitMG7_Win"},
    {NameKind::State, "RabbitMG7_Held"},
    {NameKind::Operation, "Starting"},
};

using CowsNamesTest = testing::CowFeedingFixture;

TEST_F(CowsNamesTest, TheSceneBuildsEveryNameItIsKnownBy) {
    EXPECT_EQ(engine().activeScene().name(), "MiniGame7");
    EXPECT_EQ(testing::MissingNames(testing::CollectSceneStrings(engine().activeScene()), kCowsNames), "");
}

TEST_F(CowsNamesTest, AFedCowShowsItsStatesByName) {
    EXPECT_GE(Count("anim", "Sapi(Clone) SapiMG7_Walk"), 1u) << "the cows walk in";
    const size_t mark = engine().events().Mark();
    HoldCow(1, 2);
    DragRabbitTo(3.5f);
    EXPECT_EQ(Count("anim", "Rabbit RabbitMG7_Held", mark), 1u);
    ReleaseRabbit();
    RunUntil([&] { return !Bales().empty(); }, 1);
    RunUntil([&] { return Bales().empty(); }, 2);
    EXPECT_EQ(Count("anim", "Rabbit RabbitMG7_Throw", mark), 1u);
    EXPECT_EQ(Count("anim", "Sapi(Clone) SapiMG7_Eat", mark), 1u);
    EXPECT_EQ(Count("anim", "Target1 MarkerMG7_Done", mark), 1u);
}

}  // namespace
}  // namespace farm
