#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/KeyCode.h"

namespace anvil {

// One input the autoplay bot gave the scene, at the frame it was given: a click on a widget, a
// drag from one widget onto another, or a key pressed and released. What the replay file holds
// one line of, and what the replay plays back through the same input path.
struct PlayerInputEvent {
  enum class Kind { kClick, kDrag, kKey };

  bool operator==(const PlayerInputEvent&) const = default;

  std::uint64_t frame = 0;
  Kind kind = Kind::kClick;
  std::string target;             // the widget clicked, or dragged from
  std::string onto;               // the widget dropped onto (drags only)
  KeyCode key = KeyCode::Escape;  // keys only
};

}  // namespace anvil
