// ServingDisplay: lets the juice bar's animations play a named state on an animator of
// their choosing (the served glass's display, by its place).
#pragma once

#include <string>

#include "Animator.h"
#include "Component.h"

namespace farm {

class ServingDisplay : public ComponentOf<ServingDisplay> {
public:
    Handle<Animator> animator;

    const OperationTable& Operations() const override;
    void PlayFilledGlass(std::string state);
};

}  // namespace farm
