#pragma once

#include <string_view>

#include "core/save/ItemList.h"

namespace anvil {

// Values several parts of the shop agree on: the item operations, the inventory grids and
// slots, the save controller, the item database and the scene builders.

// A slot position meaning "anywhere": the goods go to the first grid and slot with room.
inline constexpr int kAnySlot = ItemList::kNoSlot;
// A grade meaning "any grade" when goods are taken out.
inline constexpr int kAnyGrade = 999;
// The rune: its count lives in the record, its stack in the grids mirrors it.
inline constexpr int kRuneID = 356;
// As many runes as a stack can show; taking this many off a grid empties its rune stack.
inline constexpr int kAllRunes = 999;

// The three inventory grids, numbered 1 to 3; grid g remembers slot positions from g * 100.
inline constexpr int kInventoryGrids = 3;
constexpr int GridBase(int grid) { return grid * 100; }

// The object a dragged item is dropped on to throw it away.
inline constexpr std::string_view kTrashName = "Trash";
// The tag of inventory tab g is this prefix followed by g; a dropped item moves to that grid.
inline constexpr std::string_view kGridTabTagPrefix = "InventorySlots_";

}  // namespace anvil
