/*
 * Moves goods between the inventory and the one shared slot. Open shows the windows and notes the
 * camera station; Update calls Close once that station changes. ReturnGoods is reached both from
 * Close and from the window's onHide listener, so hiding the window by other means also empties
 * the slot if there is room. For a dropped stack, SetMaterialItem has to name the source before
 * ChooseMultiMaterial moves anything.
 */
#include "crafting/SelectMaterialPanel.h"

#include "core/GameManager.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"

namespace anvil {

void SelectMaterialPanel::Start() {
  // Open calls this too, as it may run before the component's own Start; the flag keeps the
  // listener from being added twice.
  if (selectMatPanel && !subscribed_) {
    selectMatPanel->onHide.AddListener([this] { ReturnGoods(); });
    subscribed_ = true;
  }
}

void SelectMaterialPanel::Open(Confirm confirm, const std::string& header, bool multiItem) {
  Start();
  if (!selectMatPanel) return;
  selectMatPanel->Show();
  if (gameManager && gameManager->window_Inventory) gameManager->window_Inventory->Show();
  openedAt_ = gameManager ? gameManager->positionNum : -1;
  if (itemSlot) itemSlot->m_AbleMultiItem = multiItem;
  if (headerText && headerText->text() != header) headerText->SetText(header);
  if (meltButton) meltButton->SetActive(confirm == Confirm::Melt);
  if (hammerButton) hammerButton->SetActive(confirm == Confirm::Hammer);
  if (axeButton) axeButton->SetActive(confirm == Confirm::Axe);
}

void SelectMaterialPanel::Close() {
  ClearWarning();
  if (selectMatPanel) selectMatPanel->Hide();
  if (gameManager && gameManager->window_Inventory) gameManager->window_Inventory->Hide();
  // Hide may already have returned the goods through onHide; the slot is then empty and this call
  // does nothing.
  ReturnGoods();
}

bool SelectMaterialPanel::IsOpen() const { return selectMatPanel && selectMatPanel->IsVisible(); }

void SelectMaterialPanel::Warn() {
  if (panelImage) panelImage->color = warningColor;
}

void SelectMaterialPanel::ClearWarning() {
  if (panelImage) panelImage->color = Color::White();
}

bool SelectMaterialPanel::ReturnGoods() {
  // True also covers having nothing to return: no slot, an empty one, or no game manager.
  if (!itemSlot || !itemSlot->IsAssigned() || !gameManager) return true;
  MA_Item* item = itemSlot->GetInfo();
  // The goods join their stack or take a free slot; they are still in the record.
  if (!gameManager->CheckInventoryEmpty() &&
      !(item->IsMaterial() && gameManager->CheckStock(item))) {
    gameManager->Notification(Noti::FullInventory);
    return false;
  }
  // The amount, grade and enchantment are read from the slot, so it can be cleared only after this
  // call.
  gameManager->AddItem(item, itemSlot->item_Amount, itemSlot->grade, false, itemSlot->enchantment);
  itemSlot->Unassign();
  return true;
}

void SelectMaterialPanel::ShowResults(UIWindow* window, ItemSlotManager* first, MA_Item* firstItem,
                                      int firstAmount, ItemSlotManager* second, MA_Item* secondItem,
                                      int secondAmount) {
  if (window) window->Show();
  // The second slot counts only with an item to show; otherwise it is hidden below and the first
  // takes the middle.
  const bool two = second && secondItem;
  if (first) {
    first->gameObject().SetActive(true);
    first->Assign(firstItem, firstAmount);
    // One slot stands in the middle; two stand side by side.
    const float pitch = first->transform().size.x + 40.0f;
    // For a slot 100 wide the pitch is 140, so the centres lie at -70 and 70, with 40 between
    // slots of equal width.
    first->transform().localPosition.x = two ? -pitch * 0.5f : 0.0f;
    if (second) second->transform().localPosition.x = pitch * 0.5f;
  }
  if (second) {
    second->gameObject().SetActive(two);
    if (two) second->Assign(secondItem, secondAmount);
  }
}

void SelectMaterialPanel::SetMaterialItem(ItemSlotManager* source) { source_ = source; }

void SelectMaterialPanel::ChooseMultiMaterial() {
  if (!source_ || !itemSlot || !source_->IsAssigned()) return;
  // The chooser takes over the whole transfer, so neither slot is touched here afterwards.
  if (amountChooser) {
    amountChooser(*source_, *itemSlot);
    return;
  }
  // Without a chooser the drop takes one piece, as for a smith without the skill.
  MA_Item* item = source_->GetInfo();
  // Lowered before UpdateAmount, so that the source slot refreshes from the new count: a stack of
  // 5 is left with 4.
  source_->item_Amount -= 1;
  source_->UpdateAmount();
  itemSlot->Assign(item);
}

void SelectMaterialPanel::Update(float /*deltaTime*/) {
  // Leaving the station closes the panel, and the goods in it go back.
  if (IsOpen() && gameManager && gameManager->positionNum != openedAt_) Close();
}

}  // namespace anvil
