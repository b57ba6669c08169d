// JuiceBarManager: the juice bar. Three dispensers stand in a random order drawn once; the bubble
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

class JuiceBarManager : public ComponentOf<JuiceBarManager> {
public:
    static constexpr int kRounds = 6;
    // Where the phase-1 hint starts, from the manager: the empty glass's home.
    static constexpr Vec3 kHintStart{5.27f, -3.98f, 0};
    // The phase-1 hint ends this far below the matching dispenser: its glass place.
    static constexpr float kHintBelow = 4;
    static inline Handle<JuiceBarManager> instance;

    Handle<Animator> animRabbit;  // "Rabbit_Sad", "Rabbit_MG8Happy", "Rabbit_Win"
    Handle<Object> confetti;
    Handle<Object> servingDisplay;   // the serving display: child k for place k + 1, a state per place
    Handle<Object> dragHint;         // template: the drag hint of phase 1 (a travelling hand)
    Handle<Object> tapHint;          // template: the tap hint of phase 2 (a hand tapping in place)
    Handle<Object> dispenserPlaces;  // child i is dispenser place i + 1
    std::vector<Sprite> orderSprites;
    Handle<SpriteRenderer> orderPicture;
    std::vector<Handle<Object>> dispenserTemplates;
    Handle<Object> bubble;
    std::vector<Handle<SpriteRenderer>> servedGlasses;  // the row on the counter, one per round
    AudioClip winSound, rightSound, wrongSound;
    int round = 1;
    std::vector<Handle<Object>> dispensers;  // the dispenser copies, in place order

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    std::vector<int> GenerateRandomList();
    void SetUpDispensers();
    void DrawOrder();
    void ChangePhase(int phase);
    void CompareJuice(const std::string& poured, const std::string& pos);
    void SwitchRound();
    void ShowServedGlass();
    void GiveHint(bool show);

    bool isGameOver() const { return _isGameOver; }
    bool isShowingHint() const { return _idle.showing(); }
    int hintPhase() const { return _hintPhase; }
    // The hint on show; none while none is.
    Object* currentHint() const { return _hint.current(); }
    Object* currentDispenserToHint() const { return _dispenserToHint.get(); }
    // Whether this dispenser pours what the bubble orders.
    bool Matches(const Object& dispenser) const;

private:
    void CheckIdle();
    void ShowHint();
    Object* MatchingDispenser() const;
    Object* DispenserHoldingTheGlass() const;
    Routine ServeRightJuice(std::string pos);
    void Win();

    HintHand _hint;
    Handle<Object> _dispenserToHint;
    IdleWatch _idle;
    bool _isGameOver = false;
    int _hintPhase = 1;
};

}  // namespace farm
