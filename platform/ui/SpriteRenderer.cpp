/*
 * Takes the sprite's drawing area straight from its object's world rectangle.
 */
#include "platform/ui/SpriteRenderer.h"

#include "platform/scene/GameObject.h"

namespace anvil {

Rect SpriteRenderer::WorldRect() const { return gameObject().WorldRect(); }

}  // namespace anvil
