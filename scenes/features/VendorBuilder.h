#pragma once

#include "scenes/windows/InventoryWindowBuilder.h"

namespace anvil {

class GameManager;
class Scene;

// Builds the vendor: the VendorManager on an object of its own, seated on the game manager
// and wired to the locked inventory tabs it opens when their grid is bought (each tab, its
// lock mark and its number mark). Runs after the inventory window builder, whose tabs it
// takes.
class VendorBuilder {
 public:
  void Build(Scene& scene, GameManager& game, const InventoryWindowBuilder::Built& inventory) const;
};

}  // namespace anvil
