#include "scenes/features/VendorBuilder.h"

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "shop/VendorManager.h"

namespace anvil {

static_assert(VendorManager::kExtraGrids == InventoryWindowBuilder::kExtraGrids,
              "the vendor opens every grid the inventory keeps locked");

void VendorBuilder::Build(Scene& scene, GameManager& game,
                          const InventoryWindowBuilder::Built& inventory) const {
  auto* vendor = scene.CreateObject("VendorManager")->AddComponent<VendorManager>();
  vendor->gameManager = &game;
  game.vendorManager = vendor;
  for (std::size_t i = 0; i < inventory.extraTabs.size(); ++i) {
    const UiFactory::Tab& tab = inventory.extraTabs[i];
    vendor->inventory_Button[i] = tab.toggle;
    vendor->inventory_Lock[i] = tab.lock;
    vendor->inventory_Num[i] = tab.number;
  }
}

}  // namespace anvil
