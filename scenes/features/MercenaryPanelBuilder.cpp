/*
 * Builds the window that shows one hired mercenary with their values and the weapon and armour
 * they carry. The MercenaryInfo component sits on an object outside the window and receives
 * pointers to the labels, icon and slots, while the equipment slots point back to it. Dismissing
 * goes to the AdventureManager and then hides the window, and hiding it can close the inventory
 * too. At the end the manager is given the component and the window, so it must outlive both.
 */
#include "scenes/features/MercenaryPanelBuilder.h"

#include <string>

#include "adventure/AdventureManager.h"
#include "adventure/MercenaryInfo.h"
#include "core/GameManager.h"
#include "items/ItemSlotManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "scenes/UiFactory.h"
#include "scenes/windows/InventoryWindowBuilder.h"

namespace anvil {

namespace {

// Left of the inventory's own place, so both stay whole while a piece is dragged across.
constexpr float kWidth = 500.0f;
// The right edge falls 8 units short of the inventory's home place, so the panel follows if that
// place is moved.
constexpr Rect kWindowRect{InventoryWindowBuilder::kHomeRect.x - kWidth - 8.0f, 36.0f, kWidth,
                           580.0f};
constexpr float kFrameBorder = 40.0f;
constexpr float kMercenarySlotSize = 110.0f;
constexpr float kEquipSlotSize = 84.0f;

constexpr UiFactory::TextLook kNameLook{24, UiFactory::kInk, TextAnchor::MiddleLeft, true};
constexpr UiFactory::TextLook kClass{20, UiFactory::kInk, TextAnchor::MiddleLeft, false};
constexpr UiFactory::TextLook kCaption{20, UiFactory::kInk, TextAnchor::MiddleLeft, false};
constexpr UiFactory::TextLook kValue{20, UiFactory::kInk, TextAnchor::MiddleRight, true};
constexpr UiFactory::TextLook kSlotCaption{18, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kHint{17, UiFactory::kInk, TextAnchor::MiddleCenter, false};
constexpr Color kInset{0.55f, 0.38f, 0.22f, 0.18f};

// Caption and value share one rect, 404 wide, and are kept apart only by aligning left and right;
// a long caption could run into its value. Returns the value's label, which is the part that
// changes.
Text* MakeValueLine(UiFactory& ui, GameObject* parent, const std::string& name, float top,
                    const std::string& captionKey) {
  const Rect rect{48.0f, top, kWidth - 96.0f, 30.0f};
  ui.MakeLabel(name + "_Caption", parent, rect, kCaption, captionKey);
  return ui.MakeLabel(name, parent, rect, kValue);
}

// Makes a slot tied to the panel, with its caption centred beneath: 40 wider on each side, and 4
// below the slot's foot at 330 + 84 = 414. The caller sets which kind of piece it takes.
ItemSlotManager* MakeEquipSlot(UiFactory& ui, GameObject* parent, const std::string& name,
                               float left, const std::string& captionKey, MercenaryInfo* panel) {
  ItemSlotManager* slot =
      ui.MakeItemSlot(name, parent, {left, 330.0f, kEquipSlotSize, kEquipSlotSize});
  slot->mercenaryPanel = panel;
  // A piece given to a mercenary is taken off into the inventory, never thrown away from here.
  slot->throwAwayEnabled = false;
  ui.MakeLabel(name + "_Caption", parent, {left - 40.0f, 418.0f, kEquipSlotSize + 80.0f, 26.0f},
               kSlotCaption, captionKey);
  return slot;
}

}  // namespace

void MercenaryPanelBuilder::Build(UiFactory& ui, GameObject* windows,
                                  AdventureManager& adventure) const {
  UIWindow* window =
      ui.MakeWindow(kWindow, windows, kWindowRect, "UI_Mercenary_Title", kClose, kFrameBorder);
  GameObject* panel = &window->gameObject();
  // Awake from the start, so the panel is the one instance before its window first opens.
  auto* info = ui.MakeObject("MercenaryInfo", windows, {0.0f, 0.0f, 0.0f, 0.0f})
                   ->AddComponent<MercenaryInfo>();
  info->adventureManager = &adventure;

  // Backs the portrait and the three value lines, from 74 to 306; the last line ends at 296. It
  // has no picture, just the tint.
  ui.MakeImage("Inset", panel, {32.0f, 74.0f, kWidth - 64.0f, 232.0f}, {}, kInset)->raycastTarget =
      false;
  info->mercenarySlot = ui.MakeDisplaySlot(kMercenarySlot, panel,
                                           {48.0f, 86.0f, kMercenarySlotSize, kMercenarySlotSize});
  info->mercenarySlot->isMercenary = true;
  info->mercenarySlot->tooltipEnabled = false;
  // The text column starts at 48 + 110 + 18 = 176 and is 500 - 176 - 48 = 276 wide, so it ends at
  // 452, level with the value lines.
  const float textLeft = 48.0f + kMercenarySlotSize + 18.0f;
  const float textWidth = kWidth - textLeft - 48.0f;
  info->m_MercenaryName =
      ui.MakeLabel(kName, panel, {textLeft, 90.0f, textWidth, 34.0f}, kNameLook);
  info->m_MercenaryName->shrinkToFit = true;
  info->m_ClassIcon =
      ui.MakeImage("MercenaryInfo_ClassIcon", panel, {textLeft, 134.0f, 44.0f, 44.0f}, {});
  info->m_ClassIcon->raycastTarget = false;
  info->m_ClassIcon->preserveAspect = true;
  info->m_ClassName =
      ui.MakeLabel(kClassName, panel, {textLeft + 52.0f, 136.0f, textWidth - 52.0f, 40.0f}, kClass);
  info->m_Level = MakeValueLine(ui, panel, kLevel, 206.0f, "UI_Expedition_Level");
  info->m_Damage = MakeValueLine(ui, panel, kAttack, 236.0f, "UI_Expedition_Attack");
  info->m_Armor = MakeValueLine(ui, panel, kDefence, 266.0f, "UI_Expedition_Defence");

  info->weaponSlot = MakeEquipSlot(ui, panel, kWeaponSlot, 110.0f, "UI_Mercenary_Weapon", info);
  info->weaponSlot->isOnlyWeapon = true;
  // Mirrors the weapon slot: 500 - 110 - 84 = 306, which leaves 110 to the right edge just as the
  // weapon slot has to the left.
  info->armorSlot = MakeEquipSlot(ui, panel, kArmorSlot, kWidth - 110.0f - kEquipSlotSize,
                                  "UI_Mercenary_Armor", info);
  info->armorSlot->isOnlyArmor = true;
  ui.MakeLabel("MercenaryInfo_Hint", panel, {40.0f, 448.0f, kWidth - 80.0f, 44.0f}, kHint,
               "UI_Mercenary_Hint");
  // The hire is cancelled while the window is still up; hiding it then sets off the onHide
  // listener below.
  Button* dismiss =
      ui.MakeTextButton(kDismiss, panel, {(kWidth - 340.0f) * 0.5f, 500.0f, 340.0f, 54.0f},
                        "UI_Mercenary_Dismiss", [&adventure, window] {
                          adventure.CancelHireButton();
                          window->Hide();
                        });
  // Keeps a long translation on one line by shrinking it instead of wrapping.
  if (Text* label = dismiss->gameObject().GetComponentInChildren<Text>(true)) {
    label->wrap = false;
    label->shrinkToFit = true;
  }

  // The inventory opened with the panel to hand it pieces, and closes with it, so the party
  // under it can be clicked again.
  window->onHide.AddListener([&adventure] {
    // Looked up at each closing, not when the listener is added, so the inventory window may be
    // set later. If the party window is missing or not visible, the inventory stays as it is.
    const GameManager* game = GameManager::Instance();
    if (game && game->window_Inventory && adventure.selectDifficutyWindow &&
        adventure.selectDifficutyWindow->IsVisible()) {
      game->window_Inventory->Hide();
    }
  });

  // Both fields hold the same component, so they have to be changed together.
  adventure.mercenaryInfo = info;
  adventure.partyEquipment = info;
  adventure.mercenaryInfoWindow = window;
}

}  // namespace anvil
