#pragma once

#include "app/drawers/ComponentDrawer.h"
#include "platform/scene/ComponentCast.h"

namespace anvil {

// A drawer for the components of type T (and types derived from it).
template <class T>
class DrawerFor : public ComponentDrawer {
 public:
  bool Accepts(const Component& component) const final {
    return ComponentCast<const T>(&component) != nullptr;
  }
  void DrawAccepted(const Component& component, DrawContext& context) final {
    Draw(static_cast<const T&>(component), context);
  }

 protected:
  virtual void Draw(const T& component, DrawContext& context) = 0;
};

}  // namespace anvil
