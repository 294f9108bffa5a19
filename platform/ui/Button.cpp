/*
 * Turns left clicks on an interactable button into onClick calls.
 */
#include "platform/ui/Button.h"

namespace anvil {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace anvil
