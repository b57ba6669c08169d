// The names the hay games show the world: their two scenes, the objects and templates looked
// up by name or by the clips' paths, the tags the triggers compare, the animator states and
// skeleton animations, the operations the buttons and clips call, the diagnostic log lines and
// the sounds (seen in the trace). They keep their spelling through any rename of the code;
// tests/mg5/HayNamesTest.cpp holds them as literals.
#pragma once

namespace farm {

// The scenes: the hay lanes, then the hay-cart run.
inline constexpr const char* kHayLanesScene = "MiniGame5";
inline constexpr const char* kHayCartScene = "MiniGame5-2";

namespace hay {

// The hay lanes: objects and templates.
inline constexpr const char* kLanesManagerObject = "MG5Manager";
inline constexpr const char* kRabbitObject = "Rabbit";  // in both scenes
inline constexpr const char* kForkObject = "Fork";
inline constexpr const char* kForkHayObject = "ForkHay";
inline constexpr const char* kTrailObject = "Trail";
inline constexpr const char* kFieldObject = "Field";  // "Field1" ... "Field3"
inline constexpr const char* kGroundObject = "Ground";
inline constexpr const char* kLanesObject = "Lanes";
inline constexpr const char* kLaneSlotObject = "LaneSlot";  // "LaneSlot1" ... "LaneSlot3"
inline constexpr const char* kSunflowerObject = "Sunflower";
inline constexpr const char* kLaneTemplate = "HayLane";
inline constexpr const char* kBackLaneTemplate = "HayLaneBack";
inline constexpr const char* kStartPointObject = "StartPoint";
inline constexpr const char* kHayObject = "Hay";
inline constexpr const char* kTuftObject = "Tuft";  // "Tuft1" ...
inline constexpr const char* kAreasObject = "Areas";
inline constexpr const char* kStarterObject = "Starter";
inline constexpr const char* kDestroyerObject = "Destroyer";
inline constexpr const char* kGuideObject = "Guide";
inline constexpr const char* kArrowObject = "Arrow";  // "Arrow1" ... "Arrow3"
inline constexpr const char* kHintTemplate = "Hint";
inline constexpr const char* kHandObject = "Hand";
inline constexpr const char* kMarkerDoneObject = "MarkerDone";  // the star in each marker
inline constexpr const char* kMarkerObject = "Marker";          // "Marker1" ... "Marker9"
inline constexpr const char* kBalesObject = "Bales";
inline constexpr const char* kBaleObject = "Bale";  // the win's "Bale1" ..., the run's items too
inline constexpr const char* kHudObject = "HUD";
inline constexpr const char* kLeftButtonSlotObject = "LeftBtnSlot";
inline constexpr const char* kRightButtonSlotObject = "RightBtnSlot";
inline constexpr const char* kLeftButtonObject = "LeftBtn";
inline constexpr const char* kRightButtonObject = "RightBtn";

// The hay lanes: tags, states, operations, log lines, sounds.
inline constexpr const char* kStarterTag = "Starter";
inline constexpr const char* kDestroyerTag = "Destroyer";
inline constexpr const char* kGlowState = "Glow";
inline constexpr const char* kForkRestState = "Rest";
inline constexpr const char* kForkDigState = "Dig";
inline constexpr const char* kButtonIdleState = "Idle";
inline constexpr const char* kHintPressState = "Press";
inline constexpr const char* kBalesPopState = "Pop";
inline constexpr const char* kStartWalkOp = "StartWalk";
inline constexpr const char* kEndWalkOp = "EndWalk";
inline constexpr const char* kDestroyOp = "Destroy";
inline constexpr const char* kWalkLog = "Walk";
inline constexpr const char* kWalkTrueLog = "Walk true";
inline constexpr const char* kStopLog = "Stop";
inline constexpr const char* kStopTrueLog = "Stop true";
inline constexpr const char* kForkSound = "mg5_fork";
inline constexpr const char* kLaneDoneSound = "mg5_lane";
inline constexpr const char* kWinSound = "win";  // in both scenes

// The hay-cart run: objects.
inline constexpr const char* kCartManagerObject = "MG5S2Manager";
inline constexpr const char* kTrackObject = "Track";
inline constexpr const char* kRunnerObject = "Runner";
inline constexpr const char* kBodyObject = "Body";
inline constexpr const char* kLoadObject = "Load";  // its slots are "1", "2" and "3"
inline constexpr const char* kTopSlotObject = "3";  // drawn over the other two
inline constexpr const char* kFallingObject = "Falling";
inline constexpr const char* kSparkleObject = "Sparkle";
inline constexpr const char* kGroupObject = "Group";  // "Group1" ... "Group7"
inline constexpr const char* kStoneObject = "Stone";  // "Stone1" ... in a group
inline constexpr const char* kCowSpotObject = "CowSpot";
inline constexpr const char* kCowObject = "Sapi";
inline constexpr const char* kEnderObject = "Ender";
inline constexpr const char* kMeadowObject = "Meadow";  // "Meadow1" ... "Meadow3"
inline constexpr const char* kBarnObject = "Barn";
inline constexpr const char* kTaskSlotObject = "TaskSlot";  // the star in each "Task"
inline constexpr const char* kTaskObject = "Task";          // "Task1" ... "Task9"
inline constexpr const char* kSwipeHintUpObject = "SwipeHintUp";
inline constexpr const char* kSwipeHintDownObject = "SwipeHintDown";

// The hay-cart run: tags, states, skeleton animations, clip events and operations, log lines,
// sounds and the trace's sign of the game going on for the hint follower.
inline constexpr const char* kBaleTag = "Bale";
inline constexpr const char* kStoneTag = "Batu";
inline constexpr const char* kCowTag = "Sapi";
inline constexpr const char* kEnderTag = "Ender";
inline constexpr const char* kRunState = "Run";
inline constexpr const char* kLoadBaleState = "Tambah";  // + the slot: "Tambah1" ... "Tambah3"
inline constexpr const char* kDropBaleState = "Jatuh";   // + the slot: "Jatuh1" ... "Jatuh3"
inline constexpr const char* kCartWinState = "Win";
inline constexpr const char* kChewState = "Chew";
inline constexpr const char* kRunAnimation = "animation";
inline constexpr const char* kHitAnimation = "hit";
inline constexpr const char* kAddBaleOp = "AddBale";
inline constexpr const char* kRemoveBaleOp = "RemoveBale";
inline constexpr const char* kBeganLog = "Began";
inline constexpr const char* kMovedLog = "Moved";
inline constexpr const char* kEndedLog = "Ended";
inline constexpr const char* kMooSound = "mg5_moo";
inline constexpr const char* kBumpSound = "mg5_bump";
inline constexpr const char* kLoadSound = "mg5_load";
inline constexpr const char* kSwooshSound = "mg5_swoosh";
inline constexpr const char* kDeliveredSound = "chime";
inline constexpr const char* kCartProgressSign = "sfx mg5_swoosh";

}  // namespace hay
}  // namespace farm
