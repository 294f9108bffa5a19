#pragma once

#include <filesystem>

#include "platform/storage/Result.h"

namespace anvil {

// The vendor's values, read from content/scene/vendor.json: the most pieces bought at once,
// how long after start-up the list shows, and the shape of the shop window's list of
// materials (columns and rows of cells, a cell's size and the size of its slot). Read once per
// run by SceneValues for the vendor's builder.
struct VendorValues {
  int buyMaxAmount = 100;
  float displayDelay = 0.5f;  // seconds
  int columns = 5;
  int rows = 4;
  float cellWidth = 112.0f;  // logical pixels
  float cellHeight = 112.0f;
  float slotSize = 60.0f;

  // Reads <contentDir>/scene/vendor.json: the values, or every problem, each naming the file,
  // the entry and what is wrong.
  static Result<VendorValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
