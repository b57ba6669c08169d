// CowsManager: the cow-feeding game. Three lanes lie one behind the other, and each holds one
// cow at a time, brought in at a random end as soon as the lane is empty. Every fed cow clears
// one of six markers; at the sixth all cows leave, confetti and the win tune play, and the game
// goes back to the menu (or an advert first).
#pragma once

#include <vector>

#include "Assets.h"
#include "Component.h"
#include "SpriteRenderer.h"

namespace farm {

class ThrowingRabbit;

class CowsManager : public ComponentOf<CowsManager> {
public:
    static constexpr int kLanes = 3;
    static constexpr int kFeedsToWin = 6;
    static constexpr double kWinSeconds = 3;
    // A cow is drawn smaller and further back the further its lane.
    static constexpr int kLaneOrder[kLanes] = {5, 4, 3};
    static constexpr float kLaneScale[kLanes] = {1.0f, 0.85f, 0.7f};

    static inline Handle<CowsManager> instance;

    Handle<Object> cowTemplate;
    Handle<Object> confetti;
    std::vector<Handle<Object>> lanes;         // lane 1 first; children: right end, left end
    std::vector<Handle<Object>> targetPoints;  // open while their sprite is set
    Handle<ThrowingRabbit> rabbit;
    AudioClip win;

    void OnCreate() override;
    void OnStart() override;
    void FixedUpdate() override;

    void SpawnCow(int lane);
    void AddScore();

    int score() const { return _score; }
    bool isGameOver() const { return _isGameOver; }
    // The lane's current cow, or none (lane 1 to 3).
    Object* CowOf(int lane) const;

private:
    Handle<Object>* LaneSlot(int lane);
    const Handle<Object>* LaneSlot(int lane) const;
    void ClearNextMarker();
    Routine Win();

    Handle<Object> _cow1, _cow2, _cow3;
    bool _isGameOver = false;
    int _score = 0;
};

}  // namespace farm
