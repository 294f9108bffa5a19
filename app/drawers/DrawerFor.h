#pragma once

#include "app/drawers/ComponentDrawer.h"
#include "platform/scene/ComponentCast.h"

namespace anvil {

// A drawer for the components of type T (and types derived from it).
template <class T>
class DrawerFor : public ComponentDrawer {
 public:
  bool TryDraw(const Component& component, DrawContext& context) final {
    const auto* typed = ComponentCast<const T>(&component);
    if (!typed) return false;
    Draw(*typed, context);
    return true;
  }

 protected:
  virtual void Draw(const T& component, DrawContext& context) = 0;
};

}  // namespace anvil
