/*
 * Gathers an object's world rectangle, group alpha and clip, each worked out from the object
 * alone.
 */
#include "app/drawers/Placement.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/FadingGroup.h"
#include "platform/ui/Graphic.h"

namespace anvil {

Placement Placement::Of(const GameObject& object) {
  return {&object, object.WorldRect(), FadingGroup::AlphaAt(object), Graphic::ClipAt(object)};
}

}  // namespace anvil
