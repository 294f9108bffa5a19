#pragma once

#include "platform/scene/Component.h"

namespace anvil {

class AdventureManager;
class Image;
class ItemSlotManager;
class Random;
class Text;

// One row of the hire list: the mercenary in its slot with its class picture, its name, level,
// attack and defence, and the price rolled for it at the expeditions' set-up, shown in gold,
// silver and bronze. Its button hires the mercenary. Made by the expeditions' builder, one per
// mercenary of the catalogue; the expedition manager fills it and shows or hides it.
class HireMercenaryManager : public Component {
 public:
  int ID = 0;  // the row's place in the hire list

  // Set in the scene: the expedition manager (the game manager's when unset), the row's slot
  // (which keeps the rolled price), its texts and the class picture.
  AdventureManager* adventureManager = nullptr;
  ItemSlotManager* slotManager = nullptr;
  Text* mercenaryName = nullptr;
  Text* mercenaryLevel = nullptr;
  Text* gold = nullptr;
  Text* silver = nullptr;
  Text* bronze = nullptr;
  Text* damage = nullptr;
  Text* armor = nullptr;
  Image* classImage = nullptr;

  // The price as shown.
  int price_Gold = 0;
  int price_Sliver = 0;
  int price_Bronze = 0;

  // Rolls the price of the mercenary in the slot (level³ up to level³ × `priceRatio`, both
  // ends included, rounded down) with `random` (the game's when none) and shows the row.
  void SyncSlotInfo(float priceRatio, Random* random = nullptr);
  // Splits a price into gold, silver and bronze and shows it.
  void TransCurrency(int value);
  // The row's button: hires its mercenary.
  void SelectSlot();

  // The lowest and highest price of a mercenary of `level` at `priceRatio`.
  static float LowestPrice(int level);
  static float HighestPrice(int level, float priceRatio);

 private:
  AdventureManager* Manager() const;
};

}  // namespace anvil
