#include "platform/engine/Input.h"

namespace anvil {

void Input::PressKey(KeyCode key) {
  if (held_.insert(key).second) wentDown_.insert(key);
}

void Input::ReleaseKey(KeyCode key) { held_.erase(key); }

}  // namespace anvil
