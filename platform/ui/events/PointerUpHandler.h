#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace anvil {

// Implemented by a component that wants to know when the button that went down over its object is
// released, wherever the pointer is then. The EventSystem sends it to the object that took the
// press (the first object from the hit upward with a PointerDownHandler).
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;

  // Called by the EventSystem.
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace anvil
