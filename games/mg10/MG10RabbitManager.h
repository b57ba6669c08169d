// MG10RabbitManager: the rabbit of the roasting game and its three reactions.
#pragma once

#include "Animator.h"
#include "Component.h"
#include "RoastingNames.h"

namespace farm {

class MG10RabbitManager : public ComponentOf<MG10RabbitManager> {
public:
    void OnStart() override;
    const OperationTable& Operations() const override;

    void PlayHappy() { Play(roasting::kRabbitHappyState); }
    void PlaySad() { Play(roasting::kRabbitSadState); }
    void PlayWin() { Play(roasting::kRabbitWinState); }

private:
    void Play(const char* state);

    Handle<Animator> _animator;
};

}  // namespace farm
