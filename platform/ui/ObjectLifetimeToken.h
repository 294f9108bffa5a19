#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace anvil {

class GameObject;

// A marker the event system puts on the objects it remembers between pointer events (the
// pressed button, the dragged slot, the hovered widgets): it lives and dies with its object,
// so a remembered object that has been destroyed is recognised as gone even if a new object
// has since taken its place in memory. Used by TrackedObject only.
class ObjectLifetimeToken : public Component {
 public:
  // The token of `object`, put on it the first time it is asked for.
  static std::weak_ptr<const void> For(GameObject& object);

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace anvil
