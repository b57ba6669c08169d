// GlassPlace: the glass place under a dispenser's tap (the dispenser's first child, tag
// "Gelas"). A press on a glass standing here takes it away again, into the finger; the glass
// home's drop decides where it goes when it is let go.
#pragma once

#include "Component.h"

namespace farm {

class JuiceDispenser;

class GlassPlace : public ComponentOf<GlassPlace> {
public:
    Handle<JuiceDispenser> dispenser;

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
};

}  // namespace farm
