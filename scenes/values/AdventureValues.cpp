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
// A week of travel at most, so that no goal time or rune count overflows.
constexpr int kLongestTravelMinutes = 7 * 24 * 60;
// The money reward stays within ten times the monster's worth, so it fits the purse's count.
constexpr int kHighestRewardPercent = 1000;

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
  if (reader.Count("/travelTime") != values.travelTime.size()) {
    reader.Note("/travelTime", "must list 5 numbers, one per difficulty");
  } else {
    for (std::size_t d = 0; d < values.travelTime.size(); ++d) {
      values.travelTime[d] = reader.ReadIntIn(ContentReader::Child("/travelTime", d),
                                              values.travelTime[d], 1, kLongestTravelMinutes);
    }
  }
  values.rune_MinuteByRune =
      reader.ReadIntIn("/rune_MinuteByRune", values.rune_MinuteByRune, 1, kLongestTravelMinutes);
  values.rewardPricePercent_Min = reader.ReadIntIn(
      "/rewardPricePercent_Min", values.rewardPricePercent_Min, 0, kHighestRewardPercent);
  values.rewardPricePercent_Max = reader.ReadIntIn(
      "/rewardPricePercent_Max", values.rewardPricePercent_Max, 0, kHighestRewardPercent);
  if (!reader.lastReadFailed() && values.rewardPricePercent_Max < values.rewardPricePercent_Min) {
    reader.Note("/rewardPricePercent_Max", "must be at least rewardPricePercent_Min (" +
                                               std::to_string(values.rewardPricePercent_Min) +
                                               "), not " +
                                               std::to_string(values.rewardPricePercent_Max));
  }
  values.probabilityValue =
      reader.ReadFloatIn("/probabilityValue", values.probabilityValue, 0.0f, 1.0f);
  values.rune_DropChance =
      reader.ReadFloatIn("/rune_DropChance", values.rune_DropChance, 0.0f, 1.0f);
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
