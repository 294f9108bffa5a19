/*
 * Reads the price list's source and row shape, each number held to a fixed range except the
 * icon's, whose upper bound is the row height just read.
 */
#include "scenes/values/ShopListValues.h"

#include "platform/content/ContentReader.h"

namespace anvil {

Result<ShopListValues> ShopListValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "shoplist.json");
  ShopListValues values;
  values.list = reader.ReadNonEmptyText("/list", values.list);
  values.columns = reader.ReadIntIn("/columns", values.columns, 1, 4);
  values.rowWidth = reader.ReadFloatIn("/rowWidth", values.rowWidth, 80.0f, 520.0f);
  values.rowHeight = reader.ReadFloatIn("/rowHeight", values.rowHeight, 24.0f, 120.0f);
  // Needs rowHeight read first: a row of 40 allows icons of 16 to 40. The least row height, 24,
  // keeps that range from being empty.
  values.iconSize = reader.ReadFloatIn("/iconSize", values.iconSize, 16.0f, values.rowHeight);
  if (!reader.ok()) return Result<ShopListValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
