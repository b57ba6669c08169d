// BreadBakingManager: the bread stage, three breads, one a round. In each round the four
// ingredients are poured into the bowl in turn (only the current one can be taken), the
// mixer mixes them for 5 s into dough, the dough (in the shape the child picks) is put into
// the oven, and once it rings the child taps the oven and the bread is served. The task
// bubble always shows what comes next, the bowl what is in it. After the third bread:
// confetti, the rabbit's win and the win tune, the three breads hopping on their board on the
// oven, and 3 s later back to the menu (no advert).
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
class Dough;
class BakingIngredient;
class HandMixer;
class Oven;

class BreadBakingManager : public ComponentOf<BreadBakingManager> {
public:
    static constexpr int kRounds = 3;
    static constexpr int kStepMix = 4, kStepDough = 5, kStepBaked = 6;
    static inline Handle<BreadBakingManager> instance;

    std::vector<Handle<BakingIngredient>> ingredients;  // in pouring order
    std::vector<Sprite> bowlSprites;                    // 0 empty, 1..4 after each pour, 5 and 6 while mixing
    std::vector<Sprite> taskSprites;                    // 0..3 pour, 4 mix, 5 + k the bread of shape k
    Handle<HandMixer> mixer;
    Handle<Dough> dough;
    Handle<Oven> oven;
    Handle<CarryingRabbit> rabbit;
    Handle<SpriteRenderer> task;
    Handle<SpriteRenderer> bowl;
    Handle<Object> confetti;
    Handle<Object> bubble;
    Handle<Object> dragHint;  // the drag hint's template
    Handle<Object> tapHint;   // the tap hint's template
    Handle<Object> mixHint;   // the mixing hint's template: into the bowl, then mixing there
    AudioClip win;
    Handle<Object> hintPoint;  // where the drag hint leads in steps 0 to 4
    int step = 0;
    int round = 1;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void Update() override;

    void EnableCurrentIngredient();
    void DisableAllIngredients();
    void SetBowl(int index);
    void NextStep();
    void SetTask();
    void PutDoughInOven();
    void BreadBaked();
    void TakeBreadOut();
    void ChangeRound();
    void CheckIdle();

    bool isGameOver() const { return _isGameOver; }
    bool isShowingHint() const { return _shownHint.shown(); }
    const Object* hint() const { return _shownHint.current(); }

private:
    Routine Win();
    void SetTaskPicture(int index);
    void SetMixerCollider(bool on);
    void ShowHint();
    void HideHint();

    HintHand _shownHint;
    IdleWatch _idle;
    bool _isGameOver = false;
};

}  // namespace farm
