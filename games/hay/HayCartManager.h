// HayCartManager: the hay-cart run. The rabbit runs along a three-lane track again and again; at the
// track's end the bales on its cart are taken off an order of nine, shown by the order icons.
// Between runs the track is laid out anew. Once the order is filled: confetti, the win tune, the
// rabbit's cheer, and back to the menu (never through an advert).
#pragma once

#include <vector>

#include "Assets.h"
#include "Component.h"
#include "HintHand.h"
#include "IdleWatch.h"
#include "SpriteRenderer.h"

namespace farm {

class TrackItemGroup;
class CartRabbit;
class ProgressMarkers;
class TrackCow;

class HayCartManager : public ComponentOf<HayCartManager> {
public:
    static inline Handle<HayCartManager> instance;
    static constexpr int kOrder = 9;
    static constexpr double kWinSeconds = 3;

    bool isGameOver = false;
    std::vector<Handle<TrackItemGroup>> obstacles;
    std::vector<Handle<SpriteRenderer>> tasks;  // the badges of the bales still wanted
    Handle<ProgressMarkers> progress;           // the row they make, a star for each bale delivered
    Handle<TrackCow> cow;
    Handle<CartRabbit> rabbit;
    AudioClip win;
    AudioClip delivered;  // the bales reach the barn
    Handle<Object> confetti;
    // The hands that show an idle child the swipe up or down, beside the running rabbit, and
    // what they ride on (the camera, which follows the rabbit).
    Handle<Object> hintUp, hintDown;
    Handle<Object> hintParent;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void Refresh(int bales);
    void RefreshTask();

    int baleLeft() const { return _baleLeft; }
    bool isShowingHint() const { return _hint.shown(); }

private:
    void Win();
    void CheckIdle();
    void GiveHint(bool show);
    // +1 or -1: towards the nearest bale ahead while the cart has room, else away from the edge.
    int HintDirection() const;

    int _baleLeft = kOrder;
    IdleWatch _idle;
    HintHand _hint;
};

}  // namespace farm
