// JuiceNames: the strings the juice family shows the world, kept in one place. The scenes'
// names, the objects, tags and animator states that the trace shows and the code looks up by
// name, the operations that animations and buttons call, and the note stage's log lines. They
// keep their spelling even where it is not English ("Mangga", "Gelas", "Rabbit_MG8Happy"):
// the family's names test holds them as literals and finds each one in the built scenes
// or in play.
#pragma once

namespace farm {

inline constexpr const char* kJuiceBarScene = "MiniGame8";
inline constexpr const char* kNoteTappingScene = "MiniGame8-2";

namespace juice {

// The juice bar. The manager's object.
inline constexpr const char* kManagerObject = "MG8Manager";

// The juices: each names a dispenser's juice and its filling state.
inline constexpr const char* kMango = "Mangga";
inline constexpr const char* kMangosteen = "Manggis";
inline constexpr const char* kCarrot = "Wortel";

// The dispenser templates ("Jus" and the order's word; a copy adds "(Clone)") and the order
// pictures ("gel", the word, "-full"): a dispenser matches an order when the words agree.
inline constexpr const char* kMangoDispenser = "JusMang";
inline constexpr const char* kMangosteenDispenser = "JusNgis";
inline constexpr const char* kCarrotDispenser = "JusWor";
inline constexpr const char* kMangoOrder = "gelmang-full";
inline constexpr const char* kMangosteenOrder = "gelngis-full";
inline constexpr const char* kCarrotOrder = "gelwor-full";
inline constexpr const char* kDispenserWord = "Jus";  // also before each place's number
inline constexpr const char* kOrderStart = "gel";
inline constexpr const char* kOrderEnd = "-full";
inline constexpr const char* kCloneSuffix = "(Clone)";

// The dispensers' places (children "Jus1" to "Jus3") and each dispenser's glass place.
inline constexpr const char* kPlacesObject = "DPositions";
inline constexpr const char* kGlassPlaceObject = "GlassPlace";
inline constexpr const char* kGlassPlaceTag = "Gelas";
inline constexpr const char* kGlassInState = "GlassIn";

// The empty glass on its coaster: "Held" while carried, "Back" as it lands home.
inline constexpr const char* kGlassHomeObject = "GlassHome";
inline constexpr const char* kEmptyGlassObject = "EmptyGlass";
inline constexpr const char* kHeldState = "Held";
inline constexpr const char* kBackState = "Back";

// The serving display: a child "Served<n>" and a state "<n>" per place.
inline constexpr const char* kServingDisplayObject = "GelasBubble";
inline constexpr const char* kServedPrefix = "Served";

// The rabbit customer and its order bubble.
inline constexpr const char* kRabbitObject = "Rabbit";
inline constexpr const char* kRabbitSadState = "Rabbit_Sad";
inline constexpr const char* kRabbitHappyState = "Rabbit_MG8Happy";
inline constexpr const char* kRabbitWinState = "Rabbit_Win";
inline constexpr const char* kBubbleObject = "Bubble";
inline constexpr const char* kTaskObject = "Task";
inline constexpr const char* kPulseState = "Pulse";

inline constexpr const char* kDragHintObject = "HintDrag";
inline constexpr const char* kTapHintObject = "HintTap";

// What the scene's animations and buttons call.
inline constexpr const char* kServeGlassOperation = "AnimasiGelasTerisi";
inline constexpr const char* kTakeGlassOperation = "BindGelas";
inline constexpr const char* kLetGoGlassOperation = "UnbindGelas";

// The note stage: the pad ("Press" when tapped, "Hit" when it takes a note), the notes and
// their log lines, the dancing rabbit.
inline constexpr const char* kClickAreaObject = "ClickArea";
inline constexpr const char* kClickAreaTag = "ClickArea";
inline constexpr const char* kNoteTag = "Note";
inline constexpr const char* kNotesObject = "Notes";
inline constexpr const char* kNotePrefix = "Note";  // "Note1" and on, bottom to top
inline constexpr const char* kPressState = "Press";
inline constexpr const char* kHitState = "Hit";
inline constexpr const char* kDanceState = "Dance";
inline constexpr const char* kCheerState = "Cheer";
inline constexpr const char* kNoteLog = "Note";
inline constexpr const char* kClickLog = "Click";
inline constexpr const char* kPadHintObject = "PadHint";
inline constexpr const char* kNoteHintObject = "MG8S2Hint";

// Both scenes' animators rest in "Idle".
inline constexpr const char* kIdleState = "Idle";

}  // namespace juice

}  // namespace farm
