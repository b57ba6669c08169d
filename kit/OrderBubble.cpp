/*
 * Builds an order bubble as a parent object with up to three picture children, choosing the sprite
 * width and the row positions from the same clipped count.
 */
#include "OrderBubble.h"

#include <algorithm>

#include "SpriteRenderer.h"

namespace farm {

const char* OrderBubbleSprite(size_t pictures) {
    static const char* const kSprites[] = {"order_bubble_one", "order_bubble_two", "order_bubble_three"};
    return kSprites[std::clamp<size_t>(pictures, 1, kOrderBubbleMostPictures) - 1];
}

float OrderPictureX(size_t index, size_t count) {
    if (count < 2) return 0;
    // Centres the row on zero: three pictures at spacing 1.5 sit at -1.5, 0 and 1.5, two at -0.75
    // and 0.75.
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kOrderRowSpacing;
}

OrderBubble BuildOrderBubble(Scene& scene, const OrderBubbleSpec& spec) {
    OrderBubble built;
    Object& bubble = scene.CreateObject(spec.name, spec.parent);
    // Lowered here and raised again for each picture, so the pictures land on spec.at.
    bubble.localPosition = spec.at - Vec2{0, kOrderBubbleRise};
    const size_t count = std::min<size_t>(spec.pictures.size(), kOrderBubbleMostPictures);
    bubble.AddComponent<SpriteRenderer>(OrderBubbleSprite(count), spec.sortingOrder);
    built.bubble = &bubble;
    for (size_t i = 0; i < count; ++i) {
        Object& picture = scene.CreateObject(spec.pictures[i], &bubble);
        picture.localPosition = Vec2{OrderPictureX(i, count), kOrderBubbleRise};
        picture.AddComponent<SpriteRenderer>("", spec.sortingOrder + 1);
        built.pictures.push_back(&picture);
    }
    return built;
}

}  // namespace farm
