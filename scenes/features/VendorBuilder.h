#pragma once

#include "scenes/UiFactory.h"
#include "scenes/values/VendorValues.h"
#include "scenes/windows/InventoryWindowBuilder.h"

namespace anvil {

class GameManager;
class GameObject;

// Builds the vendor: the VendorManager on an object of its own, seated on the game manager,
// its shop window on the window canvas, the HUD button that opens the shop beside the
// inventory, and the wiring to the locked inventory tabs it opens when their grid is bought
// (each tab, its lock mark and its number mark). Runs after the HUD and the inventory window
// builders, whose canvas and tabs it takes.
class VendorBuilder {
 public:
  explicit VendorBuilder(const VendorValues& values) : values_(values) {}

  void Build(UiFactory& ui, GameObject* windows, GameManager& game,
             const InventoryWindowBuilder::Built& inventory) const;

  // The HUD button that opens the shop.
  static constexpr const char* kShopButton = "Button_Vendor";

 private:
  static void KeepInventoryBesideShop(GameManager& game,
                                      const InventoryWindowBuilder::Built& inventory);

  const VendorValues& values_;
};

}  // namespace anvil
