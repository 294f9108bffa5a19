#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/Result.h"

namespace anvil {

// The price list's values, read from content/scene/shoplist.json: which catalogue list feeds
// it, and the shape of its rows (columns, a row's width and height, the size of its icon).
// Read once per run by SceneValues for the price list's builder.
struct ShopListValues {
  std::string list = "Materials";
  int columns = 3;
  float rowWidth = 172.0f;  // logical pixels
  float rowHeight = 48.0f;
  float iconSize = 36.0f;

  // Reads <contentDir>/scene/shoplist.json: the values, or every problem, each naming the
  // file, the entry and what is wrong.
  static Result<ShopListValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
