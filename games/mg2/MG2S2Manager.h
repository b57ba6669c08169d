// MG2S2Manager: the washing stage's fruit sequence. It hands the rabbit one dirty fruit after
// another, in list order, and when the last clean fruit is back it throws the confetti and
// leaves for the menu. While the stage is played, a child who stays idle sees the rabbit doze
// off, and any touch wakes it.
#pragma once

#include <vector>

#include "Assets.h"
#include "Component.h"
#include "IdleWatch.h"

namespace farm {

class MG2S2Manager : public ComponentOf<MG2S2Manager> {
public:
    static inline Handle<MG2S2Manager> instance;

    bool GameOver = false;
    std::vector<Handle<Object>> _buahs;  // fruit templates, in washing order
    Handle<Object> confetti;
    Handle<Object> buahPoint;  // the rabbit's fruit hold
    AudioClip win;
    int indexBuah = 0;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void Update() override;
    const OperationTable& Operations() const override;

    void GenerateBuah();
    void ChangeRound();
    void Win();
    // The rabbit has just put a fruit down: the child gets the full idle time with it.
    void RestartIdle() { _rabbitIdle.Restart(); }

private:
    IdleWatch _rabbitIdle;
};

}  // namespace farm
