#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace anvil {

// Implemented by a component that wants to know when a press and release over the object, without
// a drag between them. The EventSystem sends it to the first object, from the hit object up
// through its parents, that has a component implementing it; every such component of that object
// is called.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;

  // Called by the EventSystem.
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace anvil
