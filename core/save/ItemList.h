#pragma once

#include <cstdint>

namespace anvil {

// One saved inventory entry of the player record: a stack of a material or one made piece.
// The save controller keeps the record's item list of these; the inventory grids read them at
// restore and write their slot positions back before each save.
struct ItemList {
  // Slot position meaning "no remembered place in the grids".
  static constexpr std::int32_t kNoSlot = 999;

  // An entry for the given item; an entry made during play has no slot position yet.
  ItemList(std::int32_t itemID_, std::int32_t itemAmount_, std::int32_t itemGrade_,
           std::int32_t itemEnchant_, std::int32_t slotPosition_ = kNoSlot)
      : itemID(itemID_),
        itemAmount(itemAmount_),
        itemGrade(itemGrade_),
        itemEnchant(itemEnchant_),
        slotPosition(slotPosition_) {}

  bool operator==(const ItemList&) const = default;

  std::int32_t itemID;
  std::int32_t itemAmount;
  std::int32_t itemGrade;
  std::int32_t itemEnchant;
  std::int32_t slotPosition;
};

}  // namespace anvil
