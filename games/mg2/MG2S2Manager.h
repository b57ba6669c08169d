// MG2S2Manager: the washing stage's fruit sequence. It hands the rabbit one dirty fruit after
// another, in list order, and when the last clean fruit is back it throws the confetti and
// leaves for the menu.
#pragma once

#include <vector>

#include "Assets.h"
#include "Component.h"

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
    const OperationTable& Operations() const override;

    void GenerateBuah();
    void ChangeRound();
    void Win();

private:
    Routine DelayedMenu();
};

}  // namespace farm
