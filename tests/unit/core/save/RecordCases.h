#pragma once

// Named sample records shared by the unit tests, the cross-checks against Mono and the
// benchmark. The C# peer in tests/mono builds the same records under the same names; keep
// the two in step.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/save/PlayerData.h"

namespace anvil::test {

// A record with a non-default value in every field and `entries` inventory entries.
inline PlayerData BusyRecord(std::size_t entries) {
  PlayerData data;
  data.level = 37;
  data.exp = 1234.5F;
  data.reputation = -12;
  data.money = 2'000'000'000;
  for (std::size_t i = 0; i < entries; ++i) {
    const auto n = static_cast<std::int32_t>(i);
    data.item.emplace_back(100 + (n * 37) % 400, 1 + n % 99, n % 4, n % 6,
                           n % 3 == 0 ? ItemList::kNoSlot : 100 + n);
  }
  data.booster = 3;
  data.removeAd = false;
  data.vibration = false;
  data.tutorialComplete = true;
  data.newbie = 1;
  data.demoInt = -7;
  data.chargingBoost = 9;
  data.treasureAmount = 44;
  data.isTraveling = true;
  data.OriginSetTime = 3600;
  data.GoalTime = "12/23/2026 17:45:00";
  data.productionNum = 777;
  data.purchase_Inventory1 = true;
  data.purchase_Inventory2 = true;
  data.runes = 55;
  data.skillPoint = 2;
  data.skillSet = {5, 0, 3, 1, 0, 2, 0, 4, 0, 1};
  data.quest.assign(PlayerData::kQuestCount, false);
  for (std::size_t q = 0; q < data.quest.size(); q += 3) {
    data.quest[q] = true;
  }
  return data;
}

// The named cases, in a fixed order.
inline std::vector<std::pair<std::string, PlayerData>> RecordCases() {
  std::vector<std::pair<std::string, PlayerData>> cases;
  cases.emplace_back("fresh", PlayerData{});
  cases.emplace_back("busy", BusyRecord(7));
  cases.emplace_back("entries200", BusyRecord(200));
  cases.emplace_back("many", BusyRecord(600));
  cases.emplace_back("capacity", BusyRecord(5));
  PlayerData unicode = BusyRecord(2);
  unicode.GoalTime = std::string(
                         "2026. 12. 23. \xEC\x98\xA4\xED\x9B\x84 5:45:00 \xE2\x80\x94 "
                         "\xF0\x9F\x94\xA8 \xC3\xA9") +
                     '\0' + "!";
  cases.emplace_back("unicode", unicode);
  PlayerData longText;
  longText.GoalTime = std::string(20000, 'x') + "\xE6\x97\xA5";
  cases.emplace_back("long", longText);
  PlayerData emptyText;
  emptyText.GoalTime = "";
  cases.emplace_back("empty-goal", emptyText);
  PlayerData oddArrays;
  oddArrays.skillSet = {1, -2, 2147483647, -2147483647 - 1};
  oddArrays.quest = {true};
  cases.emplace_back("odd-arrays", oddArrays);
  PlayerData noArrays;
  noArrays.skillSet.clear();
  noArrays.quest.clear();
  cases.emplace_back("null-arrays", noArrays);
  return cases;
}

// The case of the given name; a fresh record when there is none.
inline PlayerData RecordCase(const std::string& name) {
  for (auto& [caseName, data] : RecordCases()) {
    if (caseName == name) {
      return data;
    }
  }
  return PlayerData{};
}

}  // namespace anvil::test
