/*
 * Reads scene/vendor.json entry by entry, each number held to its own range with the struct's
 * default as fallback, and returns the values or the reader's status.
 */
#include "scenes/values/VendorValues.h"

#include "platform/content/ContentReader.h"

namespace anvil {

Result<VendorValues> VendorValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "vendor.json");
  VendorValues values;
  values.buyMaxAmount = reader.ReadIntIn("/buyMaxAmount", values.buyMaxAmount, 1, 9999);
  values.displayDelay = reader.ReadFloatIn("/displayDelay", values.displayDelay, 0.0f, 10.0f);
  // Columns and rows start at 1, so the list has at least one cell, and at most 8 x 8 = 64.
  values.columns = reader.ReadIntIn("/columns", values.columns, 1, 8);
  values.rows = reader.ReadIntIn("/rows", values.rows, 1, 8);
  values.cellWidth = reader.ReadFloatIn("/cellWidth", values.cellWidth, 40.0f, 200.0f);
  values.cellHeight = reader.ReadFloatIn("/cellHeight", values.cellHeight, 40.0f, 200.0f);
  values.slotSize = reader.ReadFloatIn("/slotSize", values.slotSize, 24.0f, 120.0f);
  if (!reader.ok()) return Result<VendorValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
