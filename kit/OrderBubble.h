// OrderBubble: the one order bubble of every game, where the rabbit shows what it wants.
//
// What it is for: every game that asks for something (a tuber, fruits, a juice, a dish, a flour,
// a bread) shows it in the same white cushion with the same outline and the same tail, down to
// the left where the rabbit stands, so that a child who has learnt one game reads the others.
// The bubble comes in three widths of one shape (assets/art/shell/order_bubble_*): for one
// picture (up to kOrderPictureBox across, e.g. a tuber plant at 0.8, a glass, a flour, a dish
// lying flat at 0.72) or a row of two or three (up to kOrderRowPictureBox each, kOrderRowSpacing
// apart: the picking game's fruits).
//
// How a game uses it: build it with the scene, keep the objects it names, and fill the pictures
// as orders come; the game keeps its own names, its own pulse and its own show and hide:
//     OrderBubble order = BuildOrderBubble(scene, {.name = kBubbleObject, .at = {-5, 2.95f},
//                                                  .pictures = {kOrderPointObject}});
//     order.pictures[0]->localScale = {0.8f, 0.8f, 1};   // a picture of its own size, to fit
//     order.bubble->AddComponent<Animator>().AddState("BubbleIdle", pulse);
//     manager.bubble = order.bubble;
//     manager.task = order.pictures[0]->GetComponent<SpriteRenderer>();
// `at` is where the pictures sit (the middle of the body); the tail hangs below and to the left
// of it, about 1.85 units down and 1.2 left of `at` for one picture.
#pragma once

#include <string>
#include <vector>

#include "Object.h"
#include "Scene.h"
#include "Vec2.h"

namespace farm {

// The body's middle above the bubble sprite's centre (the tail takes the rest of the canvas).
inline constexpr float kOrderBubbleRise = 0.35f;
// What fits: one picture in the middle, or each picture of a row.
inline constexpr Vec2 kOrderPictureBox{2.2f, 2.2f};
inline constexpr Vec2 kOrderRowPictureBox{1.5f, 1.5f};
inline constexpr float kOrderRowSpacing = 1.5f;
// The bubble's body (without the tail) for one, two and three pictures, and its corner radius.
inline constexpr Vec2 kOrderBubbleBodies[] = {{2.9f, 2.7f}, {4.0f, 2.3f}, {5.5f, 2.3f}};
inline constexpr float kOrderBubbleCorner = 0.96f;
inline constexpr int kOrderBubbleMostPictures = 3;

struct OrderBubbleSpec {
    std::string name = "Bubble";
    Vec2 at{};  // where the pictures sit: the middle of the body
    // One picture object per name, left to right: one to kOrderBubbleMostPictures.
    std::vector<std::string> pictures = {"Task"};
    int sortingOrder = 20;  // the bubble; its pictures are drawn just over it
    Object* parent = nullptr;
};

struct OrderBubble {
    Object* bubble = nullptr;       // carries the bubble's SpriteRenderer; show, hide or pulse it
    std::vector<Object*> pictures;  // empty SpriteRenderers for the game to fill, left to right
};

// The bubble sprite for this many pictures (clamped to 1..3).
const char* OrderBubbleSprite(size_t pictures);
// Where the i-th of `count` pictures sits, from the middle of the body.
float OrderPictureX(size_t index, size_t count);

OrderBubble BuildOrderBubble(Scene& scene, const OrderBubbleSpec& spec);

}  // namespace farm
