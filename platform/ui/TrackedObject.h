#pragma once

#include <memory>

namespace anvil {

class GameObject;

// A reference to a scene object that may be destroyed while it is held: Get gives the object
// while it exists and is not marked for destruction, and nothing afterwards. Used by the
// EventSystem for what it remembers from one pointer event to the next.
class TrackedObject {
 public:
  TrackedObject() = default;
  explicit TrackedObject(GameObject* object);

  // The object, or none once it has gone (or was never set).
  GameObject* Get() const;
  void Reset();

 private:
  GameObject* object_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace anvil
