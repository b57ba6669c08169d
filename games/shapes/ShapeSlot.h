// ShapeSlot: one shape's outline, on each slot template and so on every slot copy. It
// holds the three pictures of its shape: the outline, the loose piece (also shown as a shadow
// inside the outline by the slot's first child) and the fruit that goes into the basket.
#pragma once

#include "Assets.h"
#include "Component.h"
#include "SpriteRenderer.h"

namespace farm {

class ShapeSlot : public ComponentOf<ShapeSlot> {
public:
    Sprite outlineImage;
    Sprite fruitImage;
    Sprite pieceImage;
    Handle<SpriteRenderer> picture;
};

}  // namespace farm
