/*
 * Moves goods from the inventory into the shared material panel by sending player input, one click
 * or drag per call of Step. Step keeps no state of its own: each call reads the scene afresh and
 * picks the next input from what shows, so the caller repeats it until it returns false. A false
 * result can mean success or that nothing can be done, and InSlot tells the two apart.
 */
#include "tools/sim/MaterialDrop.h"

#include <string>

#include "core/GameManager.h"
#include "crafting/SelectMaterialPanel.h"
#include "items/Assign.h"
#include "items/Inventory.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Slider.h"
#include "scenes/UiFactory.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/stations/WorkstationBuilder.h"
#include "scenes/windows/MaterialPanelBuilder.h"
#include "tools/sim/BotView.h"

namespace anvil {
namespace {

std::string ChooserPart(const char* role) {
  return UiFactory::ChooserPart(WorkstationBuilder::kChooser, role);
}

// Reads 0 when the slider is not live. ChooserMost does the same, so Step then finds nothing left
// to add and presses confirm.
int ChooserAmount(const BotView& view) {
  const GameObject* object = view.Live(ChooserPart(UiFactory::kChooserSlider));
  const Slider* slider = object ? object->GetComponent<Slider>() : nullptr;
  return slider ? static_cast<int>(slider->value()) : 0;
}

int ChooserMost(const BotView& view) {
  const GameObject* object = view.Live(ChooserPart(UiFactory::kChooserSlider));
  const Slider* slider = object ? object->GetComponent<Slider>() : nullptr;
  return slider ? static_cast<int>(slider->maxValue()) : 0;
}

}  // namespace

SelectMaterialPanel* MaterialDrop::Panel(const BotView& view) {
  return view.Station<SelectMaterialPanel>();
}

bool MaterialDrop::OpenFor(const BotView& view, const char* confirm) {
  const SelectMaterialPanel* panel = Panel(view);
  return panel && panel->IsOpen() && view.Shown(confirm);
}

// Counts only goods of the asked kind: an empty slot, or one holding another item, gives 0.
int MaterialDrop::InSlot(const BotView& view, int itemId) {
  const SelectMaterialPanel* panel = Panel(view);
  const ItemSlotManager* slot = panel ? panel->itemSlot : nullptr;
  if (!slot || !slot->IsAssigned() || !slot->GetInfo() || slot->GetInfo()->ID != itemId) return 0;
  return slot->item_Amount;
}

bool MaterialDrop::Step(const BotView& view, PlayerInput& input, int itemId, int amount) {
  // The chooser is dealt with before anything else, since an earlier drag is still waiting for its
  // answer.
  if (view.Shown(WorkstationBuilder::kChooser)) {
    // The slider's maximum bounds the presses. With 8 wanted and a maximum of 5, "+" is pressed
    // until 5 and then the choice is confirmed; without the second test the bot would press "+"
    // for ever.
    const bool more = ChooserAmount(view) < amount && ChooserAmount(view) < ChooserMost(view);
    input.Click(ChooserPart(more ? UiFactory::kChooserPlus : UiFactory::kChooserConfirm));
    return true;
  }
  const SelectMaterialPanel* panel = Panel(view);
  if (!panel || !panel->itemSlot) return false;
  if (InSlot(view, itemId) > 0) return false;
  // The wanted item was ruled out just above, so what lies here is in the way. Closing uses up
  // this call.
  if (panel->itemSlot->IsAssigned()) {
    input.Click(MaterialPanelBuilder::kClose);
    return true;
  }
  const Inventory* inventory = view.game().inventory;
  if (!inventory) return false;
  for (int grid = 1; grid <= kInventoryGrids; ++grid) {
    if (!inventory->GridTabUsable(grid)) continue;
    const Assign* assign = inventory->Grid(grid);
    if (!assign) continue;
    for (const ItemSlotManager* slot : assign->slots) {
      if (!slot->IsAssigned() || !slot->GetInfo() || slot->GetInfo()->ID != itemId) continue;
      // A slot on a hidden grid can't be dragged, so this call only brings its tab forward; a
      // later call finds the slot active and drags it.
      if (!slot->gameObject().activeInHierarchy()) {
        input.Click("Tab_" + std::to_string(grid));
      } else {
        input.Drag(slot->gameObject().name, MaterialPanelBuilder::kSlot);
      }
      return true;
    }
  }
  return false;
}

}  // namespace anvil
