#pragma once

#include "app/drawers/ComponentDrawer.h"

namespace anvil {

// A drawer for the components of type T (and types derived from it).
template <class T>
class DrawerFor : public ComponentDrawer {
 public:
  bool TryDraw(const Component& component, DrawContext& context) final {
    const auto* typed = dynamic_cast<const T*>(&component);
    if (!typed) return false;
    Draw(*typed, context);
    return true;
  }

 protected:
  virtual void Draw(const T& component, DrawContext& context) = 0;
};

}  // namespace anvil
