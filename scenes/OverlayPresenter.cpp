/*
 * Mirrors the overlay queue as widgets, rebuilding them only when what is shown changes. Update
 * picks the modal item and the toasts, compares their ids with those remembered from before, and
 * on a difference has Clear destroy the old widgets before ShowModal or ShowToasts builds new
 * ones. A button press only tells the queue to close the item; the widgets follow at a later
 * Update, through the changed ids.
 */
#include "scenes/OverlayPresenter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/OverlayQueue.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiFactory.h"

namespace anvil {

namespace {

constexpr float kPanelWidth = 620.0f;
constexpr float kPanelHeight = 300.0f;
constexpr float kButtonWidth = 200.0f;
constexpr float kButtonHeight = 56.0f;
// The buttons stay inside the panel's frame: clear of its sides and above its bottom edge,
// narrower when three must share the row.
constexpr float kButtonSideInset = 44.0f;
// Puts the top of the buttons at 300 - 56 - 42 = 202 inside the panel.
constexpr float kButtonBottomInset = 42.0f;
constexpr float kButtonGap = 24.0f;
constexpr float kLabelInset = 10.0f;  // a label keeps clear of its plank's ends
constexpr UiFactory::TextLook kTitleLook{28, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kMessageLook{22, UiFactory::kInk, TextAnchor::MiddleCenter, false};
constexpr UiFactory::TextLook kLightLook{22, Color::White(), TextAnchor::MiddleCenter, false};

}  // namespace

// Only ids are kept between calls; the item pointers collected here are used within this call
// alone.
void OverlayPresenter::Update(float /*deltaTime*/) {
  if (!overlays) return;
  const OverlayItem* modal = nullptr;
  std::vector<const OverlayItem*> toasts;
  for (const OverlayItem& item : overlays->Items()) {
    if (item.kind == OverlayKind::Toast) {
      toasts.push_back(&item);
    } else {
      modal = &item;  // the newest one is in front
    }
  }
  // Zero means no modal, so an item must have a non-zero id to be shown.
  const OverlayId modalId = modal ? modal->id : 0;
  // Compares ids only: a title or message changed under the same id is not redrawn.
  if (modalId != shownModal_) {
    Clear(modal_);
    shownModal_ = modalId;
    if (modal) ShowModal(*modal);
  }
  // The seconds run down while the id stays the same, so the countdown needs refreshing on each
  // update.
  if (modal && waitingButton_) ShowCountdown(*modal);
  std::vector<OverlayId> toastIds;
  for (const OverlayItem* toast : toasts) toastIds.push_back(toast->id);
  // The order counts too, so the strip is rebuilt when toasts come, go or change places.
  if (toastIds != shownToasts_) {
    Clear(toastStrip_);
    shownToasts_ = toastIds;
    if (!toasts.empty()) ShowToasts(toasts);
  }
}

void OverlayPresenter::ShowModal(const OverlayItem& item) {
  waitingButton_ = nullptr;
  waitingText_ = nullptr;
  UiFactory ui(scene());
  const Vector2 screen = Canvas::kScreenSize;
  modal_ = ui.MakeObject("Overlay_" + std::to_string(item.id), &gameObject(),
                         {0.0f, 0.0f, screen.x, screen.y});
  // The dimmed screen takes every click that misses the panel.
  ui.MakeImage("Dim", modal_, {0.0f, 0.0f, screen.x, screen.y}, "", {0.0f, 0.0f, 0.0f, 0.55f});
  const Rect panelRect{(screen.x - kPanelWidth) * 0.5f, (screen.y - kPanelHeight) * 0.5f,
                       kPanelWidth, kPanelHeight};
  Image* panel = ui.MakeSlicedImage("Panel", modal_, panelRect, "art/ui/dialog_box",
                                    {32.0f, 32.0f, 32.0f, 32.0f});
  GameObject* box = &panel->gameObject();
  ui.MakeLabel("Title", box, {30.0f, 34.0f, kPanelWidth - 60.0f, 40.0f}, kTitleLook)
      ->SetText(item.title);
  const float buttonTop = kPanelHeight - kButtonHeight - kButtonBottomInset;
  // The message gets what is left between title and buttons: 202 - 88 = 114 high, ending 8 above
  // the buttons.
  ui.MakeLabel("Message", box, {40.0f, 80.0f, kPanelWidth - 80.0f, buttonTop - 88.0f}, kMessageLook)
      ->SetText(item.message);
  // The back key answers with the last button (a question's "no").
  auto* back = modal_->AddComponent<BackAction>();
  // At least 1, so that an item without buttons does not divide by zero below.
  const float count = std::max(1.0f, static_cast<float>(item.buttons.size()));
  const float room = kPanelWidth - 2.0f * kButtonSideInset;
  // Of 532 usable, two buttons could have 254 each and are held to 200, while three get (532 - 48)
  // / 3, about 161.
  const float width = std::min(kButtonWidth, (room - (count - 1.0f) * kButtonGap) / count);
  const float rowWidth = count * width + (count - 1.0f) * kButtonGap;
  for (std::size_t i = 0; i < item.buttons.size(); ++i) {
    const float x = (kPanelWidth - rowWidth) * 0.5f + static_cast<float>(i) * (width + kButtonGap);
    // The lambda runs later, so it copies the id and the index rather than holding on to the item.
    const OverlayId id = item.id;
    const int button = static_cast<int>(i);
    Button* pressed =
        ui.MakeTextButton("Button_" + std::to_string(i), box, {x, buttonTop, width, kButtonHeight},
                          {}, [this, id, button] { overlays->Close(id, button); });
    Text* label =
        ui.MakeLabel("Label", &pressed->gameObject(),
                     {kLabelInset, 0.0f, width - 2 * kLabelInset, kButtonHeight}, kLightLook);
    label->SetText(item.buttons[i]);
    label->shrinkToFit = true;
    // Overwritten on each pass, which leaves the last button in place.
    back->button = pressed;
    if (i == 0 && item.secondsLeft > 0.0f) {
      waitingButton_ = pressed;
      waitingText_ = label;
    }
  }
  // Applied at once, so the button is never on show as pressable before its time is over.
  if (waitingButton_) ShowCountdown(item);
}

// Needs an item with at least one button, which holds because waitingButton_ is only set inside
// the loop over the buttons. Seconds are rounded up: 2.1 left reads as 3, and 1 stays until the
// time is over.
void OverlayPresenter::ShowCountdown(const OverlayItem& item) {
  const bool waiting = item.secondsLeft > 0.0f;
  const std::string label =
      waiting ? Localization::Fill(item.waitingLabel, "{seconds}",
                                   std::to_string(static_cast<int>(std::ceil(item.secondsLeft))))
              : item.buttons.front();
  // Text and button state are touched only on a real change, as this runs on every update.
  if (waitingText_->text() != label) waitingText_->SetText(label);
  if (waitingButton_->interactable != !waiting) {
    waitingButton_->interactable = !waiting;
    waitingButton_->RefreshVisual();
  }
  // Once it can be pressed it stays so: nothing is left to count.
  if (!waiting) {
    waitingButton_ = nullptr;
    waitingText_ = nullptr;
  }
}

void OverlayPresenter::ShowToasts(const std::vector<const OverlayItem*>& toasts) {
  UiFactory ui(scene());
  const Vector2 screen = Canvas::kScreenSize;
  toastStrip_ = ui.MakeObject("Toasts", &gameObject(), {0.0f, 0.0f, screen.x, screen.y});
  float y = screen.y - 110.0f;
  // Walks from the last toast to the first, so the newest lies lowest and each older one sits 60
  // higher.
  for (auto it = toasts.rbegin(); it != toasts.rend(); ++it, y -= 60.0f) {
    Image* back = ui.MakeImage("Toast", toastStrip_, {340.0f, y, 600.0f, 50.0f}, "",
                               {0.08f, 0.06f, 0.05f, 0.85f});
    back->raycastTarget = false;
    ui.MakeLabel("Text", &back->gameObject(), {10.0f, 0.0f, 580.0f, 50.0f}, kLightLook)
        ->SetText((*it)->message.empty() ? (*it)->title : (*it)->message);
  }
}

// Takes the pointer by reference to null it after destroying the object; a null pointer is
// accepted. The waiting button and text live inside the modal, so they are forgotten along with
// it.
void OverlayPresenter::Clear(GameObject*& object) {
  if (object == modal_) {
    waitingButton_ = nullptr;
    waitingText_ = nullptr;
  }
  if (object) scene().Destroy(object);
  object = nullptr;
}

}  // namespace anvil
