#pragma once

#include "app/drawers/DrawContext.h"
#include "platform/scene/Component.h"

namespace anvil {

// Draws one kind of component of a canvas (an image, a text, a tooltip box …). The scene
// renderer finds, for every live, enabled component of the canvas, the first of its drawers
// that knows the kind, keeps the answer while the canvas's draw order stands, and has that
// drawer draw it every frame.
class ComponentDrawer {
 public:
  virtual ~ComponentDrawer() = default;

  // Whether the component is of this drawer's kind (the same answer for every component of
  // its type).
  virtual bool Accepts(const Component& component) const = 0;
  // Draws a component this drawer accepts.
  virtual void DrawAccepted(const Component& component, DrawContext& context) = 0;
};

}  // namespace anvil
