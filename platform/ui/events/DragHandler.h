#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace anvil {

// Implemented by a component that wants to follow the pointer while a drag that began on its
// object goes on. The EventSystem sends it to the object that took the drag (the first object
// from the pressed one upward with a DragHandler or BeginDragHandler).
class DragHandler {
 public:
  virtual ~DragHandler() = default;

  // Called by the EventSystem.
  virtual void OnPointerDrag(PointerEventData& eventData) = 0;
};

}  // namespace anvil
