// MG6S2Manager: the bread stage, three breads, one a round. In each round the four
// ingredients are poured into the bowl in turn (only the current one can be taken), the
// mixer mixes them for 5 s into dough, the dough (in the shape the child picks) is put into
// the oven, and once it rings the child taps the oven and the bread is served. The task
// bubble always shows what comes next, the bowl what is in it. After the third bread:
// confetti, the rabbit's win and the win tune, and 3 s later back to the menu (no advert).
// An idle child is shown the next move, and the rabbit dozes off until the next touch.
#pragma once

#include <vector>

#include "Assets.h"
#include "Component.h"
#include "HintHand.h"
#include "IdleWatch.h"
#include "SpriteRenderer.h"

namespace farm {

class CarryingRabbit;
class MG6S2AdonanManager;
class MG6S2BahanManager;
class MG6S2MixerManager;
class MG6S2OvenManager;

class MG6S2Manager : public ComponentOf<MG6S2Manager> {
public:
    static constexpr int kRounds = 3;
    static constexpr int kStepMix = 4, kStepDough = 5, kStepBaked = 6;
    static inline Handle<MG6S2Manager> instance;

    std::vector<Handle<MG6S2BahanManager>> bahans;  // in pouring order
    std::vector<Sprite> mangkokSprites;             // 0 empty, 1..4 after each pour, 5 and 6 while mixing
    std::vector<Sprite> taskSprites;                // 0..3 pour, 4 mix, 5 + k the bread of shape k
    Handle<MG6S2MixerManager> mixer;
    Handle<MG6S2AdonanManager> adonan;
    Handle<MG6S2OvenManager> oven;
    Handle<CarryingRabbit> RM;
    Handle<SpriteRenderer> srTask;
    Handle<SpriteRenderer> mangkok;
    Handle<Object> confetti;
    Handle<Object> bubble;
    Handle<Object> _hint;       // the drag hint's template
    Handle<Object> _hintClick;  // the tap hint's template
    Handle<Object> _hintMix;    // the mixing hint's template: into the bowl, then mixing there
    AudioClip win;
    Handle<Object> hintPoint;  // where the drag hint leads in steps 0 to 4
    int step = 0;
    int round = 1;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void Update() override;

    void SetBahan();
    void DisableAllBahan();
    void SetMangkok(int index);
    void NextStep();
    void SetTask();
    void BindRoti();
    void RotiMateng();
    void UnbindRoti();
    void ChangeRound();
    void CheckAFK();

    bool isGameOver() const { return _isGameOver; }
    bool isShowingHint() const { return _currHint.shown(); }
    const Object* hint() const { return _currHint.current(); }

private:
    Routine Win();
    void SetTaskPicture(int index);
    void SetMixerCollider(bool on);
    void ShowHint();
    void HideHint();

    HintHand _currHint;
    IdleWatch _idle;
    bool _isGameOver = false;
};

}  // namespace farm
