// CatchNames: the strings the catch game shows the world, in one place. The scene's name, the
// tag and the picture name the game tells fruit apart by, the objects other code finds by name,
// the animator states it plays and the lines it writes to the log keep this spelling whatever the
// classes are called.
#pragma once

namespace farm {

inline constexpr const char* kCatchScene = "CatchTheFruit";

inline constexpr const char* kFruitTag = "Fruit";            // what the catch zone and the sky count
inline constexpr const char* kDurianPicture = "durian";      // the fruit that hurts
inline constexpr const char* kFruitTemplateObject = "Buah";  // its copies are "Buah(Clone)"
inline constexpr const char* kFruitParentObject = "Fruits";
inline constexpr const char* kOrchardObject = "Orchard";        // carries the dropper and its area
inline constexpr const char* kBasketObject = "Basket";          // carries the catch zone and the manager
inline constexpr const char* kCatchBoardObject = "CatchBoard";  // the last catches, in the basket
inline constexpr const char* kBounceTemplateObject = "DurianBounce";  // a durian flying off the rabbit
inline constexpr const char* kScoreBarObject = "PointSlider";
inline constexpr const char* kHintObject = "Hint";

inline constexpr const char* kFruitHangState = "Goyang";
inline constexpr const char* kBasketRestState = "Rest";
inline constexpr const char* kBasketCheerState = "Cheer";  // played on every catch
// The mascot's run settles into its idle.
inline constexpr const char* kRabbitMoveState = "Rabbit_Move";
inline constexpr const char* kRabbitIdleState = "Rabbit_Idle";
// The mascot's joy at a catch and at the win, held with the basket in its paws.
inline constexpr const char* kRabbitHappyState = "Rabbit_Happy";
inline constexpr const char* kRabbitWinState = "Rabbit_Win";

// The win writes one line as it starts and one as it leaves.
inline constexpr const char* kWinStartLog = "awal";
inline constexpr const char* kWinEndLog = "akhir";

}  // namespace farm
