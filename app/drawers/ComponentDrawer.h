#pragma once

#include "app/drawers/DrawContext.h"
#include "platform/scene/Component.h"

namespace anvil {

// Draws one kind of component of a canvas (an image, a text, a tooltip box …). The scene
// renderer offers every live, enabled component of the canvas to its drawers in order; the
// first that knows the kind draws it.
class ComponentDrawer {
 public:
  virtual ~ComponentDrawer() = default;

  // Draws the component and returns true when it is of this drawer's kind.
  virtual bool TryDraw(const Component& component, DrawContext& context) = 0;
};

}  // namespace anvil
