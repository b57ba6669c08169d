// FlourMillManager: the flour mill. Stones lie on the mill and are tapped away first (until then the
// handle is locked and a tap marker shows the next stone). The bubble orders a flour; the
// child taps the grain that gives it (it goes into the hopper) and cranks the handle
// clockwise through about three quarters of a turn. The right grain shows the flour and a
// happy rabbit and a new order follows; a wrong grain, or none, the wrong sound and a sad
// rabbit. Six right flours win: confetti, the win tune and the rabbit's cheer, and a second
// later the bread stage follows.
#pragma once

#include <string>
#include <vector>

#include "Assets.h"
#include "Component.h"
#include "HintHand.h"
#include "IdleWatch.h"
#include "SpriteRenderer.h"

namespace farm {

class GrainButton;
class MillHandle;
class MillRabbit;

class FlourMillManager : public ComponentOf<FlourMillManager> {
public:
    static constexpr int kOrders = 6;
    // What the idle hint points at.
    static constexpr int kPhaseStones = 0, kPhaseGrain = 1, kPhaseCrank = 2;
    static inline Handle<FlourMillManager> instance;

    std::vector<Handle<Object>> stones;  // in the order the stone marker visits them
    std::vector<Sprite> orderSprites;    // the order pictures: a grain's name + "flour"
    Handle<Object> bubble;
    Handle<Object> product;         // the flour display, states "Finish" and "False"
    Handle<SpriteRenderer> hopper;  // its picture is the grain chosen, none when empty
    Handle<SpriteRenderer> task;    // the order in the bubble
    Handle<MillHandle> millHandle;  // the handle
    Handle<MillRabbit> rabbit;
    Handle<Object> tapHint;  // the stone marker's template
    std::vector<Handle<GrainButton>> grains;
    AudioClip rightSound, wrongSound, winSound;
    Handle<Object> confetti;  // switched on by the win
    int hintPhase = kPhaseStones;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    const OperationTable& Operations() const override;

    bool allStonesRemoved() const;
    void GiveStoneHint();
    void PutInHopper(const Sprite& sprite);
    Sprite inHopper() const;
    void CheckTask();
    void CreateTask();
    void ChangePhase(int phase) { hintPhase = phase; }

    int round() const { return _round; }
    bool isGameOver() const { return _isGameOver; }
    bool isShowingHint() const { return _idle.showing(); }
    const Object* stoneMarker() const { return _stoneHint.current(); }
    // The grain button whose picture gives the flour on order; none when there is none.
    GrainButton* OrderedGrain() const;

private:
    Routine ShowRightFlour();
    Routine ShowWrongFlour();
    Routine Win();
    void CheckIdle();
    void ShowHint();
    void HideHints();
    void PlayProduct(const char* state);

    HintHand _stoneHint;
    int _round = 1;
    IdleWatch _idle;
    bool _isGameOver = false;
};

}  // namespace farm
