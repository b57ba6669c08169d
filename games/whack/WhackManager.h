// WhackManager: the whack-a-rabbit game. One bunny of each colour at a time pops out of a random
// free hole; whacks earn points, the points drain slowly, and the progress bar shows them. Past
// 100 points the game is won: the bunnies still up vanish, confetti and the win tune, and back
// to the menu (or an advert first). A child idle for 5 s is shown a glove tapping a bunny that
// is up, and the next one up while the child stays idle.
#pragma once

#include <vector>

#include "Assets.h"
#include "Component.h"
#include "HintHand.h"
#include "IdleWatch.h"
#include "Slider.h"

namespace farm {

class PoppingBunny;

class WhackManager : public ComponentOf<WhackManager> {
public:
    static constexpr int kWhackPoints = 4;
    static constexpr int kWinAbove = 100;
    static inline Handle<WhackManager> instance;

    Handle<PoppingBunny> pink, white, brown;  // templates, index 1, 2 and 3
    std::vector<Handle<Object>> holes;        // free while they have no child
    Handle<Slider> slider;
    Handle<Object> confetti;
    Handle<Object> hint;  // template: the tapping glove
    AudioClip win;
    int score = 0;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    const OperationTable& Operations() const override;

    std::vector<int> GenerateRandomList(int count);
    void SetBunnyReady(int index);
    void AddScore() { score += kWhackPoints; }
    void ReducePoint();

    bool isGameOver() const { return _isGameOver; }

private:
    void Spawn(const PoppingBunny& bunny);
    Routine ReducePointLoop();
    void Win();
    void KeepHintOnABunny();

    bool _isPinkReady = false, _isWhiteReady = false, _isBrownReady = false;
    bool _isGameOver = false;
    IdleWatch _idle;
    HintHand _hint;
    bool _hinting = false;         // idle: a glove goes on each bunny up in turn
    Handle<PoppingBunny> _hinted;  // the bunny the glove is on
};

}  // namespace farm
