// RoastingManager: the roasting game. The bubble orders a cooked dish; the child taps a raw
// ingredient (it moves onto the grill) and then fans it: half-done at the third tap, done at
// the sixth, served at the seventh. The right dish jumps to the finished dishes and the next
// order comes; a wrong one makes the rabbit sad and the order stays. Six right dishes end the
// game with the closing view. An idle child is shown the fan (food on the grill) or the
// ingredient of the order.
#pragma once

#include <string>
#include <vector>

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "IdleWatch.h"
#include "SpriteRenderer.h"

namespace farm {

class FanButton;
class CustomerRabbit;
class RawIngredient;

class RoastingManager : public ComponentOf<RoastingManager> {
public:
    static constexpr int kOrders = 6;
    static constexpr int kHalfDoneTap = 3, kDoneTap = 6, kServeTap = 7;
    static constexpr float kIdleBeforeHint = kIdleSeconds;
    static inline Handle<RoastingManager> instance;

    Handle<Object> confetti;
    Handle<Object> rawTray;  // the tray of raw ingredients
    std::vector<Sprite> orderPictures;
    std::vector<Handle<SpriteRenderer>> display;
    std::vector<Handle<RawIngredient>> ingredients;
    Handle<SpriteRenderer> task;
    Handle<SpriteRenderer> order;
    Handle<SpriteRenderer> smoke;
    Handle<SpriteRenderer> grilled;
    Handle<CustomerRabbit> customer;
    Handle<FanButton> fanButton;
    Handle<Animator> anim;
    Handle<Animator> final;
    std::vector<Handle<Animator>> jumpingDishes;
    AudioClip winSound, rightSound, wrongSound, fanSound, select;
    AudioClip refuse;  // a pick while the food on the grill is being fanned
    Handle<Object> bubble;
    Handle<Object> game;
    Handle<Object> finishedDishes;
    Handle<Object> ending;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void CreateTask();
    void PutOnGrill();
    void FanTap();

    int round() const { return _round; }
    bool isGameOver() const { return _isGameOver; }
    bool isShowingHint() const { return _idle.showing(); }
    float idleTime() const { return _idle.idleSeconds(); }

private:
    Routine FlyToGrill(std::string name, int pick);
    Routine ServeRight();
    Routine Round();
    void WatchIdle();
    bool PressedBesideTheFan(const FanButton& fan) const;
    void ShowHint(bool show);
    void HideEveryHint();
    // A game action: the idle count starts again and no hint is on show.
    void ActedNow();
    bool AllServed() const { return _round > kOrders; }
    RawIngredient* OrderedIngredient() const;
    Sprite GrillSprite(const std::string& name) const;

    int _round = 1;
    // A held finger does not hold the hint back here (only a game action does), but it takes
    // a hint on show away: the watch ignores held input, WatchIdle hides the hint itself.
    IdleWatch _idle{{.held = HeldInput::Ignored}};
    bool _isGameOver = false;
    int _pick = 0;  // counts accepted picks, so a move that was overtaken does not land
};

}  // namespace farm
