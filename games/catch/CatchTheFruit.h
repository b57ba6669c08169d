// CatchTheFruit: the catch game's manager. Its object carries the catch zone, a trigger area
// that rides above the rabbit's head: a fruit that falls through it is caught. It keeps the
// score (5 a fruit, slowly draining, 5 off for a durian), shows the last three catches,
// offers the idle hint and plays the win at 100 points.
#pragma once

#include <vector>

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "IdleWatch.h"
#include "PlayerMovement.h"
#include "Slider.h"
#include "SpriteRenderer.h"

namespace farm {

class CatchTheFruit : public ComponentOf<CatchTheFruit> {
public:
    static inline Handle<CatchTheFruit> instance;

    static constexpr int kCatchPoints = 5;
    static constexpr int kWinPoints = 100;
    static constexpr int kDurianPoints = 5;
    static constexpr int kDrainFloor = 5;  // below this the score no longer drains
    static constexpr double kDrainSeconds = 2;
    static constexpr double kWinSeconds = 3;

    Handle<Object> confetti;
    Handle<PlayerMovement> _pm;
    Handle<Slider> _pointSlider;
    AudioClip win, benar;
    std::vector<Handle<SpriteRenderer>> fruitSRs;  // the display of the last catches
    Handle<Animator> cheer;                        // the basket's; may be absent

    int fruitIndex = 0;
    bool Gameover = false;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnTriggerExit(Collider& other) override;

    void ReducePoint();
    int point() const { return _point; }

private:
    void Catch(Object& fruit);
    // The rabbit hops for joy and the basket rocks with a sparkle.
    void Cheer();
    void CheckAFK();
    Routine ReducePointLoop();
    Routine Win();

    int _point = 0;
    IdleWatch _idle;
};

}  // namespace farm
