/*
 * Marks a key down or up only when the held set really changes.
 */
#include "platform/engine/Input.h"

namespace anvil {

void Input::PressKey(KeyCode key) {
  if (held_.insert(key).second) wentDown_.insert(key);
}

void Input::ReleaseKey(KeyCode key) {
  if (held_.erase(key) != 0) wentUp_.insert(key);
}

}  // namespace anvil
