/*
 * Hands out a weak pointer to a token that the object's component owns, so it expires with that
 * component.
 */
#include "platform/ui/ObjectLifetimeToken.h"

#include "platform/scene/GameObject.h"

namespace anvil {

std::weak_ptr<const void> ObjectLifetimeToken::For(GameObject& object) {
  ObjectLifetimeToken* token = object.GetComponent<ObjectLifetimeToken>();
  if (!token) token = object.AddComponent<ObjectLifetimeToken>();
  return token->token_;
}

}  // namespace anvil
