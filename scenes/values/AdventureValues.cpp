#include "scenes/values/AdventureValues.h"

#include <algorithm>
#include <cstdint>

#include "items/catalogue/MA_ItemList.h"
#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

// Far above any level a smith reaches in play, and small enough that no sum of the two wraps.
constexpr int kHighestLimitLevel = 1000;
constexpr int kMostLevelsAhead = 100;
// A price is rolled between level³ and level³ × the ratio: never below the lowest.
constexpr float kLowestPriceRatio = 1.0f;
constexpr float kHighestPriceRatio = 10.0f;

}  // namespace

Result<AdventureValues> AdventureValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "adventure.json");
  AdventureValues values;
  values.adventureLimitLevel =
      reader.ReadIntIn("/adventureLimitLevel", values.adventureLimitLevel, 1, kHighestLimitLevel);
  values.howManyByLevelPlus =
      reader.ReadIntIn("/howManyByLevelPlus", values.howManyByLevelPlus, 0, kMostLevelsAhead);
  values.hirePriceRatio = reader.ReadFloatIn("/hirePriceRatio", values.hirePriceRatio,
                                             kLowestPriceRatio, kHighestPriceRatio);
  if (!reader.ok()) return Result<AdventureValues>::FromStatus(reader.status());
  return values;
}

std::vector<std::string> AdventureValues::CheckMercenaries(const MA_ItemList& mercenaries) const {
  const auto lowest = std::min_element(
      mercenaries.itemList.begin(), mercenaries.itemList.end(),
      [](const MA_Item& a, const MA_Item& b) { return a.smithLevel < b.smithLevel; });
  if (lowest == mercenaries.itemList.end()) {
    return {std::string(kFile) + ": /adventureLimitLevel: expeditions open with nobody to hire: " +
            "the catalogue lists no mercenary"};
  }
  // Hireable once a mercenary's level is below the smith's level + howManyByLevelPlus.
  if (static_cast<std::int64_t>(lowest->smithLevel) >=
      static_cast<std::int64_t>(adventureLimitLevel) + howManyByLevelPlus) {
    const std::int64_t from =
        static_cast<std::int64_t>(lowest->smithLevel) - howManyByLevelPlus + 1;
    return {std::string(kFile) + ": /adventureLimitLevel: expeditions open at level " +
            std::to_string(adventureLimitLevel) + " with nobody to hire: the first mercenary, " +
            lowest->itemName + " of level " + std::to_string(lowest->smithLevel) +
            ", is hireable from smith level " + std::to_string(from) + " on"};
  }
  return {};
}

}  // namespace anvil
