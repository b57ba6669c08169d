// MG6RabbitManager: the mill's rabbit. It cheers a right flour, droops at a wrong one and
// jumps for joy at the win ("Rabbit6", "Rabbit6Sad", "Rabbit6Win").
#pragma once

#include "Animator.h"
#include "Component.h"

namespace farm {

class MG6RabbitManager : public ComponentOf<MG6RabbitManager> {
public:
    void OnStart() override { _animator = GetComponent<Animator>(); }

    void PlayHappy() { Play("Rabbit6"); }
    void PlaySad() { Play("Rabbit6Sad"); }
    void PlayWin() { Play("Rabbit6Win"); }

private:
    void Play(const char* state) {
        if (Animator* animator = _animator.get()) animator->Play(state, 0);
    }

    Handle<Animator> _animator;
};

}  // namespace farm
