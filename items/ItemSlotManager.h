#pragma once

#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/ui/SlotBase.h"

namespace anvil {

class GameManager;
class Localization;
class MaterialSlotHandler;
class MercenaryEquipHandler;
class SellSlotHandler;
class Text;
class TooltipBox;
struct MA_Item;

// The item slot used wherever the game shows an item: the inventory grids, the vendor's list
// and sell slot, the workstation, the mercenary panel, order and reward displays. On top of
// the UI kit's slot it holds the item definition shown (a shared catalogue object), the
// piece's count, grade and enchantment, the name and description texts, the tooltip built from
// the item's data, and the rules of dropping one slot on another: stacking materials, swapping,
// taking one unit, selling, handing a material to the workstation, equipping a mercenary,
// moving to another inventory grid by its tab, and throwing away after a confirmation. Used by
// the grids (which place goods into it), the game manager and the features.
class ItemSlotManager : public SlotBase {
 public:
  // Set in the scene: the texts and pictures the slot drives.
  Text* itemName = nullptr;
  Text* itemDescription = nullptr;
  Text* amount_Text = nullptr;
  Image* rarityFrame = nullptr;      // shows the rarity border of the item; hidden when free
  TooltipBox* tooltipBox = nullptr;  // the game manager's tooltip when unset

  // What the slot holds.
  int grade = 0;
  int enchantment = 0;
  int item_Amount = 1;
  MA_Item* m_MyCustomInfo = nullptr;
  MA_Item* sourceItem = nullptr;  // the item of the last slot dropped onto this one

  // What kind of slot it is (scene settings).
  bool limit_Amount = false;
  bool isMercenary = false;
  bool isOnlyArmor = false;
  bool isOnlyWeapon = false;
  bool m_SellSlot = false;
  bool m_AbleMultiItem = false;

  // Where dropped goods are handed on, set in the scene for the sell slot, the material drop
  // slot and the mercenary armour and weapon slots.
  SellSlotHandler* sellHandler = nullptr;
  MaterialSlotHandler* materialHandler = nullptr;
  MercenaryEquipHandler* mercenaryPanel = nullptr;

  GameManager* gameManager = nullptr;  // the live game manager when unset

  // Place in its grid, and the hired mercenary it shows.
  int gridNum = 0;
  int slotNum = 0;
  int mercenaryID = 0;
  int mercenaryPrice = 0;

  // Raised on a left click, after an assignment, after emptying.
  Event<ItemSlotManager&> onClick;
  Event<ItemSlotManager&> onAssign;
  Event<ItemSlotManager&> onUnassign;

  // Some slot's tooltip was opened by a click and not closed (shared by every slot), and this
  // slot's own tooltip was.
  static bool onTooltip;
  bool m_onToolTip = false;

  // What the slot shows.
  MA_Item* GetInfo() const { return m_MyCustomInfo; }
  bool IsAssigned() const override;
  bool Assign(MA_Item* info, int amount = 1);
  bool Assign(SlotBase* source) override;
  void Unassign() override;
  void DecreaseItem(int amount);
  void UpdateAmount();

  // The tooltip.
  void OnTooltip(bool show) override;
  void HideTooltip();

  // Every item slot shown in the scene.
  std::vector<ItemSlotManager*> GetSlots() const;

  // Drag and drop.
  void OnClick(PointerButton button) override;
  void OnDrop(SlotBase* source) override;
  void OnEndDrag(const PointerEventData& eventData) override;
  bool CanSwapWith(const SlotBase* target) const override;
  bool PerformSlotSwap(SlotBase* target) override;
  void OnThrowAway() override;

  // The resource path of a mercenary class's picture.
  static std::string MercenaryPicture(int mercenaryClass);
  // The tooltip colour of a rarity, as "rrggbbaa".
  static std::string QualityColor(int quality);

 protected:
  void Start() override;

 private:
  GameManager* Manager() const;
  TooltipBox* Tooltip() const;
  Localization* Texts() const;
  std::string Translate(const std::string& key) const;
  // The translation of `key`, or `fallback` where the language has none (a catalogue word
  // the tables do not name).
  std::string TranslateOr(const std::string& key, const std::string& fallback) const;
  // A stat's line in the player's language: the tooltip key's text with the number filled in.
  std::string StatLine(const char* key, int value) const;
  void ShowIcon(const MA_Item& info);
  void ShowRarity(const MA_Item* info);
  void BuildTooltip(TooltipBox& box) const;

  bool DropOnFilled(ItemSlotManager& source);
  bool DropOnArmorSlot(ItemSlotManager& source);
  bool DropOnWeaponSlot(ItemSlotManager& source);
  bool DropOnSellSlot(ItemSlotManager& source);
  bool DropOnMaterialSlot(ItemSlotManager& source);
  bool DropOnFree(ItemSlotManager& source);
  void MoveToGrid(int grid);
  static int GridOfTab(const std::string& tag);
};

}  // namespace anvil
