// WorldSizedGroup: a group of UI things that stand in the world's picture (the menu's game
// buttons among its trees and rabbit) and so must keep their place in it. The canvas sizes UI
// by the screen's height, while the camera shows the design view's whole width on screens
// narrower than it: on a 4:3 screen a canvas unit is a third larger than a world unit, and the
// buttons would grow over the trees and the rabbit's ears. The group scales itself (around the
// canvas's centre, where the camera looks) so that one of its units is one world unit there,
// at once when the screen changes shape.
#pragma once

#include "Component.h"

namespace farm {

class WorldSizedGroup : public ComponentOf<WorldSizedGroup> {
public:
    void OnCreate() override { Fit(); }
    void OnScreenResized() override { Fit(); }

private:
    void Fit();
};

}  // namespace farm
