// The fruit picking's own strings: what the scene shows the world and what other code (the
// mascot's drop states, the bot, the tests, the trace) finds by name. They keep their spelling
// whatever the code around them is called.
#pragma once

namespace farm {

inline constexpr const char* kPickingScene = "MiniGame3";

namespace picking {

// Objects and templates.
inline constexpr const char* kManagerObject = "MG3Manager";
inline constexpr const char* kHintObject = "MG3Hint";
inline constexpr const char* kHintFruitObject = "Carried";  // the fruit's picture the glove drags
inline constexpr const char* kBubbleObject = "Bubble";
inline constexpr const char* kBasketObject = "Basket";
// The basket's slots; the mascot has a "Rabbit_HappyDropMG3<slot>" state for each.
inline constexpr const char* kBasketSlots[] = {"fruit1", "fruit2", "fruit3"};
// Numbered from 1: "Order1", "Plant1", "PaprikaPoint1"; a fruit template is "Buah_<kind>".
inline constexpr const char* kOrderPrefix = "Order";
inline constexpr const char* kPlantPrefix = "Plant";
inline constexpr const char* kFruitSpotPrefix = "PaprikaPoint";
inline constexpr const char* kFruitTemplatePrefix = "Buah_";

// Animator states.
inline constexpr const char* kFruitIdleState = "Buah_Idle";
inline constexpr const char* kFruitWobbleState = "Buah_Goyang";
inline constexpr const char* kOrderPulseState = "Pulse";

// Operations that clips and buttons may call.
inline constexpr const char* kSpawnOp = "Spawn";
inline constexpr const char* kWinOp = "Win";
inline constexpr const char* kDestroyOp = "Destroy";

// Log lines of a wrong pick, followed by the picture's name.
inline constexpr const char* kNoOpenOrderLog = "MG3: no open order shows ";
inline constexpr const char* kNoFreeSlotLog = "MG3: no free basket slot for ";

}  // namespace picking
}  // namespace farm
