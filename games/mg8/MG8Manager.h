// MG8Manager: the juice bar. Three dispensers stand in a random order drawn once; the bubble
// orders one juice at a time. The child takes the empty glass under a dispenser and taps it;
// the filled glass is compared with the order: right, it is served and a new order follows;
// wrong, the rabbit is sad and the empty glass comes back. Six served orders win the game.
// While the child is idle a hint shows the next gesture: the glass's way from its home to the
// right dispenser (phase 1), or a tap on the dispenser that holds the glass (phase 2).
#pragma once

#include <string>
#include <vector>

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "HintHand.h"
#include "IdleWatch.h"
#include "SpriteRenderer.h"
#include "Vec3.h"

namespace farm {

class MG8Manager : public ComponentOf<MG8Manager> {
public:
    static constexpr int kRounds = 6;
    // Where the phase-1 hint starts, from the manager: the empty glass's home.
    static constexpr Vec3 kHintStart{5.27f, -3.98f, 0};
    // The phase-1 hint ends this far below the matching dispenser: its glass place.
    static constexpr float kHintBelow = 4;
    static inline Handle<MG8Manager> instance;

    Handle<Animator> animRabbit;  // "Rabbit_Sad", "Rabbit_MG8Happy", "Rabbit_Win"
    Handle<Object> confetti;
    Handle<Object> gelasBubble;  // the serving display: child k for place k + 1, a state per place
    Handle<Object> _hint;        // template: the drag hint of phase 1 (a travelling hand)
    Handle<Object> _hintClick;   // template: the tap hint of phase 2 (a hand tapping in place)
    Handle<Object> dPositions;   // child i is dispenser place i + 1
    std::vector<Sprite> taskSprite;
    Handle<SpriteRenderer> task;
    std::vector<Handle<Object>> juiceTemplate;
    Handle<Object> bubble;
    AudioClip win, benar, salah;
    int round = 1;
    std::vector<Handle<Object>> currSlot;  // the dispenser copies, in place order

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    std::vector<int> GenerateRandomList();
    void GenerateJuice();
    void generateTask();
    void ChangePhase(int phase);
    void CompareJus(const std::string& gelasTerisi, const std::string& pos);
    void SwitchRound();
    void GiveHint(bool show);

    bool isGameOver() const { return _isGameOver; }
    bool isShowingHint() const { return _idle.showing(); }
    int hintPhase() const { return _hintPhase; }
    // The hint on show; none while none is.
    Object* currentHint() const { return _currHint.current(); }
    Object* currentJusToHint() const { return _currJusToHint.get(); }
    // Whether this dispenser pours what the bubble orders.
    bool Matches(const Object& dispenser) const;

private:
    void CheckAFK();
    void ShowHint();
    Object* MatchingDispenser() const;
    Object* DispenserHoldingTheGlass() const;
    Routine JusBenar(std::string pos);
    void Win();

    HintHand _currHint;
    Handle<Object> _currJusToHint;
    IdleWatch _idle;
    bool _isGameOver = false;
    int _hintPhase = 1;
};

}  // namespace farm
