// The mill family's own strings: the names its two scenes show the world (scene names, object
// names and tags, animator states and bool parameters, clip events, the operations clips and
// buttons call, sorting layers, log lines). Their spelling is part of the game: clips, bindings,
// the trace and the tests read them, so they keep it even where it is not English. The
// family's code uses these constants, never a second copy of the literal;
// tests/mill/MillNamesTest.cpp holds them as literals and finds each in the built scenes.
#pragma once

namespace farm {

// The scenes: the mill (from the menu) and the bread stage (opened by the mill's win).
inline constexpr const char* kFlourMillScene = "MiniGame6";
inline constexpr const char* kBreadBakingScene = "MiniGame6-2";

namespace millnames {

// ---- both scenes -----------------------------------------------------------------------------
inline constexpr const char* kBackgroundObject = "Background";
inline constexpr const char* kTableObject = "Meja";
inline constexpr const char* kBubbleObject = "Bubble";
inline constexpr const char* kTaskObject = "Task";
inline constexpr const char* kBubbleIdle = "BubbleIdle";
// A grain on the mill's table and an ingredient beside the bowl, standing still.
inline constexpr const char* kStandingState = "BahanDiam";
// The hopper and the flour display at rest.
inline constexpr const char* kStillState = "Diam";

// ---- the mill --------------------------------------------------------------------------------
inline constexpr const char* kMillManagerObject = "MG6Manager";
inline constexpr const char* kMillObject = "Mill";
inline constexpr const char* kHandleObject = "MillHandle";
inline constexpr const char* kArmObject = "Arm";
inline constexpr const char* kKnobObject = "Knob";
inline constexpr const char* kHopperObject = "Hopper";
inline constexpr const char* kStonePrefix = "Batu";  // "Batu1", "Batu2", ...
inline constexpr const char* kPuffObject = "Puff";
inline constexpr const char* kProductObject = "Product";
inline constexpr const char* kCowObject = "Sapi";
inline constexpr const char* kStoneHintObject = "HintBatu";
inline constexpr const char* kGrainHintObject = "HintBahan";
inline constexpr const char* kCrankHintObject = "HintPutar";

inline constexpr const char* kHandleStill = "Idle";
inline constexpr const char* kHandleTurning = "Millhandle";
inline constexpr const char* kHopperFilling = "Isi";
inline constexpr const char* kStoneStill = "BatuDiam";
inline constexpr const char* kStoneGone = "BatuHilang";
inline constexpr const char* kGrainPicked = "BahanPilih";
inline constexpr const char* kProductFinish = "Finish";
inline constexpr const char* kProductFalse = "False";
inline constexpr const char* kMillRabbitIdle = "Rabbit6Idle";
inline constexpr const char* kMillRabbitHappy = "Rabbit6";
inline constexpr const char* kMillRabbitSad = "Rabbit6Sad";
inline constexpr const char* kMillRabbitWin = "Rabbit6Win";
inline constexpr const char* kCowIdle = "Sapi6Idle";
inline constexpr const char* kCowMoo = "Sapi6";

inline constexpr const char* kChangePhaseOp = "ChangePhase";

// An order picture is its grain's picture name with this appended.
inline constexpr const char* kFlourSuffix = "flour";
// The crank's diagnostic line, every cranking frame: the handle's Euler angles, the target's,
// each to one decimal: "(0.0, 0.0, 90.0),45.5".
inline constexpr const char* kCrankLogStart = "(0.0, 0.0, ";
inline constexpr const char* kCrankLogBetween = "),";

// ---- the bread stage -------------------------------------------------------------------------
inline constexpr const char* kBreadManagerObject = "MG6S2Manager";
inline constexpr const char* kFlourObject = "Tepung";
inline constexpr const char* kSugarObject = "Gula";
inline constexpr const char* kEggObject = "Telur";
inline constexpr const char* kMilkObject = "Susu";
inline constexpr const char* kStreamObject = "Stream";
inline constexpr const char* kCrackObject = "Crack";
inline constexpr const char* kYolkObject = "Yolk";
inline constexpr const char* kBowlObject = "Mangkok";
inline constexpr const char* kPourPointObject = "TuangPoint";
inline constexpr const char* kBowlMaskObject = "MangkokMask";
inline constexpr const char* kHintPointObject = "HintPoint";
inline constexpr const char* kMixerObject = "Mixer";
inline constexpr const char* kBeatersObject = "Beaters";
inline constexpr const char* kDoughObject = "Adonan";
inline constexpr const char* kShapePanelObject = "PanelAdonan";
inline constexpr const char* kPrevObject = "Prev";
inline constexpr const char* kNextObject = "Next";
inline constexpr const char* kOvenObject = "Oven";
inline constexpr const char* kGlowObject = "Glow";
inline constexpr const char* kBreadPointObject = "RotiPoint";
inline constexpr const char* kHingeObject = "Hinge";
inline constexpr const char* kDoorObject = "Pintu";
inline constexpr const char* kProgressObject = "Progress";
inline constexpr const char* kTrackObject = "Track";
inline constexpr const char* kFillObject = "Fill";
inline constexpr const char* kRailObject = "Rail";
inline constexpr const char* kBubbleMaskObject = "BubbleMask";
inline constexpr const char* kCheckObject = "Cek";
inline constexpr const char* kBreadTrayObject = "BreadTray";      // on the oven's top
inline constexpr const char* kCooledBreadObject = "CooledBread";  // "CooledBread1" ... on the tray
inline constexpr const char* kMixerHookObject = "MixerHook";
inline constexpr const char* kDragHintObject = "HintTarik";
inline constexpr const char* kTapHintObject = "HintKlik";
inline constexpr const char* kMixHintObject = "HintAduk";

inline constexpr const char* kEggTag = "Telur";
inline constexpr const char* kBowlTag = "Cart";
inline constexpr const char* kOvenTag = "Oven";

inline constexpr const char* kPourState = "Tuang";
inline constexpr const char* kCrackEggState = "PecahTelur";
inline constexpr const char* kMixerStill = "MixerDiam";
inline constexpr const char* kMixerWhirring = "MixerPutar";
inline constexpr const char* kDoughStill = "AdonanDiam";
inline constexpr const char* kServedState = "Done";
inline constexpr const char* kPanelNudge = "PanelDiam";
inline constexpr const char* kBreadsCheer = "BreadsCheer";  // the breads on the board hop at the win
inline constexpr const char* kOvenOpen = "OvenBuka";
inline constexpr const char* kOvenClosing = "OvenTutup";
inline constexpr const char* kOvenBaking = "OvenPanggang";
inline constexpr const char* kOvenOpening = "OvenMembuka";
inline constexpr const char* kMixingParam = "isMixing";
inline constexpr const char* kBakingParam = "isBaking";

// Called by the clips (the pours, the oven's door, the served bread) and the panel's arrows.
inline constexpr const char* kPlaySfxOp = "PlaySFX";
inline constexpr const char* kBackAndDisableOp = "BackAndDisable";
inline constexpr const char* kResetSpriteOp = "ResetSprite";
inline constexpr const char* kStartTimerOp = "StartTimer";
inline constexpr const char* kServeBreadOp = "ServeRoti";
inline constexpr const char* kChangeRoundOp = "ChangeRound";
inline constexpr const char* kNextOp = "Next";
inline constexpr const char* kPrevOp = "Prev";

// The bread stage's sorting layers: the shut oven's door is drawn over the dough.
inline constexpr const char* kDefaultLayer = "Default";
inline constexpr const char* kBasketLayer = "Basket";
inline constexpr const char* kHintLayerName = "Hint";

// What a panel arrow records when it is let go over itself: this and the arrow's name.
inline constexpr const char* kPanelClickRecord = "click ";

}  // namespace millnames
}  // namespace farm
