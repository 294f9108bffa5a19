#pragma once

namespace anvil {

// The pointer button of a press, release or click. A touch is the left button.
enum class PointerButton {
  Left,
  Right,
  Middle,
};

}  // namespace anvil
