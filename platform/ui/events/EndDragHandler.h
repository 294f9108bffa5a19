#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace anvil {

// Implemented by a component that wants to know when a drag that began on its object ends; it
// comes after any drop, and `hitObject` is what lies under the pointer at the release. The
// EventSystem sends it to the object that took the drag.
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;

  // Called by the EventSystem.
  virtual void OnPointerEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace anvil
