// The shared order bubble: the bubble that fits the count of pictures, its pictures drawn over it
// where the game says, left to right, and room in it for every game's order pictures at the
// size each game draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Atlas.h"
#include "OrderBubble.h"
#include "SceneFixture.h"
#include "SpriteRenderer.h"
#include "TestEngine.h"

namespace farm {
namespace {

using testing::ScenesOf;

constexpr Vec2 kAt{-4, 2};

class OrderBubbleTest : public testing::SceneFixture, public ::testing::WithParamInterface<int> {
protected:
    // Where each sprite is drawn this frame, in drawing order.
    std::vector<std::pair<std::string, Vec2>> Drawn() {
        std::vector<std::pair<std::string, Vec2>> drawn;
        for (const DrawPass& pass : engine().BuildDrawList().passes)
            for (const DrawItem& item : pass.items)
                drawn.emplace_back(item.sprite, Vec2{item.transform.tx, item.transform.ty});
        return drawn;
    }
};

TEST_P(OrderBubbleTest, ShowsItsPicturesOverTheBubbleWhereTheGameSaysLeftToRight) {
    const int count = GetParam();
    const std::vector<std::string> fruit = {"apple", "pear", "mango"};
    Open("Stage", ScenesOf({{"Stage", [&](Scene& s) {
                                 std::vector<std::string> names;
                                 for (int i = 0; i < count; ++i)
                                     names.push_back("Order" + std::to_string(i + 1));
                                 OrderBubble order = BuildOrderBubble(s, {.at = kAt, .pictures = names});
                                 for (int i = 0; i < count; ++i)
                                     order.pictures[i]->GetComponent<SpriteRenderer>()->sprite = {fruit[i]};
                             }}}));
    Frames(1);
    const auto drawn = Drawn();
    const auto bubble = std::find_if(drawn.begin(), drawn.end(),
                                     [](const auto& d) { return d.first.rfind("order_bubble_", 0) == 0; });
    ASSERT_NE(bubble, drawn.end());
    EXPECT_EQ(bubble->first, OrderBubbleSprite(count));
    float lastX = -1e9f, sumX = 0;
    for (int i = 0; i < count; ++i) {
        const auto picture =
            std::find_if(drawn.begin(), drawn.end(), [&](const auto& d) { return d.first == fruit[i]; });
        ASSERT_NE(picture, drawn.end()) << fruit[i];
        EXPECT_GT(picture - drawn.begin(), bubble - drawn.begin()) << fruit[i] << " is drawn over the bubble";
        EXPECT_NEAR(picture->second.y, kAt.y, 1e-4f);
        EXPECT_GT(picture->second.x, lastX) << "left to right";
        lastX = picture->second.x;
        sumX += picture->second.x;
    }
    EXPECT_NEAR(sumX / static_cast<float>(count), kAt.x, 1e-4f) << "the row is centred on the point";
    EXPECT_LT(bubble->second.y, kAt.y) << "the tail hangs below the pictures";
}

INSTANTIATE_TEST_SUITE_P(Pictures, OrderBubbleTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return std::to_string(info.param) + "Pictures"; });

// An order picture as a game draws it in the bubble.
struct Fit {
    const char* sprite;
    float scale;  // at its largest (a breathing picture at the top of its breath)
    int count;    // pictures in the bubble
};

// Inside the body's rounded rectangle, clear of its outline by `air`.
bool InsideBody(Vec2 p, Vec2 body, float air) {
    const Vec2 half = body * 0.5f - Vec2{air, air};
    const float r = kOrderBubbleCorner - air;
    const float dx = std::max(std::abs(p.x) - (half.x - r), 0.0f),
                dy = std::max(std::abs(p.y) - (half.y - r), 0.0f);
    return std::abs(p.x) <= half.x && std::abs(p.y) <= half.y && dx * dx + dy * dy <= r * r;
}

TEST(OrderBubbleFitTest, EveryGamesOrderPicturesFitInTheBubble) {
    Atlas atlas;
    const auto index = std::filesystem::path(FARM_BINARY).parent_path() / "assets" / "atlas.txt";
    ASSERT_TRUE(atlas.Load(index.string())) << atlas.error();
    const Fit fits[] = {
        {"carrot", 0.82f, 1},          {"potato", 0.82f, 1},          {"radish", 0.82f, 1},  // tubers
        {"gelmang-full", 1.07f, 1},    {"gelngis-full", 1.07f, 1},                           // juices
        {"roastcornmateng", 0.72f, 1}, {"roastfishmateng", 0.72f, 1},                        // dishes, flat
        {"mg6_wheatflour", 1, 1},      {"mg6_cornflour", 1, 1},       {"mg6_riceflour", 1, 1},  // flours
        {"mg6_flourbag", 0.85f, 1},    {"mg6_task_mix", 0.85f, 1},    {"mg6_bread_long", 0.85f, 1},
        {"mg3_tomato", 1.08f, 2},      {"mg3_eggplant", 1.08f, 3},    {"mg3_paprika", 1.08f, 3},  // fruits
    };
    constexpr float kAir = 0.08f;  // the outline's inner half and a little room
    for (const Fit& f : fits) {
        const AtlasEntry* art = atlas.Find(f.sprite);
        ASSERT_NE(art, nullptr) << f.sprite;
        const Vec2 half = art->worldSize * (0.5f * f.scale);
        const Vec2 body = kOrderBubbleBodies[f.count - 1];
        const AtlasEntry* bubble = atlas.Find(OrderBubbleSprite(f.count));
        ASSERT_NE(bubble, nullptr);
        EXPECT_LE(body.x, bubble->worldSize.x) << "the body is the bubble's own";
        for (int i = 0; i < f.count; ++i) {
            const float x = OrderPictureX(i, f.count);
            for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}, half})
                EXPECT_TRUE(InsideBody(corner + Vec2{x, 0}, body, kAir))
                    << f.sprite << " at " << f.scale << ", picture " << i + 1 << " of " << f.count;
        }
    }
}

}  // namespace
}  // namespace farm
