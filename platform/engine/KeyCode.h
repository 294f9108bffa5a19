#pragma once

namespace anvil {

// The keys the game reads. Escape is the device's back key.
enum class KeyCode {
  Escape,
  Return,
  Space,
  Left,
  Right,
  Up,
  Down,
  Home,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  F1,
  F2,
  F3,
  F4,
  E,  // the scenery's season switch: winter
  Q,  // the scenery's season switch: spring
};

}  // namespace anvil
