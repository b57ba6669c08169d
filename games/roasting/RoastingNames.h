// The roasting game's own strings: the scene's name, the objects other code finds by name, the
// animator states, the operations its clips and components offer, and the parts of the
// pictures' names that link an ingredient to its stages on the grill. They are what the game
// shows the world and keep their spelling; the code uses these constants, never a copy.
#pragma once

namespace farm {

inline constexpr const char* kRoastingScene = "MiniGame10";

namespace roasting {

// Objects.
inline constexpr const char* kManagerObject = "MG10Manager";
inline constexpr const char* kBackgroundObject = "Background";
inline constexpr const char* kGameObject = "Game";
inline constexpr const char* kBubbleObject = "Bubble";
inline constexpr const char* kTaskObject = "Task";
inline constexpr const char* kGrillObject = "Grill";
inline constexpr const char* kGrilledObject = "Bakaran";
inline constexpr const char* kSmokeObject = "Asap";
inline constexpr const char* kMovingObject = "Orderan";
inline constexpr const char* kFanObject = "Kipas";
inline constexpr const char* kWindObject = "Angin";
inline constexpr const char* kFanHintObject = "HintKipas";
inline constexpr const char* kIngredientHintObject = "HintBahan";
inline constexpr const char* kTrayObject = "BahanMentah";
inline constexpr const char* kShelfObject = "HasilMatang";
inline constexpr const char* kDisplayPrefix = "Hasil_";  // + the ingredient key
inline constexpr const char* kJumperPrefix = "Loncat_";  // + the ingredient key
inline constexpr const char* kJumperDishObject = "Hidangan";
inline constexpr const char* kEndingObject = "Ending";
inline constexpr const char* kBlanketObject = "Tikar";
inline constexpr const char* kPlatterObject = "Piring";
inline constexpr const char* kPlatterDishPrefix = "Sajian";  // + 1 to 4
inline constexpr const char* kSparkleObject = "Kilau";

// The ingredient keys: each names a tray skewer's object and picture.
inline constexpr const char* kCorn = "roastcorn";
inline constexpr const char* kFish = "roastfish";
inline constexpr const char* kSausage = "roastsausage";
inline constexpr const char* kMushroom = "roastshroom";

// A key followed by one of these names its picture on the grill: raw, half-done, done.
inline constexpr const char* kRawStage = "1";
inline constexpr const char* kHalfDoneStage = "2";
inline constexpr const char* kDoneStage = "mateng";

// Animator states.
inline constexpr const char* kRabbitIdleState = "Rabbit10Idle";
inline constexpr const char* kRabbitHappyState = "Rabbit10Happy";
inline constexpr const char* kRabbitSadState = "Rabbit10Sad";
inline constexpr const char* kRabbitWinState = "Rabbit10Win";
inline constexpr const char* kBubbleIdleState = "BubbleIdle";
inline constexpr const char* kSmokeDriftState = "AsapMengepul";
inline constexpr const char* kSmokePuffState = "Asap";
inline constexpr const char* kFoodSizzleState = "MasakDiam";
inline constexpr const char* kFoodFannedState = "Dikipas";
inline constexpr const char* kMovingIdleState = "OrderanDiam";
inline constexpr const char* kMoveToGrillPrefix = "OrderanBenar";  // + the ingredient key
inline constexpr const char* kFanIdleState = "KipasDiam";
inline constexpr const char* kFanStrokeState = "Kipas";
inline constexpr const char* kWindState = "AnginTiup";
inline constexpr const char* kSkewerIdleState = "BahanDiam";
inline constexpr const char* kSkewerRefusedState = "BahanTolak";
inline constexpr const char* kJumperIdleState = "Diam";
inline constexpr const char* kJumpSuffix = "Loncat";  // the done picture's name + this
inline constexpr const char* kEndingIdleState = "finalIdle";
inline constexpr const char* kEndingCheerState = "finalAnim";

// Operations, and the clip events that call them.
inline constexpr const char* kPlayFoodOp = "AnimasiMasak";
inline constexpr const char* kPuffSmokeOp = "AnimasiAsap";
inline constexpr const char* kFanHintOp = "GiveHintKipas";
inline constexpr const char* kDestroyOp = "Destroy";
inline constexpr const char* kPlayHappyOp = "PlayHappy";
inline constexpr const char* kPlaySadOp = "PlaySad";
inline constexpr const char* kPlayWinOp = "PlayWin";

}  // namespace roasting
}  // namespace farm
