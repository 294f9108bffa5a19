#include "scenes/windows/DeleteConfirmationBuilder.h"

#include "core/GameManager.h"
#include "items/Inventory.h"
#include "items/ItemSlotManager.h"
#include "platform/ui/Text.h"
#include "scenes/UiFactory.h"

namespace anvil {

void DeleteConfirmationBuilder::Build(UiFactory& ui, GameObject* canvas, GameManager& game) const {
  // Dressed as every question of the game: dark words on the light panel, the buttons inside
  // its frame, the shop behind dimmed.
  UiFactory::DialogLayout layout;
  layout.name = kName;
  layout.rect = {360.0f, 230.0f, 560.0f, 260.0f};
  layout.panel = "art/ui/dialog_box";
  layout.border = {32.0f, 32.0f, 32.0f, 32.0f};
  layout.messageName = "Question";
  // The piece asked about on the left, the question naming it beside it.
  layout.messageRect = {152.0f, 34.0f, 368.0f, 106.0f};
  layout.messageKey = "UI_Inventory_DeleteConfirm";
  layout.dimBehind = true;
  layout.buttons = {{kYes,
                     {70.0f, 164.0f, 200.0f, 56.0f},
                     "UI_Inventory_DeleteYes",
                     [&game] { game.DeleteItem(); }},
                    {kNo, {290.0f, 164.0f, 200.0f, 56.0f}, "UI_Inventory_DeleteNo", {}}};
  const UiFactory::Dialog dialog = ui.MakeDialog(canvas, layout);
  Inventory& inventory = *game.inventory;
  inventory.deleteConfirmation = dialog.object;
  inventory.deleteQuestion = dialog.message;
  // A long name in a long language is written smaller rather than crowding the buttons.
  dialog.message->shrinkToFit = true;
  dialog.message->minFontSize = 16;
  inventory.localization = game.services.localization;
  ItemSlotManager* preview =
      ui.MakeDisplaySlot(kPreview, dialog.object, {44.0f, 48.0f, 88.0f, 88.0f});
  preview->tooltipEnabled = false;
  inventory.deletePreview = preview;
}

}  // namespace anvil
