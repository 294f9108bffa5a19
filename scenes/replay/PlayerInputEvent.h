#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/KeyCode.h"

namespace anvil {

// One input the autoplay bot gave the scene, at the frame it was given: a click on a widget, a
// drag from one widget onto another, the mouse wheel turned over a widget, or a key pressed and
// released. What the replay file holds
// one line of, and what the replay plays back through the same input path.
struct PlayerInputEvent {
  enum class Kind { kClick, kDrag, kKey, kScroll };

  bool operator==(const PlayerInputEvent&) const = default;

  std::uint64_t frame = 0;
  Kind kind = Kind::kClick;
  std::string target;             // the widget clicked, dragged from or scrolled over
  std::string onto;               // the widget dropped onto (drags only)
  KeyCode key = KeyCode::Escape;  // keys only
  int notches = 0;                // the wheel's turn, scrolls only: up positive, down negative
};

}  // namespace anvil
