// CutoutMask: the transition overlay's cover. A UI image drawn only where the mask above it did
// not write, so that it covers the whole screen except the mask's shape: growing or shrinking
// the mask opens or closes a hole in the overlay. Where it is drawn it also catches the pointer,
// so nothing behind a closing overlay can be pressed.
#pragma once

#include "UiImage.h"

namespace farm {

class CutoutMask : public ComponentOf<CutoutMask, UiImage> {
public:
    using ComponentOf::ComponentOf;
    StencilMode StencilForRendering(StencilMode) const override { return StencilMode::OutsideMask; }
};

}  // namespace farm
