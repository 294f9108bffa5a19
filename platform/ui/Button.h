#pragma once

#include "platform/events/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/events/PointerClickHandler.h"

namespace anvil {

// A push button: a left click while it is interactable calls its onClick handlers. Scene
// builders wire the handlers to the game's button functions (AcceptButton, HomeButton, …).
class Button : public Selectable, public PointerClickHandler {
 public:
  Event<> onClick;

  // Pointer events from the EventSystem.
  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace anvil
