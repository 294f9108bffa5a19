/*
 * Takes the clip from the object's current world rectangle, storing nothing.
 */
#include "platform/ui/RectMask.h"

#include "platform/scene/GameObject.h"

namespace anvil {

Rect RectMask::ClipRect() const { return gameObject().WorldRect(); }

}  // namespace anvil
