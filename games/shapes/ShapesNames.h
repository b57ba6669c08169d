// The shape game's own strings: the scene's name, the objects other code finds by name (the
// basket spots' names choose the rabbit's happy variant), the animator states, and the
// operation the rabbit's throw clip calls. They are what the game shows the world and keep their
// spelling; the code uses these constants, never a copy.
#pragma once

namespace farm {

inline constexpr const char* kShapesScene = "MatchShape";

namespace shapes {

// Objects.
inline constexpr const char* kManagerObject = "MatchShapeManager";
inline constexpr const char* kGuiObject = "MSGUIManager";  // the interface holder, empty
inline constexpr const char* kBackgroundObject = "Background";
inline constexpr const char* kBoardObject = "Board";
inline constexpr const char* kBasketObject = "BasketPoint";
inline constexpr const char* kBasketSpotPrefix = "fruit";  // + 1 to 3
inline constexpr const char* kCartObject = "TroliPoint";
inline constexpr const char* kCartSpotPrefix = "CartSpot";  // + 1 to 9
inline constexpr const char* kCartFrontObject = "CartFront";
inline constexpr const char* kSlotPointObject = "SlotPoint";    // its children + 1 to 3
inline constexpr const char* kPiecePointObject = "PiecePoint";  // its children + 1 to 3
inline constexpr const char* kSlotPrefix = "Slot_";             // + the shape's name
inline constexpr const char* kShadowObject = "Shadow";
inline constexpr const char* kPieceObject = "MSPiece";
inline constexpr const char* kHintObject = "MSHint";
inline constexpr const char* kHintCopyObject = "MSHint(Clone)";
inline constexpr const char* kBurstObject = "MSBurst";
inline constexpr const char* kStarPrefix = "Star";  // + 1 to 5

// Animator states.
inline constexpr const char* kBurstState = "Burst";
inline constexpr const char* kFruitRestState = "MS_FruitRest";
inline constexpr const char* kFruitPopState = "MS_FruitPop";
inline constexpr const char* kCartIdleState = "MS_CartIdle";
inline constexpr const char* kCartBumpState = "MS_CartBump";
// The mascot's dozing state, which the game looks for to wake it.
inline constexpr const char* kRabbitDozingState = "Rabbit_StartSleep";

// The operation the rabbit's throw clip calls.
inline constexpr const char* kThrowOp = "ThrowBasket";

}  // namespace shapes
}  // namespace farm
