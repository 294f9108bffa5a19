#include "scenes/windows/SaveWaitNoticeBuilder.h"

#include "core/SaveWaitNotice.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/CanvasOrder.h"
#include "scenes/UiFactory.h"

namespace anvil {

void SaveWaitNoticeBuilder::Build(UiFactory& ui) const {
  GameObject* canvas = ui.MakeCanvas(kCanvas, CanvasOrder::kNotices, localization_);
  const Vector2 screen = Canvas::kScreenSize;
  GameObject* cover = ui.MakeObject(kCover, canvas, {0.0f, 0.0f, screen.x, screen.y});
  // The dimmed screen takes every click: the shop cannot be played behind the notice.
  ui.MakeImage("Dim", cover, {0.0f, 0.0f, screen.x, screen.y}, "", {0.0f, 0.0f, 0.0f, 0.6f});

  UiFactory::DialogLayout layout;
  layout.name = kName;
  layout.rect = {(screen.x - 620.0f) * 0.5f, (screen.y - 240.0f) * 0.5f, 620.0f, 240.0f};
  layout.panel = "art/ui/notification_box";
  layout.border = {20.0f, 20.0f, 20.0f, 20.0f};
  layout.messageRect = {40.0f, 80.0f, 540.0f, 130.0f};
  layout.messageKey = "UI_SaveWait_Read";
  layout.closesOnBack =
      false;  // it goes only when the saved game is safe; the back key asks to quit
  const UiFactory::Dialog dialog = ui.MakeDialog(cover, layout);
  ui.MakeLabel("Title", dialog.object, {40.0f, 22.0f, 540.0f, 50.0f}, UiFactory::kTitle,
               "UI_SaveWait_Title");
  dialog.object->SetActive(true);  // shown and hidden with its cover

  SaveWaitNotice* notice = canvas->AddComponent<SaveWaitNotice>();
  notice->cover = cover;
  notice->message = dialog.message;
  cover->SetActive(false);
}

}  // namespace anvil
