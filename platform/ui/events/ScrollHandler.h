#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace anvil {

// Implemented by a component that wants to know when the wheel turned over the object. The
// EventSystem sends it to the first object, from the hit object up through its parents, that has
// a component implementing it; every such component of that object is called.
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;

  // Called by the EventSystem.
  virtual void OnPointerScroll(PointerEventData& eventData) = 0;
};

}  // namespace anvil
