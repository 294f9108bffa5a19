/*
 * Reads the settings for the buyers' delays, their patience, the price and the bonus items in one
 * pass. The struct's defaults serve as fallbacks for the single values, while the bonus list
 * starts empty and is filled from the file. Checks between entries note their problems on the same
 * reader, so they are reported along with the range problems.
 */
#include "scenes/values/OrderValues.h"

#include <limits>

#include "platform/content/ContentReader.h"

namespace anvil {

Result<OrderValues> OrderValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "orders.json");
  OrderValues values;
  values.customerMinInterval =
      reader.ReadFloatIn("/customerMinInterval", values.customerMinInterval, 0.0f, kMaxSeconds);
  values.customerMaxInterval =
      reader.ReadFloatIn("/customerMaxInterval", values.customerMaxInterval, 0.0f, kMaxSeconds);
  // Stands right after the maximum's read, whose outcome lastReadFailed tells. With a minimum of
  // 40 a maximum of 20 is refused, while 40 and 40 pass.
  if (!reader.lastReadFailed() && values.customerMaxInterval < values.customerMinInterval) {
    reader.Note("/customerMaxInterval", "must not be less than customerMinInterval");
  }
  // Patience is read in whole seconds, so the shared bound of 3600 is taken as an int.
  constexpr int kMaxPatience = static_cast<int>(kMaxSeconds);
  values.rewardPercent = reader.ReadIntIn("/rewardPercent", values.rewardPercent, 0, 1000);
  values.negoFailedRepuValue =
      reader.ReadIntIn("/negoFailedRepuValue", values.negoFailedRepuValue, 0, 100000);
  values.selectTimerValue =
      reader.ReadIntIn("/selectTimerValue", values.selectTimerValue, 1, kMaxPatience);
  values.timerVlaue = reader.ReadIntIn("/timerVlaue", values.timerVlaue, 1, kMaxPatience);
  values.angryTimePercent = reader.ReadIntIn("/angryTimePercent", values.angryTimePercent, 0, 100);
  values.timerMaxColor = reader.ReadColor("/timerMaxColor", values.timerMaxColor);
  values.timerMinColor = reader.ReadColor("/timerMinColor", values.timerMinColor);
  const std::size_t bonus = reader.Count("/bonusItemIds");
  if (!reader.lastReadFailed() && bonus == 0) {
    reader.Note("/bonusItemIds", "must list at least one catalogue identifier");
  }
  // The fallback 0 lies below the least accepted identifier, 1. A repeated identifier is kept, so
  // the list may hold it twice.
  for (std::size_t i = 0; i < bonus; ++i) {
    values.bonusItemIds.push_back(reader.ReadIntIn(ContentReader::Child("/bonusItemIds", i), 0, 1,
                                                   std::numeric_limits<int>::max()));
  }
  if (!reader.ok()) return Result<OrderValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
