/*
 * Fills the grid's shape from one JSON file, with the struct's defaults as fallbacks, and hands it
 * out only when the reader has met no problem.
 */
#include "scenes/values/InventoryValues.h"

#include <limits>

#include "platform/content/ContentReader.h"

namespace anvil {

Result<InventoryValues> InventoryValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "inventory.json");
  constexpr int kMost = std::numeric_limits<int>::max();
  InventoryValues values;
  // A least value of 1 refuses a grid without slots; only int's own range limits the upper end.
  values.columns = reader.ReadIntIn("/columns", values.columns, 1, kMost);
  values.rows = reader.ReadIntIn("/rows", values.rows, 1, kMost);
  values.slotSize = reader.ReadFloat("/slotSize", values.slotSize);
  values.slotGap = reader.ReadFloat("/slotGap", values.slotGap);
  if (!reader.ok()) return Result<InventoryValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
