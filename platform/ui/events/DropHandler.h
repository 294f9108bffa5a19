#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace anvil {

// Implemented by a component that wants to know when a drag was released over the object;
// pointerDrag is the dragged object. The EventSystem sends it to the first object, from the hit
// object up through its parents, that has a component implementing it; every such component of
// that object is called.
class DropHandler {
 public:
  virtual ~DropHandler() = default;

  // Called by the EventSystem.
  virtual void OnPointerDrop(PointerEventData& eventData) = 0;
};

}  // namespace anvil
