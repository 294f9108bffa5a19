#pragma once

#include "platform/events/Event.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/ui/events/PointerClickHandler.h"

namespace anvil {

// Makes a world object (a customer at the counter, the furnace, the anvil) a target for the
// pointer, seen through the main camera: it is hit where its world rectangle lies on screen,
// when no UI is hit there. A left click raises onClick; game components on the same object
// may also implement the pointer handlers themselves. Among overlapping world objects the one
// drawn in front (higher sorting order of its sprite renderer, then later in the hierarchy)
// is hit first. Used by scene builders and the EventSystem.
class WorldClickable : public Component, public PointerClickHandler {
 public:
  Event<> onClick;

  // The hit area in world units: the object's world rectangle.
  Rect WorldRect() const;
  // Stacking among world objects: the sorting order of the object's sprite renderer, if any.
  int SortingOrder() const;

  // Pointer events from the EventSystem.
  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace anvil
