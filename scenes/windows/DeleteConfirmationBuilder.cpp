#include "scenes/windows/DeleteConfirmationBuilder.h"

#include "core/GameManager.h"
#include "items/Inventory.h"
#include "scenes/UiFactory.h"

namespace anvil {

void DeleteConfirmationBuilder::Build(UiFactory& ui, GameObject* canvas, GameManager& game) const {
  UiFactory::DialogSpec spec;
  spec.name = kName;
  spec.rect = {390.0f, 230.0f, 500.0f, 220.0f};
  spec.panel = "art/ui/dialog_box";
  spec.border = {28.0f, 28.0f, 28.0f, 28.0f};
  spec.messageName = "Question";
  spec.messageRect = {30.0f, 24.0f, 440.0f, 100.0f};
  spec.messageKey = "UI_Inventory_DeleteConfirm";
  spec.messageColor = Color::White();
  spec.plankButtons = false;
  spec.buttons = {{kYes,
                   {60.0f, 146.0f, 170.0f, 52.0f},
                   "UI_Inventory_DeleteYes",
                   [&game] { game.DeleteItem(); }},
                  {kNo, {270.0f, 146.0f, 170.0f, 52.0f}, "UI_Inventory_DeleteNo", {}}};
  game.inventory->deleteConfirmation = ui.MakeDialog(canvas, spec).object;
}

}  // namespace anvil
