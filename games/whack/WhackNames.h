// The names whack-a-rabbit shows the world: its scene, its objects and templates (looked up by
// name and by the clips' paths), its bunnies' animator states, the operations scene bindings
// call, and its sounds (seen in the trace). They keep their spelling through any rename of the
// code; tests/whack/WhackNamesTest.cpp holds them as literals.
#pragma once

namespace farm {

// The scene.
inline constexpr const char* kWhackScene = "MiniGame9";

namespace whack {

// Objects and templates.
inline constexpr const char* kManagerObject = "MG9Manager";
inline constexpr const char* kPinkBunny = "BunnyPink";
inline constexpr const char* kWhiteBunny = "BunnyWhite";
inline constexpr const char* kBrownBunny = "BunnyBrown";
inline constexpr const char* kBunnyBody = "Body";
inline constexpr const char* kBunnyStars = "Stars";
inline constexpr const char* kBunnyBurst = "Burst";
inline constexpr const char* kBunnyHammer = "Hammer";
inline constexpr const char* kHole = "Lubang";  // "Lubang (1)" ... "Lubang (7)"
inline constexpr const char* kHoleLip = "LubangFront";
inline constexpr const char* kHoleMask = "LubangMask";
inline constexpr const char* kHintObject = "MG9Hint";

// The win's party on the confetti: its objects (the clips' paths) and its animator states.
inline constexpr const char* kCheer = "Cheer";  // the object and its one state
inline constexpr const char* kCheerFigure = "Figure";
inline constexpr const char* kCheerStar = "Star";  // "Star1" ... "Star4"
inline constexpr const char* kBurstsHolder = "Bursts";
inline constexpr const char* kPaperBurst = "Burst";  // "Burst1" ... "Burst3", under "Bursts"
inline constexpr const char* kBurstPiece = "Pop";    // "Pop1" ... in each burst
inline constexpr const char* kPopState = "Pop";

// The bunny's animator states.
inline constexpr const char* kHiddenState = "Hidden";
inline constexpr const char* kJumpState = "Jump";
inline constexpr const char* kUpState = "Up";
inline constexpr const char* kEscapeState = "Escape";
inline constexpr const char* kWhackState = "Whack";

// Operations the manager offers to scene bindings.
inline constexpr const char* kAddScoreOp = "AddScore";
inline constexpr const char* kReducePointOp = "ReducePoint";

// Sounds, and the trace's sign of the game going on for the hint follower.
inline constexpr const char* kBonkSound = "bonk";
inline constexpr const char* kHopSound = "hop";
inline constexpr const char* kGiggleSound = "giggle";  // with the bonk: the bunny laughs it off
inline constexpr const char* kWinSound = "win";
inline constexpr const char* kProgressSign = "sfx bonk";

}  // namespace whack
}  // namespace farm
