#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace anvil {

// Implemented by a component that wants to know when the pointer leaves its object and all its
// children. The EventSystem sends it to every object of the previous parent chain that the
// pointer is no longer over.
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;

  // Called by the EventSystem.
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace anvil
