/*
 * Builds renderers and masks from literal sprite names, other fields staying default.
 */
#include "SpriteRenderer.h"

namespace farm {

SpriteRenderer::SpriteRenderer(const char* spriteName, int order) : sprite{spriteName}, sortingOrder(order) {}

SpriteMask::SpriteMask(const char* spriteName) : sprite{spriteName} {}

}  // namespace farm
