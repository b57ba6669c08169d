// CatchManager: the catch game's manager. Its object is the basket in the rabbit's paws and
// carries the catch zone, a trigger area just above the basket's opening: a fruit that falls
// through it is caught. It keeps the score (5 a fruit, slowly draining, 5 off for a durian),
// shows the last three catches in the basket, offers the idle hint and plays the win at 100
// points.
#pragma once

#include <vector>

#include "Animator.h"
#include "Assets.h"
#include "CatchingRabbit.h"
#include "Component.h"
#include "IdleWatch.h"
#include "Slider.h"
#include "SpriteRenderer.h"

namespace farm {

class CatchManager : public ComponentOf<CatchManager> {
public:
    static inline Handle<CatchManager> instance;

    static constexpr int kCatchPoints = 5;
    static constexpr int kWinPoints = 100;
    static constexpr int kDurianPoints = 5;
    static constexpr int kDrainFloor = 5;  // below this the score no longer drains
    static constexpr double kDrainSeconds = 2;
    static constexpr double kWinSeconds = 3;

    Handle<Object> confetti;
    Handle<CatchingRabbit> catchingRabbit;
    Handle<Slider> scoreBar;
    AudioClip win, catchSound;
    std::vector<Handle<SpriteRenderer>> catchSlots;  // the display of the last catches
    Handle<Animator> cheer;                          // the basket's; may be absent

    int nextSlot = 0;
    bool gameOver = false;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnTriggerExit(Collider& other) override;

    void LosePoints();
    int score() const { return _score; }

private:
    void Catch(Object& fruit);
    // The rabbit hops for joy and the basket rocks with a sparkle.
    void Cheer();
    void WatchIdle();
    Routine DrainScore();
    Routine Win();

    int _score = 0;
    IdleWatch _idle;
};

}  // namespace farm
