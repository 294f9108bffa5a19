/*
 * Lays out two windows on the given canvas and wires the first to a SelectMaterialPanel. Build
 * makes the panel component before its window, then fills in its pointers as the header, slot and
 * buttons come into being, so the panel is complete only once Build returns. The slot and the
 * panel point at each other. The caller gets raw pointers to the panel, the result window and its
 * slots.
 */
#include "scenes/windows/MaterialPanelBuilder.h"

#include "core/GameManager.h"
#include "crafting/SelectMaterialPanel.h"
#include "items/ItemSlotManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"

namespace anvil {

namespace {

// Left of the inventory window, which opens beside the panel.
constexpr Rect kPanelRect{120.0f, 150.0f, 400.0f, 380.0f};
constexpr Rect kResultRect{390.0f, 170.0f, 500.0f, 360.0f};
constexpr float kFrameBorder = 40.0f;
constexpr float kSlotSize = 96.0f;
constexpr UiFactory::TextLook kHeader{24, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kLine{18, UiFactory::kInk, TextAnchor::MiddleCenter, false};
// Centred in the panel, 100 + 200 + 100 = 400. The melt, hammer and axe buttons are all made in
// this one rect, so showing more than one at once stacks them.
constexpr Rect kConfirmRect{100.0f, 286.0f, 200.0f, 60.0f};

}  // namespace

MaterialPanelBuilder::Built MaterialPanelBuilder::Build(UiFactory& ui, GameObject* windows,
                                                        GameManager& game) const {
  Built built;
  // The component gets an object of its own in the scene, not the window's, so hiding the window
  // does not deactivate it.
  auto* panel =
      windows->scene().CreateObject("SelectMaterialPanel")->AddComponent<SelectMaterialPanel>();
  panel->gameManager = &game;
  panel->warningColor = warningColor_;
  built.panel = panel;

  UIWindow* window = ui.MakeWindow(kWindow, windows, kPanelRect, {}, kClose, kFrameBorder);
  GameObject* object = &window->gameObject();
  panel->selectMatPanel = window;
  // The opener's header is longer than a title: it gets a line of its own that may wrap.
  if (GameObject* title = object->FindChild("Title")) title->SetActive(false);
  panel->headerText =
      ui.MakeLabel("Header", object, {36.0f, 26.0f, kPanelRect.width - 100.0f, 64.0f}, kHeader);
  if (GameObject* frame = object->FindChild("Frame"))
    panel->panelImage = frame->GetComponent<Image>();

  ItemSlotManager* slot = ui.MakeItemSlot(
      kSlot, object, {(kPanelRect.width - kSlotSize) * 0.5f, 100.0f, kSlotSize, kSlotSize});
  // One piece per drop; a drop on the filled slot changes nothing.
  slot->limit_Amount = true;
  slot->throwAwayEnabled = false;
  panel->itemSlot = slot;
  slot->materialHandler = panel;
  ui.MakeLabel("DropLine", object, {40.0f, 206.0f, kPanelRect.width - 80.0f, 70.0f}, kLine,
               "Forge_Panel_Drop");

  // No click handler is passed for the confirm buttons, and the panel stores their objects rather
  // than the Button components.
  panel->meltButton =
      &ui.MakeTextButton(kMeltButton, object, kConfirmRect, "Forge_Button_Melt", {})->gameObject();
  panel->hammerButton =
      &ui.MakeTextButton(kHammerButton, object, kConfirmRect, "Forge_Button_Forge", {})
           ->gameObject();
  panel->axeButton =
      &ui.MakeTextButton(kAxeButton, object, kConfirmRect, "Forge_Button_Chop", {})->gameObject();

  UIWindow* result = ui.MakeWindow(kResultWindow, windows, kResultRect, "Forge_Result_Title",
                                   "ResultWindow_Close", kFrameBorder);
  GameObject* resultObject = &result->gameObject();
  built.resultWindow = result;
  for (std::size_t i = 0; i < built.resultSlots.size(); ++i) {
    // Places the pair around the middle, x = 250, of the 500 wide window: i = 0 gives 250 - 96 -
    // 20 = 134 and i = 1 gives 134 + 136 = 270, which leaves a gap of 40. A third slot would start
    // at 406 and run past the window's edge.
    const float left = 250.0f - kSlotSize - 20.0f + static_cast<float>(i) * (kSlotSize + 40.0f);
    ItemSlotManager* shown = ui.MakeDisplaySlot("ResultSlot_" + std::to_string(i + 1), resultObject,
                                                {left, 110.0f, kSlotSize, kSlotSize});
    // The name under the slot.
    shown->itemName = ui.MakeLabel("Name", &shown->gameObject(),
                                   {-30.0f, kSlotSize + 4.0f, kSlotSize + 60.0f, 48.0f}, kLine);
    built.resultSlots[i] = shown;
  }
  ui.MakeTextButton(kResultClose, resultObject, {150.0f, 270.0f, 200.0f, 60.0f}, "UI_Common_Ok",
                    [result] { result->Hide(); });
  return built;
}

}  // namespace anvil
