// CustomerRabbit: the rabbit who orders the roasted dishes, and its three answers to what it is
// served: happy at the right dish, sad at a wrong one, and its cheer at the win.
#pragma once

#include "Animator.h"
#include "Component.h"
#include "RoastingNames.h"

namespace farm {

class CustomerRabbit : public ComponentOf<CustomerRabbit> {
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
