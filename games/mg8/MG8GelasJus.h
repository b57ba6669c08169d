// MG8GelasJus: the glass place under a dispenser's tap (the dispenser's first child, tag
// "Gelas"). A press on a glass standing here takes it away again, into the finger; the glass
// manager's drop decides where it goes when it is let go.
#pragma once

#include "Component.h"

namespace farm {

class MG8JusManager;

class MG8GelasJus : public ComponentOf<MG8GelasJus> {
public:
    Handle<MG8JusManager> parent;

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
};

}  // namespace farm
