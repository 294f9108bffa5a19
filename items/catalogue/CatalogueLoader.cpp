/*
 * Loads the catalogue all or nothing. ReadLists turns each file into a list through ParseList and
 * CatalogueEntryReader and collects the problems; LoadInto then has the validator judge the lists
 * together. One problem from either stage is enough to leave the manager's lists as they were.
 */
#include "items/catalogue/CatalogueLoader.h"

#include <spdlog/spdlog.h>

#include "items/catalogue/CatalogueEntryReader.h"
#include "items/catalogue/CatalogueLayout.h"
#include "items/catalogue/CatalogueValidator.h"
#include "platform/content/ContentReader.h"

namespace anvil {

MA_ItemList CatalogueLoader::ParseList(ContentReader& reader, std::size_t position) {
  MA_ItemList list;
  reader.Members("");  // notes a document that is no object
  if (!reader.IsObject("")) {
    return list;
  }
  list.name = reader.ReadNonEmptyText("/name");
  reader.ForbidUnknownFields("", {"name", "items"});
  const CatalogueEntryReader entries(position);
  const std::size_t count = reader.Count("/items");
  list.itemList.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    list.itemList.push_back(entries.Read(reader, i));
  }
  return list;
}

CatalogueLoadResult CatalogueLoader::ReadLists(const std::filesystem::path& contentDir) {
  CatalogueLoadResult result;
  for (std::size_t position = 0; position < CatalogueLayout::kLists.size(); ++position) {
    const std::string fileName(CatalogueLayout::kLists[position].fileName);
    const auto path = contentDir / CatalogueLayout::kFolder / fileName;
    ContentReader reader = ContentReader::OpenJson(path, fileName);
    // A list goes in even when the file did not open, since the index tells which list it is:
    // without weapons.json, the materials still land at index 2.
    result.lists.push_back(reader.opened() ? ParseList(reader, position) : MA_ItemList{});
    const auto found = reader.problems();
    result.problems.insert(result.problems.end(), found.begin(), found.end());
  }
  return result;
}

std::vector<CatalogueProblem> CatalogueLoader::LoadInto(MA_ItemListsManager& manager,
                                                        const std::filesystem::path& contentDir,
                                                        bool checkIcons) {
  auto result = ReadLists(contentDir);
  const CatalogueValidator validator(contentDir, checkIcons);
  // Runs even when reading found problems, so a single pass reports both kinds.
  auto found = validator.Validate(result.lists);
  result.problems.insert(result.problems.end(), found.begin(), found.end());
  for (const auto& problem : result.problems) {
    spdlog::error("catalogue: {}", problem.ToString());
  }
  if (result.problems.empty()) {
    // The lists can be moved out because only the problems, empty at this point, are still used
    // from the result.
    manager.itemLists = std::move(result.lists);
    spdlog::info("catalogue: loaded six lists from {}", contentDir.string());
  }
  return result.problems;
}

}  // namespace anvil
