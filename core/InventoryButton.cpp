/*
 * Shows or hides a tab's grid from its toggle, at once on a change and once more after a delay.
 */
#include "core/InventoryButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace anvil {

namespace {

constexpr float kStartDelay = 1.0f;

}  // namespace

void InventoryButton::Start() { StartRoutine(HideUnselectedGrid()); }

Routine InventoryButton::HideUnselectedGrid() {
  co_await Wait(kStartDelay);
  // Read after the wait, so a tab switched on meanwhile keeps its grid.
  if (toggle && !toggle->isOn() && slotGrid) slotGrid->SetActive(false);
}

void InventoryButton::SwitchToggle(bool on) {
  if (slotGrid) slotGrid->SetActive(on);
  if (buttonImage) buttonImage->color = on ? Color::White() : unselectColor;
}

}  // namespace anvil
