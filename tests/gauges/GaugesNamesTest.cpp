// The timing gauges' own strings, as their built scenes and their play show them: a rename of
// the code must leave every one of them as it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FruitGaugeManager.h"
#include "SceneFixture.h"
#include "SceneStrings.h"

namespace farm {
namespace {

using testing::NameKind;
using testing::PinnedName;

// Object and state names that the opened MiniGame3-2 scene must hold. The test expects
// MissingNames to give back an empty string, so one name gone from the scene is enough to fail it.
const PinnedName kFruitGaugeNames[] = {
    {NameKind::Object, "FruitGauge"}, {NameKind::Object, "GaugeCanvas"}, {NameKind::Object, "Fill"},
    {NameKind::Object, "Band"},       {NameKind::Object, "Knob"},        {NameKind::Object, "Friend"},
    {NameKind::Object, "Body"},       {NameKind::Object, "Sparkles"},    {NameKind::Object, "TapAnswer"},
    {NameKind::Object, "GaugeHint"},  {NameKind::Object, "MG3S2Hint"},   {NameKind::State, "Wait"},
    {NameKind::State, "Nice"},        {NameKind::State, "Nope"},
};

// The same check for MiniGame7-2. FruitGauge, Band, Friend and Sparkles are pinned in the other
// list only, so the two cannot be swapped or merged.
const PinnedName kCowGaugeNames[] = {
    {NameKind::Object, "CowGauge"},  {NameKind::Object, "GaugeCanvas"}, {NameKind::Object, "Fill"},
    {NameKind::Object, "Knob"},      {NameKind::Object, "Cow"},         {NameKind::Object, "Body"},
    {NameKind::Object, "TapAnswer"}, {NameKind::Object, "GaugeHint"},   {NameKind::Object, "MG7S2Hint"},
    {NameKind::State, "Chew"},       {NameKind::State, "Moo"},
};

class GaugesNamesTest : public testing::SceneFixture {
protected:
    // Takes the texts of the "log" events since `mark`, oldest first. Comparing the whole list,
    // not searching it, also catches a verdict logged twice.
    std::vector<std::string> Logged(size_t mark) {
        std::vector<std::string> lines;
        for (const LoggedEvent& e : events().Since(mark, "log")) lines.push_back(e.text);
        return lines;
    }
};

TEST_F(GaugesNamesTest, EachGaugeSceneBuildsEveryNameItIsKnownBy) {
    Open("MiniGame3-2");
    EXPECT_EQ(engine().activeScene().name(), "MiniGame3-2");
    EXPECT_EQ(testing::MissingNames(testing::CollectSceneStrings(engine().activeScene()), kFruitGaugeNames),
              "");
    Open("MiniGame7-2");
    EXPECT_EQ(engine().activeScene().name(), "MiniGame7-2");
    EXPECT_EQ(testing::MissingNames(testing::CollectSceneStrings(engine().activeScene()), kCowGaugeNames),
              "");
}

TEST_F(GaugesNamesTest, TapsLogTheVerdictsAndPlayTheAnswersByTheirNames) {
    Open("MiniGame3-2");
    Frames(2);
    // This reference belongs to the MiniGame3-2 scene, so it must not be used once the second Open
    // has replaced that scene.
    Slider& bar = *The<FruitGaugeManager>().slider;
    const struct {
        float value;
        const char* logged;
        const char* answer;
    } taps[] = {{0.5f, "Nice", "Friend Nice"}, {0.9f, "Nope", "Friend Nope"}};
    for (const auto& tap : taps) {
        const size_t mark = events().Mark();
        // Set straight before the tap, so the verdict falls on this value: 0.5 is judged Nice and
        // 0.9 Nope.
        bar.SetValue(tap.value);
        Tap({3, 3});
        EXPECT_EQ(Logged(mark), std::vector<std::string>{tap.logged});
        EXPECT_TRUE(events().Contains("anim", tap.answer, mark)) << tap.answer;
    }

    Open("MiniGame7-2");
    Frames(2);
    // A fresh mark limits the search to this tap. The slider is left where two frames brought it,
    // so only the cow's answer is checked, not a verdict.
    const size_t mark = events().Mark();
    Tap({3, 3});
    EXPECT_TRUE(events().Contains("anim", "Cow Moo", mark));
}

}  // namespace
}  // namespace farm
