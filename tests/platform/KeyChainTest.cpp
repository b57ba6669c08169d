// The short form of a key chain builds the very curves the long form does, on one channel or on
// several, keys out of order included.
#include <gtest/gtest.h>

#include "AnimationClip.h"

namespace farm {
namespace {

bool SameCurves(const AnimationClip& a, const AnimationClip& b) {
    if (a.curves.size() != b.curves.size()) return false;
    for (size_t i = 0; i < a.curves.size(); ++i) {
        const Curve &x = a.curves[i], &y = b.curves[i];
        if (x.path != y.path || x.channel != y.channel || x.keys.size() != y.keys.size()) return false;
        for (size_t k = 0; k < x.keys.size(); ++k)
            if (x.keys[k].time != y.keys[k].time || x.keys[k].value != y.keys[k].value ||
                x.keys[k].ease != y.keys[k].ease)
                return false;
    }
    return true;
}

TEST(KeyChainTest, KeysBuildTheSameCurvesAsAChainOfKey) {
    AnimationClip chained(1), _short(1);
    chained.Key("Body", Channel::PositionY, 0, 1, Ease::OutBack)
        .Key("Body", Channel::PositionY, 0.6f, 3)
        .Key("Body", Channel::PositionY, 0.3f, 2, Ease::Step);
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
        chained.Key("", axis, 0, 0.5f, Ease::Out).Key("", axis, 1, 1);
    _short.Keys("Body", Channel::PositionY, {{0, 1, Ease::OutBack}, {0.6f, 3}, {0.3f, 2, Ease::Step}});
    _short.Keys("", {Channel::ScaleX, Channel::ScaleY}, {{0, 0.5f, Ease::Out}, {1, 1}});
    EXPECT_TRUE(SameCurves(chained, _short));
    EXPECT_EQ(_short.curves[0].keys[1].time, 0.3f) << "keys kept in time order";
    EXPECT_EQ(_short.curves[0].keys[2].ease, Ease::InOut) << "the default ease";
}

}  // namespace
}  // namespace farm
