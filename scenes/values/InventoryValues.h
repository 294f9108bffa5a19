#pragma once

#include <filesystem>

#include "platform/storage/Result.h"

namespace anvil {

// The shape of the inventory window's grids, read from content/scene/inventory.json: columns
// and rows of slots, a slot's size and the gap between two slots. Read once per run by
// SceneValues for the inventory window's builder.
struct InventoryValues {
  int columns = 6;
  int rows = 4;
  float slotSize = 76.0f;  // logical pixels
  float slotGap = 8.0f;

  // Reads <contentDir>/scene/inventory.json: the values, or every problem, each naming the
  // file, the entry and what is wrong. A grid has at least one column and one row.
  static Result<InventoryValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
