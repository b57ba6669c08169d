// How a frame's damaged boxes become the rectangles that are redrawn: overlapping boxes join,
// near ones join when the pixels between them cost less than another pass over the draws, far
// ones stay apart, and there are never more than the tracker's limit.
#include <gtest/gtest.h>

#include <vector>

#include "DamageTracker.h"

namespace farm {
namespace {

long Area(const std::vector<PixelRect>& rects) {
    long area = 0;
    for (const PixelRect& r : rects) area += r.area();
    return area;
}

std::vector<PixelRect> Added(const std::vector<PixelRect>& boxes) {
    std::vector<PixelRect> rects;
    for (const PixelRect& box : boxes)
        AddRect(rects, box, DamageTracker::kMaxRects, DamageTracker::kPassCostPixels);
    return rects;
}

TEST(DamageRectsTest, TwoSmallSpritesFarApartStayTwoSmallRectangles) {
    // A worm in one corner of a 1280x800 screen, a sleeping rabbit's bubble in the other.
    const auto rects = Added({{40, 40, 60, 40}, {1150, 700, 50, 60}});
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(Area(rects), 60 * 40 + 50 * 60);
}

TEST(DamageRectsTest, NearAndOverlappingBoxesBecomeOne) {
    EXPECT_EQ(Added({{100, 100, 50, 50}, {120, 120, 50, 50}}).size(), 1u);  // overlapping
    EXPECT_EQ(Added({{100, 100, 50, 50}, {152, 100, 50, 50}}).size(), 1u);  // two pixels apart
}

TEST(DamageRectsTest, BoxesOverlappingAtACornerAreCutApartNotJoined) {
    // A walking cow's box and a rabbit's over one corner of it: their union would redraw two
    // empty corners of 110 x 110 pixels.
    const std::vector<PixelRect> boxes = {{100, 100, 150, 150}, {230, 230, 130, 130}};
    const auto rects = Added(boxes);
    EXPECT_EQ(Area(rects), 150 * 150 + 130 * 130 - 20 * 20) << "each pixel redrawn once, none outside";
    for (const PixelRect& a : rects)
        for (const PixelRect& b : rects) {
            if (&a == &b) continue;
            EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                         b.y < a.y + a.height);
        }
    // Overlapping much, they are one: another pass would cost more than the corners.
    EXPECT_EQ(Added({{100, 100, 150, 150}, {110, 105, 150, 150}}).size(), 1u);
}

TEST(DamageRectsTest, ManyScatteredBoxesAreMergedDownToTheLimitAndCoverEveryBox) {
    std::vector<PixelRect> boxes;
    for (int i = 0; i < 40; ++i) boxes.push_back({(i * 97) % 1200, (i * 53) % 760, 20, 20});
    const auto rects = Added(boxes);
    EXPECT_LE(static_cast<int>(rects.size()), DamageTracker::kMaxRects);
    for (const PixelRect& box : boxes) {
        bool covered = false;
        for (const PixelRect& r : rects)
            covered |= r.x <= box.x && r.y <= box.y && r.x + r.width >= box.x + box.width &&
                       r.y + r.height >= box.y + box.height;
        EXPECT_TRUE(covered) << box.x << "," << box.y;
    }
}

}  // namespace
}  // namespace farm
