// MG5S2Manager: the hay-cart run. The rabbit runs along a three-lane track again and again; at the
// track's end the bales on its cart are taken off an order of nine, shown by the order icons.
// Between runs the track is laid out anew. Once the order is filled: confetti, the win tune, the
// rabbit's cheer, and back to the menu (never through an advert).
#pragma once

#include <vector>

#include "Assets.h"
#include "Component.h"
#include "SpriteRenderer.h"

namespace farm {

class MG5S2ObstacleManager;
class MG5S2RabbitManager;
class MG5S2SapiManager;

class MG5S2Manager : public ComponentOf<MG5S2Manager> {
public:
    static inline Handle<MG5S2Manager> instance;
    static constexpr int kOrder = 9;
    static constexpr double kWinSeconds = 3;

    bool isGameOver = false;
    std::vector<Handle<MG5S2ObstacleManager>> obstacles;
    std::vector<Handle<SpriteRenderer>> tasks;
    Handle<MG5S2SapiManager> sapi;
    Handle<MG5S2RabbitManager> rabbit;
    AudioClip win;
    AudioClip delivered;  // the bales reach the barn
    Handle<Object> confetti;

    void OnCreate() override;
    void OnStart() override;

    void Refresh(int bales);
    void RefreshTask();

    int baleLeft() const { return _baleLeft; }

private:
    Routine Win();

    int _baleLeft = kOrder;
};

}  // namespace farm
