#pragma once

#include <functional>
#include <string>

#include "items/MaterialSlotHandler.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace anvil {

class GameManager;
class GameObject;
class Image;
class ItemSlotManager;
class Text;
class UIWindow;
struct MA_Item;

// The material panel the furnace, the anvil and the chopping block share: a window with one
// item slot, a header the opener writes and the opener's own confirm button (melt, hammer or
// axe; the other two hidden). The inventory opens beside it, and goods are dropped from there
// into the slot: one piece at a time, or, for the furnace, a stack through the workstation's
// amount chooser when the smith's skill allows it. Goods still in the slot when the panel
// closes (its close button, the back key, the camera leaving the station) go back to the
// inventory; they never left the player's record. Used by Forge_Blow, Hammer and Axe.
class SelectMaterialPanel : public Component, public MaterialSlotHandler {
 public:
  enum class Confirm { Melt, Hammer, Axe };

  // Set in the scene.
  GameManager* gameManager = nullptr;
  UIWindow* selectMatPanel = nullptr;
  ItemSlotManager* itemSlot = nullptr;
  Text* headerText = nullptr;
  GameObject* meltButton = nullptr;
  GameObject* hammerButton = nullptr;
  GameObject* axeButton = nullptr;
  Image* panelImage = nullptr;
  Color warningColor{1.0f, 0.55f, 0.5f, 1.0f};
  // The workstation's amount chooser, which takes part of a dropped stack into `target` and
  // leaves the rest in `source`; while unset a dropped stack gives one piece.
  std::function<void(ItemSlotManager& source, ItemSlotManager& target)> amountChooser;

  // Opening for one station: the inventory beside the panel, the header (written only when it
  // differs), the station's own confirm button, and whether stacks may be dropped in.
  void Open(Confirm confirm, const std::string& header, bool multiItem);
  // Closing: the panel and the inventory go, the goods in the slot go back.
  void Close();
  bool IsOpen() const;
  // The panel's background: warning colour, or back to white.
  void Warn();
  void ClearWarning();
  // Puts the slot's goods back into the inventory; false (goods kept in the slot, the player
  // told the inventory is full) when there is no room for them.
  bool ReturnGoods();

  // The result window the stations share: up to two goods, each in its slot, centred.
  static void ShowResults(UIWindow* window, ItemSlotManager* first, MA_Item* firstItem,
                          int firstAmount, ItemSlotManager* second, MA_Item* secondItem,
                          int secondAmount);

  // Where the slot hands a dropped stack (the item slot calls these).
  void SetMaterialItem(ItemSlotManager* source) override;
  void ChooseMultiMaterial() override;
  ItemSlotManager* MaterialItemSlot() override { return itemSlot; }

 protected:
  void Start() override;
  void Update(float deltaTime) override;

 private:
  ItemSlotManager* source_ = nullptr;
  int openedAt_ = -1;  // the camera station the panel was opened at
  bool subscribed_ = false;
};

}  // namespace anvil
