// The timing gauges' own strings: their scenes, the objects and states they build, and the
// lines they log. They keep their spelling whatever the code around them is called.
#pragma once

namespace farm {

inline constexpr const char* kFruitGaugeScene = "MiniGame3-2";
inline constexpr const char* kCowGaugeScene = "MiniGame7-2";

namespace gauges {

// Objects both gauge scenes build.
inline constexpr const char* kCanvasObject = "GaugeCanvas";
inline constexpr const char* kTapAnswerObject = "TapAnswer";
inline constexpr const char* kHintObject = "GaugeHint";
inline constexpr const char* kFillObject = "Fill";
inline constexpr const char* kBandObject = "Band";
inline constexpr const char* kKnobObject = "Knob";
inline constexpr const char* kBodyObject = "Body";

// The fruit gauge: its bar, the friend that answers a tap, and the glove.
inline constexpr const char* kFruitGaugeObject = "FruitGauge";
inline constexpr const char* kFriendObject = "Friend";
inline constexpr const char* kSparklesObject = "Sparkles";
inline constexpr const char* kFruitHintGlove = "MG3S2Hint";
inline constexpr const char* kWaitState = "Wait";
inline constexpr const char* kNiceState = "Nice";
inline constexpr const char* kNopeState = "Nope";
// A tap's verdict in the log: inside the band, or not.
inline constexpr const char* kNiceLog = "Nice";
inline constexpr const char* kNopeLog = "Nope";

// The cow gauge: its bar, the cow, and the glove.
inline constexpr const char* kCowGaugeObject = "CowGauge";
inline constexpr const char* kCowObject = "Cow";
inline constexpr const char* kCowHintGlove = "MG7S2Hint";
inline constexpr const char* kChewState = "Chew";
inline constexpr const char* kMooState = "Moo";

// The rabbit standing by both gauges, who cheers every fifth good tap.
inline constexpr const char* kRabbitObject = "Rabbit";
inline constexpr const char* kRabbitIdleState = "RabbitGauge_Idle";
inline constexpr const char* kRabbitCheerState = "RabbitGauge_Cheer";
inline constexpr const char* kCheerObject = "Cheer";

}  // namespace gauges
}  // namespace farm
