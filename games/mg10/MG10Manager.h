// MG10Manager: the roasting game. The bubble orders a cooked dish; the child taps a raw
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

class ClickKipas;
class MG10RabbitManager;
class PickBahan;

class MG10Manager : public ComponentOf<MG10Manager> {
public:
    static constexpr int kOrders = 6;
    static constexpr int kHalfDoneTap = 3, kDoneTap = 6, kServeTap = 7;
    static constexpr float kIdleBeforeHint = kIdleSeconds;
    static inline Handle<MG10Manager> instance;

    Handle<Object> confetti;
    Handle<Object> bahanMuentah;  // the tray
    std::vector<Sprite> spriteTask;
    std::vector<Handle<SpriteRenderer>> display;
    std::vector<Handle<PickBahan>> bahanMentah;
    Handle<SpriteRenderer> task;
    Handle<SpriteRenderer> order;
    Handle<SpriteRenderer> asap;
    Handle<SpriteRenderer> grilled;
    Handle<MG10RabbitManager> RM;
    Handle<ClickKipas> CK;
    Handle<Animator> anim;
    Handle<Animator> final;
    std::vector<Handle<Animator>> buahLoncat;
    AudioClip winAC, benar, salah, kipas, select;
    AudioClip refuse;  // a pick while the food on the grill is being fanned
    Handle<Object> bubble;
    Handle<Object> game;
    Handle<Object> hasilMatang;
    Handle<Object> ending;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void CreateTask();
    void setTobeRoasted();
    void CheckTask();

    int round() const { return _round; }
    bool isGameOver() const { return _isGameOver; }
    bool isShowingHint() const { return _idle.showing(); }
    float afkTime() const { return _idle.idleSeconds(); }

private:
    Routine ExitAnim(std::string name, int pick);
    Routine Benar();
    Routine Round();
    void CheckAFK();
    void ShowHint(bool show);
    void HideEveryHint();
    // A game action: the idle count starts again and no hint is on show.
    void ActedNow();
    bool AllServed() const { return _round > kOrders; }
    PickBahan* OrderedIngredient() const;
    Sprite GrillSprite(const std::string& name) const;

    int _round = 1;
    // A held finger does not hold the hint back here (only a game action does), but it takes
    // a hint on show away: the watch ignores held input, CheckAFK hides the hint itself.
    IdleWatch _idle{{.held = HeldInput::Ignored}};
    bool _isGameOver = false;
    int _pick = 0;  // counts accepted picks, so a move that was overtaken does not land
};

}  // namespace farm
