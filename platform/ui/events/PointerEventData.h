#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/events/PointerButton.h"

namespace anvil {

class GameObject;

// What a pointer event handler is told: where the pointer is, how it moved, which button,
// and which objects the event system has connected to the gesture. Filled by the
// EventSystem for every event it sends; handlers read it (and the drop and end-drag
// handlers read `pointerDrag` and `hitObject` to learn what was dropped where).
struct PointerEventData {
  Vector2 position;       // the pointer now, in screen pixels
  Vector2 delta;          // movement since the previous pointer event
  Vector2 pressPosition;  // where the current press started
  Vector2 scrollDelta;    // wheel movement of a scroll event; y > 0 scrolls toward the top
  PointerButton button = PointerButton::Left;

  GameObject* hitObject = nullptr;     // the topmost object under the pointer, if any
  GameObject* pointerPress = nullptr;  // the object that took the press
  GameObject* pointerDrag = nullptr;   // the object being dragged
  bool dragging = false;               // a drag has begun in this press
  bool eligibleForClick = false;       // the release would still count as a click
};

}  // namespace anvil
