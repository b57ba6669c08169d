// MillRabbit: the mill's rabbit. It cheers a right flour, droops at a wrong one and
// jumps for joy at the win ("Rabbit6", "Rabbit6Sad", "Rabbit6Win").
#pragma once

#include "Animator.h"
#include "Component.h"
#include "MillNames.h"

namespace farm {

class MillRabbit : public ComponentOf<MillRabbit> {
public:
    void OnStart() override { _animator = GetComponent<Animator>(); }

    void PlayHappy() { Play(millnames::kMillRabbitHappy); }
    void PlaySad() { Play(millnames::kMillRabbitSad); }
    void PlayWin() { Play(millnames::kMillRabbitWin); }

private:
    void Play(const char* state) {
        if (Animator* animator = _animator.get()) animator->Play(state, 0);
    }

    Handle<Animator> _animator;
};

}  // namespace farm
