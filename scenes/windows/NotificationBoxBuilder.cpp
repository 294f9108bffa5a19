/*
 * Describes the box as a DialogLayout, has UiFactory build it, and stores the resulting window and
 * message on the game manager.
 */
#include "scenes/windows/NotificationBoxBuilder.h"

#include "core/GameManager.h"
#include "scenes/UiFactory.h"

namespace anvil {

void NotificationBoxBuilder::Build(UiFactory& ui, GameObject* canvas, GameManager& game) const {
  UiFactory::DialogLayout layout;
  layout.name = kName;
  layout.rect = {390.0f, 250.0f, 500.0f, 180.0f};
  layout.panel = "art/ui/notification_box";
  layout.border = {20.0f, 20.0f, 20.0f, 20.0f};
  layout.messageRect = {30.0f, 20.0f, 440.0f, 100.0f};
  layout.window = true;
  // Centred, 170 + 160 + 170 = 500, and starting at y = 120, just where the message area ends.
  layout.buttons = {{kOk, {170.0f, 120.0f, 160.0f, 46.0f}, "UI_Common_Ok", {}}};
  const UiFactory::Dialog box = ui.MakeDialog(canvas, layout);
  game.noti_window = box.window;
  game.noti_Text = box.message;
}

}  // namespace anvil
