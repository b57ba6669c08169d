#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Confetti.h"
#include "TestEngine.h"

namespace farm {
namespace {

// How far apart in height pieces that are side by side are, on average: small when the pieces
// stand in a line, about a third of the screen's height when they are scattered.
float MeanStepBetweenNeighbours(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    float sum = 0;
    for (size_t i = 1; i < points.size(); ++i) sum += std::fabs(points[i].y - points[i - 1].y);
    return sum / static_cast<float>(points.size() - 1);
}

TEST(ConfettiTest, PiecesAreScatteredOverTheScreenAndNeverAllEdgeOnAtOnce) {
    Handle<Object> confetti;
    Engine engine(testing::ScenesOf({{"Stage", [&](Scene& s) {
                                          confetti = &BuildConfetti(s, {0, 0}, {19, 10}, 50);
                                      }}}));
    engine.Start(0);
    ASSERT_FALSE(confetti->activeSelf()) << "built switched off";
    confetti->SetActive(true);
    for (int frame = 0; frame < 200; ++frame) {
        engine.Frame(1.0 / 60);
        std::vector<Vec2> at;
        int edgeOn = 0;
        for (const Object* piece : confetti->children()) {
            at.push_back(piece->localPosition.xy());
            if (std::fabs(piece->localScale.x) < 0.25f) ++edgeOn;
        }
        ASSERT_GT(MeanStepBetweenNeighbours(at), 1.5f) << "frame " << frame << ": the pieces stand in a line";
        ASSERT_LT(edgeOn, static_cast<int>(at.size()) / 2) << "frame " << frame;
    }
}

}  // namespace
}  // namespace farm
