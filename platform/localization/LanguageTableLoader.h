#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/localization/Localization.h"

namespace anvil {

// Reads the text tables of one language folder for Localization, collecting every problem
// instead of stopping at the first, each naming the file, the entry and what is wrong. A table
// is one JSON object of key -> text; a key written twice in a file, or found in two files of
// the folder, is a problem too.
class LanguageTableLoader {
 public:
  // Merges every *.json file of `folder` (in name order) into one table.
  static Localization::Table LoadFolder(const std::filesystem::path& folder,
                                        std::vector<std::string>& errors);
  // Whether the folder holds any *.json table.
  static bool HasTables(const std::filesystem::path& folder);

 private:
  static void LoadFile(const std::filesystem::path& file, Localization::Table& table,
                       std::map<std::string, std::filesystem::path, std::less<>>& origins,
                       std::vector<std::string>& errors);
};

}  // namespace anvil
