/*
 * Reads the lists without putting them into the game and appends to the report: first a line for
 * each list, then the problems met in reading, then those the validator finds in the same lists.
 */
#include "items/catalogue/CatalogueContentCheck.h"

#include "items/catalogue/CatalogueLayout.h"
#include "items/catalogue/CatalogueLoader.h"
#include "items/catalogue/CatalogueValidator.h"

namespace anvil {

void CatalogueContentCheck::AddTo(ContentReport& report, const std::filesystem::path& contentDir,
                                  bool checkIcons) {
  const auto read = CatalogueLoader::ReadLists(contentDir);
  for (std::size_t position = 0; position < read.lists.size(); ++position) {
    const auto& list = read.lists[position];
    // A file that could not be opened still gets its line, with 0 entries, because ReadLists keeps
    // an empty list in its position.
    report.lines.push_back("catalogue/" + std::string(CatalogueLayout::kLists[position].fileName) +
                           ": list \"" + list.name + "\", " + std::to_string(list.itemList.size()) +
                           " entries");
  }
  for (const auto& problem : read.problems) {
    report.problems.push_back(problem.ToString());
  }
  for (const auto& problem : CatalogueValidator(contentDir, checkIcons).Validate(read.lists)) {
    report.problems.push_back(problem.ToString());
  }
}

}  // namespace anvil
