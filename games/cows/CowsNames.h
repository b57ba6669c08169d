// The cow feeding's own strings: its scene, the objects, tags and animator states it builds,
// and the operation a clip may call. They keep their spelling whatever the code around them is
// called.
#pragma once

namespace farm {

inline constexpr const char* kCowsScene = "MiniGame7";

namespace cows {

// Objects and templates. The lanes are named by their number ("1", "2", "3"): the rabbit reads
// its aim from the name.
inline constexpr const char* kManagerObject = "MG7Manager";
inline constexpr const char* kCowTemplate = "Sapi";
inline constexpr const char* kBaleTemplate = "Bale";
inline constexpr const char* kFingerTemplate = "Finger";
inline constexpr const char* kLaneRightEnd = "Right";
inline constexpr const char* kLaneLeftEnd = "Left";
inline constexpr const char* kHeadObject = "Head";
inline constexpr const char* kJoyObject = "Joy";
inline constexpr const char* kBoardObject = "Board";
inline constexpr const char* kMarkerPrefix = "Target";  // "Target1" to "Target6"
inline constexpr const char* kMarkerDoneObject = "Done";
inline constexpr const char* kHedgeRight = "HedgeRight";
inline constexpr const char* kHedgeLeft = "HedgeLeft";

// Tags: what a bale lands on, and what a cow eats.
inline constexpr const char* kCowTag = "Sapi";
inline constexpr const char* kBaleTag = "Bale";

// The cow's animator states.
inline constexpr const char* kCowIdleState = "SapiMG7_Idle";
inline constexpr const char* kCowWalkState = "SapiMG7_Walk";
inline constexpr const char* kCowEatState = "SapiMG7_Eat";
inline constexpr const char* kCowHungryState = "SapiMG7_Hungry";  // a hungry moo, then off it ambles

// A progress marker's states: open, and cleared with a little pop.
inline constexpr const char* kMarkerOpenState = "MarkerMG7_Open";
inline constexpr const char* kMarkerDoneState = "MarkerMG7_Done";

// The rabbit's animator states.
inline constexpr const char* kRabbitIdleState = "RabbitMG7_Idle";
inline constexpr const char* kRabbitThrowState = "RabbitMG7_Throw";
inline constexpr const char* kRabbitWinState = "RabbitMG7_Win";
inline constexpr const char* kRabbitHeldState = "RabbitMG7_Held";  // picked up by the finger

// The cow's entry, which a scene may bind.
inline constexpr const char* kStartingOp = "Starting";

}  // namespace cows
}  // namespace farm
