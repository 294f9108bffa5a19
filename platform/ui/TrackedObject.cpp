/*
 * Pairs an object pointer with a weak lifetime token, so a held reference can tell when its object
 * has gone.
 */
#include "platform/ui/TrackedObject.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ObjectLifetimeToken.h"

namespace anvil {

TrackedObject::TrackedObject(GameObject* object) : object_(object) {
  if (object_) life_ = ObjectLifetimeToken::For(*object_);
}

GameObject* TrackedObject::Get() const {
  // The token is checked before destroyed(), which reads the object itself.
  if (!object_ || life_.expired() || object_->destroyed()) return nullptr;
  return object_;
}

void TrackedObject::Reset() {
  object_ = nullptr;
  life_.reset();
}

}  // namespace anvil
