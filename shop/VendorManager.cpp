#include "shop/VendorManager.h"

#include "core/DataController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Toggle.h"

namespace anvil {

void VendorManager::Start() {
  if (!dataController) dataController = DataController::Instance();
}

DataController* VendorManager::Saves() {
  if (!dataController) dataController = DataController::Instance();
  return dataController;
}

void VendorManager::Open_Inventorys() {
  DataController* saves = Saves();
  if (!saves) return;
  PlayerData& record = saves->playerData;
  // A record made before grid 2 came with the game gets it once.
  if (!record.removeAd) {
    record.removeAd = true;
    record.purchase_Inventory1 = true;
  }
  if (record.purchase_Inventory1) UnlockGrid(0);
  if (record.purchase_Inventory2) UnlockGrid(1);
}

void VendorManager::UnlockGrid(int index) {
  if (index < 0 || index >= kExtraGrids) return;
  const auto at = static_cast<std::size_t>(index);
  if (Toggle* tab = inventory_Button[at]) {
    tab->interactable = true;
    tab->RefreshVisual();
  }
  if (GameObject* lock = inventory_Lock[at]) lock->SetActive(false);
  if (GameObject* mark = inventory_Num[at]) mark->SetActive(true);
  if (DataController* saves = Saves()) {
    (index == 0 ? saves->playerData.purchase_Inventory1 : saves->playerData.purchase_Inventory2) =
        true;
  }
}

bool VendorManager::IsGridMarked(int index) const {
  if (index < 0 || index >= kExtraGrids) return false;
  const GameObject* mark = inventory_Num[static_cast<std::size_t>(index)];
  return mark && mark->activeSelf();
}

}  // namespace anvil
