#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace anvil {

// Implemented by a component that wants to know when the pointer comes over its object or one of
// its children. The EventSystem sends it to every object of the hit object's parent chain that
// the pointer was not over before.
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;

  // Called by the EventSystem.
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace anvil
