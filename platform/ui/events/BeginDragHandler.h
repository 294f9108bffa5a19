#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace anvil {

// Implemented by a component that wants to know when a press on the object moved beyond the drag
// threshold. The EventSystem sends it to the first object, from the hit object up through its
// parents, that has a component implementing it; every such component of that object is called.
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;

  // Called by the EventSystem.
  virtual void OnPointerBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace anvil
