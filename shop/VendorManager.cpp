#include "shop/VendorManager.h"

#include "core/DataController.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Toggle.h"

namespace anvil {

DataController* VendorManager::Saves() const {
  const GameManager* game = gameManager ? gameManager : GameManager::Instance();
  if (game && game->dataController) return game->dataController;
  return DataController::Instance();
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

}  // namespace anvil
