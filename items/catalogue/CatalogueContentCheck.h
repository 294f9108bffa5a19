#pragma once

#include <filesystem>

#include "items/catalogue/ContentReport.h"

namespace anvil {

// The catalogue's share of the content check: reads and validates the six lists of a content
// directory (the shipped one or a modder's copy) and reports one line per list with its
// count and every problem. Called by the app's --check-content option.
class CatalogueContentCheck {
 public:
  static void AddTo(ContentReport& report, const std::filesystem::path& contentDir,
                    bool checkIcons = true);
};

}  // namespace anvil
