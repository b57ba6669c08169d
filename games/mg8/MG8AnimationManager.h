// MG8AnimationManager: lets the juice bar's animations play a named state on an animator of
// their choosing (the served glass's display, by its place).
#pragma once

#include <string>

#include "Animator.h"
#include "Component.h"

namespace farm {

class MG8AnimationManager : public ComponentOf<MG8AnimationManager> {
public:
    Handle<Animator> animator;

    const OperationTable& Operations() const override;
    void AnimasiGelasTerisi(std::string jus);
};

}  // namespace farm
