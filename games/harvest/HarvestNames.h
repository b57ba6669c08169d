// HarvestNames: the strings the harvest family shows the world, in one place. Scene names, the
// objects and tags other code finds by name, animator states and flags, and the operations that
// clips call keep this spelling whatever the classes are called: the trace, the menu, the mascot's
// drop animations and the scenes' clips depend on it.
#pragma once

namespace farm {

// ---- the scenes -----------------------------------------------------------------------------
inline constexpr const char* kTuberFieldScene = "MiniGame2";
inline constexpr const char* kFruitWashingScene = "MiniGame2-2";

// ---- the tuber field ------------------------------------------------------------------------
inline constexpr const char* kTuberFieldManagerObject = "MG2Manager";
inline constexpr const char* kOrderPointObject = "OrderPoint";  // shows the ordered kind
inline constexpr const char* kBubbleObject = "Bubble";
inline constexpr const char* kPlantingSpotPrefix = "UmbiPoint";  // "UmbiPoint1" .. "UmbiPoint4"
inline constexpr const char* kTuberTemplatePrefix = "Umbi_";     // "Umbi_carrot", ...
inline constexpr const char* kWormObject = "Cacing";
inline constexpr const char* kHintMarkerObject = "HintMarker";
// The basket's slots: the mascot's drop animations are named after them.
inline constexpr const char* kBasketSlots[] = {"fruit1", "fruit2", "fruit3"};

inline constexpr const char* kTuberIdleState = "Umbi_Idle";
inline constexpr const char* kTuberWobbleState = "Umbi_Goyang";
inline constexpr const char* kTuberPulledState = "Umbi_Harvest";
inline constexpr const char* kWormIdleState = "Cacing";
inline constexpr const char* kWormPulledState = "Cacing_Harvest";
inline constexpr const char* kOrderPulseState = "Pulse";

inline constexpr const char* kSpawnOp = "Spawn";
inline constexpr const char* kSadOp = "animSad";
inline constexpr const char* kWinOp = "Win";
inline constexpr const char* kDestroyOp = "Destroy";

// ---- the fruit washing ----------------------------------------------------------------------
inline constexpr const char* kFruitWashingManagerObject = "MG2S2Manager";
inline constexpr const char* kCartObject = "Cart";
inline constexpr const char* kCartTag = "Cart";
inline constexpr const char* kDropPointObject = "DropPoint";  // the cart's first child
inline constexpr const char* kFruitPointObject = "FruitPoint";
inline constexpr const char* kHintPointObject = "HintPoint";
inline constexpr const char* kTapObject = "Keran";
inline constexpr const char* kWaterObject = "Air";
inline constexpr const char* kSwipeHintObject = "HintSwipe";
inline constexpr const char* kTapHintObject = "HintTap";
inline constexpr const char* kCarryHintObject = "HintCarry";

inline constexpr const char* kFruitRestingState = "Resting";
inline constexpr const char* kFruitReturnState = "BackToBasket";
inline constexpr const char* kWaterEmptyState = "Empty";
inline constexpr const char* kWaterFillState = "FillWater";
inline constexpr const char* kWaterFullState = "Full";
inline constexpr const char* kCartStillState = "Diam";
inline constexpr const char* kCartShakeState = "Goyang";
inline constexpr const char* kCartSettleState = "GoyangEnd";
inline constexpr const char* kCartShakeFlag = "isGoyang";
// The rabbit's states this stage adds, and the one they settle in.
inline constexpr const char* kRabbitComingInState = "RabbitMG2S2_In";
inline constexpr const char* kRabbitHandingBackState = "Rabbit_HappyDropfruit1";
inline constexpr const char* kRabbitIdleState = "Rabbit_Idle";

// Operations, and the clip events that call them by the same name.
inline constexpr const char* kRemoveDirtOp = "RemoveDirt";
inline constexpr const char* kReturnFruitOp = "ReturnBuah";
inline constexpr const char* kGoBackOp = "GoBack";
inline constexpr const char* kReleaseFruitOp = "UnbindBuah";
inline constexpr const char* kEnableColliderOp = "EnableCollider";
inline constexpr const char* kPlaySfxOp = "PlaySFX";
inline constexpr const char* kStopSfxOp = "StopSFX";
inline constexpr const char* kEnableCartOp = "EnableCart";
inline constexpr const char* kNextFruitOp = "GenerateBuah";
inline constexpr const char* kChangeRoundOp = "ChangeRound";
inline constexpr const char* kPutFruitDownOp = "unbindBuah";  // the rabbit's, called by its clips

}  // namespace farm
