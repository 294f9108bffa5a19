#pragma once

#include <array>

#include "core/GameConstants.h"
#include "platform/scene/Component.h"

namespace anvil {

class Assign;
class AudioManager;
class DataController;
class GameObject;
class ItemSlotManager;
class Localization;
class Text;
class Toggle;
struct MA_Item;

// The player's three inventory grids as one stock: which grid receives goods, taking goods
// out again, counting stock and room over the grids that are open, mirroring the rune count,
// writing the slot positions into the record before a save, and throwing a piece away after
// the player confirms. Grid 1 is always open; grids 2 and 3 are bought at the vendor. A grid
// is "unlocked" while the vendor's number mark on its tab is shown, and its tab is "usable"
// while it can be clicked; the vendor sets both together. The game manager's item operations
// forward here; the item slots and the item database reach it through them.
class Inventory : public Component {
 public:
  static constexpr int kExtraGrids = kInventoryGrids - 1;  // index 0 is grid 2, index 1 grid 3

  // Set in the scene.
  std::array<Assign*, kInventoryGrids> grids{};      // grid g at index g - 1
  std::array<Toggle*, kExtraGrids> tabs{};           // the tabs of grids 2 and 3
  std::array<GameObject*, kExtraGrids> gridMarks{};  // the number marks of grids 2 and 3
  GameObject* deleteConfirmation = nullptr;          // asks before a piece is thrown away
  Text* deleteQuestion = nullptr;                    // the question, naming the piece
  ItemSlotManager* deletePreview = nullptr;          // the piece shown beside the question
  Localization* localization = nullptr;              // the words of the question
  DataController* dataController = nullptr;          // the save controller's instance when unset
  AudioManager* audio = nullptr;

  // The grids 1 to 3 (nothing for another number); whether a grid is unlocked (its mark shown)
  // and whether its tab is usable. Grid 1 is always both.
  Assign* Grid(int grid) const;
  bool GridUnlocked(int grid) const;
  bool GridTabUsable(int grid) const;

  // Adding and removing goods. `slotPosition` is a remembered place (g * 100 + slot) or
  // kAnySlot; `userData` also records the change in the record and the held list.
  void AddItem(MA_Item* item, int amount, int grade = 0, bool userData = true, int enchant = 0,
               int slotPosition = kAnySlot);
  void RemoveItem(MA_Item* item, int amount, bool userData = true, int grade = kAnyGrade);

  // Stock and room over the grids whose tabs are usable.
  bool CheckStock(const MA_Item* item) const;
  int CheckStockAmount(const MA_Item* item) const;
  bool HasFreeSlot() const;
  bool HasFreeSlots(int amount) const;

  // Makes the grids show exactly the record's rune count.
  void SyncRuneAmount();
  // The first slot, in grid and slot order, showing this very item (only the first grid that
  // stocks it is searched), or none.
  ItemSlotManager* FirstSlotShowing(const MA_Item* item) const;
  // Writes the position of every filled slot of the unlocked grids into the record.
  void SaveSlotPositions() const;

  // Throwing away: shows the confirmation for a slot, naming the piece and its count and
  // showing its icon, and empties the slot once confirmed (the record and the held list lose
  // the piece too; runes only leave the grid).
  void AskThrowAway(ItemSlotManager* slot);
  void ThrowAwayConfirmed();
  ItemSlotManager* pendingThrowAway() const { return pendingThrowAway_; }

 private:
  DataController* Saves() const;
  void PlaceAnywhere(MA_Item* item, int amount, int grade, bool userData, int enchant);
  void KeepRunesIn(int kept, int runes);
  void NameThePieceAsked(const ItemSlotManager& slot);

  MA_Item* rune_ = nullptr;  // looked up once
  ItemSlotManager* pendingThrowAway_ = nullptr;
};

}  // namespace anvil
