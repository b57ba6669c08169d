// HayLanesManager: the hay lanes. Three fields side by side, three lanes each: the rabbit forks
// its way along every lane while the child holds the walk button (it waits beside the rabbit,
// on the side the rabbit walks away from), each finished lane clears one progress marker, the
// camera jumps to the next field after every third lane, and after the ninth the rabbit cheers
// among the bales under confetti, with the win tune, and a second later the game moves on to
// the hay-cart run.
#pragma once

#include <vector>

#include "Assets.h"
#include "Component.h"
#include "HintHand.h"
#include "IdleWatch.h"
#include "Vec2.h"

namespace farm {

class ForkingRabbit;
class ProgressMarkers;
class SpriteRenderer;

class HayLanesManager : public ComponentOf<HayLanesManager> {
public:
    static inline Handle<HayLanesManager> instance;
    static constexpr float kSecondFieldX = -17.7f, kThirdFieldX = -34.7f;
    static constexpr double kWinSeconds = 1;
    // The walk button waits beside the rabbit, at its middle, on the side it walks away from.
    static constexpr Vec2 kButtonBesideRabbit{1.75f, 0.85f};

    std::vector<Handle<Object>> fields;   // child 1 of each is its lane container
    std::vector<Handle<Object>> markers;  // open while their sprite renderer has a sprite
    Handle<ProgressMarkers> progress;     // the row they make: each finished lane earns a star
    // The lane templates: the middle lane of a field is the back lane, walked the other way.
    Handle<Object> laneTemplate, backLaneTemplate;
    Handle<Object> rabbit;
    Handle<Object> camera;
    Handle<Object> bales;
    Handle<Object> leftButton, rightButton;
    Handle<Object> hint;  // the hand that presses the walk button, copied onto the shown button
    AudioClip endLane;
    AudioClip win;
    Handle<Object> confetti;  // over the third field, switched on by the win

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    // The button beside the rabbit follows a new screen shape at once, as the camera does.
    void OnScreenResized() override { PlaceButtons(); }

    void Spawn();
    void StartLane();
    void ShowButton(bool show);
    void ChangeLane();
    void ChangeField();

    int round() const { return _round; }
    int lane() const { return _lane; }
    bool isWon() const { return _isWon; }
    bool isShowingHint() const { return _hint.shown(); }
    // The lane slot's copy of the lane being played; none between lanes.
    Object* CurrentLane() const;

private:
    void MoveCamera();
    void ClearMarker(SpriteRenderer* open);
    void PlaceButtons();
    void CheckIdle();
    void GiveHint(bool show);
    Routine Win();

    int _round = 1;
    int _lane = 1;
    bool _moveCamera = false;
    bool _isWon = false;
    Handle<ForkingRabbit> _forking;
    IdleWatch _idle;
    HintHand _hint;
};

}  // namespace farm
