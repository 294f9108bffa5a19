/*
 * Turns scene/visitors.json into checked visitor values. ReadLevels handles the four level lists,
 * whose length and order matter, and the other entries are single numbers or colours with the
 * struct's defaults as fallbacks. Problems gather in the one reader, and Read looks at them only
 * after the last entry.
 */
#include "scenes/values/VisitorValues.h"

#include <string>

#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

constexpr int kHighestLevel = 1000;

// A visitor's levels: one or two visits, each at a level from 1 on, the second after the first.
std::vector<int> ReadLevels(ContentReader& reader, const std::string& at) {
  std::vector<int> levels;
  const std::size_t count = reader.Count(at);
  // Leaving here keeps a list that could not be read from also being noted as one with a wrong
  // number of visits.
  if (reader.lastReadFailed()) return levels;
  if (count < 1 || count > 2) {
    reader.Note(at, "a visitor comes on one or two visits, not " + std::to_string(count));
    return levels;
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Levels run from 1 to kHighestLevel, the same top that randomLimitLevel has below.
    levels.push_back(reader.ReadIntIn(ContentReader::Child(at, i), 1, 1, kHighestLevel));
  }
  // A single visit has nothing to compare. With two, 10 and 18 pass, while 10 and 10 or 18 and 10
  // are noted at the second entry.
  if (levels.size() == 2 && levels[1] <= levels[0]) {
    reader.Note(ContentReader::Child(at, 1), "the second visit must come at a higher level");
  }
  return levels;
}

}  // namespace

Result<VisitorValues> VisitorValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "visitors.json");
  VisitorValues values;
  // The lists take no fallback: what ReadLevels returns replaces the struct's default levels, even
  // when it is empty after a problem.
  values.questLevel_Goblin = ReadLevels(reader, "/questLevel_Goblin");
  values.questLevel_Dwarf = ReadLevels(reader, "/questLevel_Dwarf");
  values.questLevel_Woman = ReadLevels(reader, "/questLevel_Woman");
  values.questLevel_Sorcerer = ReadLevels(reader, "/questLevel_Sorcerer");
  // The upper bound is a day in minutes, 1440; 0 is allowed here but not for randomIntervalMinute,
  // which starts at 1.
  values.minute = reader.ReadIntIn("/minute", values.minute, 0, 24 * 60);
  values.rewardPercent = reader.ReadIntIn("/rewardPercent", values.rewardPercent, 0, 1000);
  values.randomLimitLevel =
      reader.ReadIntIn("/randomLimitLevel", values.randomLimitLevel, 1, kHighestLevel);
  values.randomItemAmount = reader.ReadIntIn("/randomItemAmount", values.randomItemAmount, 1, 99);
  values.randomIntervalMinute =
      reader.ReadIntIn("/randomIntervalMinute", values.randomIntervalMinute, 1, 24 * 60);
  values.textSpeed = reader.ReadFloatIn("/textSpeed", values.textSpeed, 0.0f, 1.0f);
  values.timerMaxColor = reader.ReadColor("/timerMaxColor", values.timerMaxColor);
  values.timerMinColor = reader.ReadColor("/timerMinColor", values.timerMinColor);
  values.introSeconds = reader.ReadFloatIn("/introSeconds", values.introSeconds, 0.0f, 5.0f);
  values.returnDelay = reader.ReadFloatIn("/returnDelay", values.returnDelay, 0.0f, 60.0f);
  // The lower bound is 0.1 and not 0, unlike the other times in seconds here, so there is always a
  // pause between polls.
  values.pollSeconds = reader.ReadFloatIn("/pollSeconds", values.pollSeconds, 0.1f, 60.0f);
  values.requestItemStep =
      reader.ReadFloatIn("/requestItemStep", values.requestItemStep, 40.0f, 200.0f);
  values.requestListSeconds =
      reader.ReadFloatIn("/requestListSeconds", values.requestListSeconds, 0.0f, 5.0f);
  values.nameTagDelayStep =
      reader.ReadFloatIn("/nameTagDelayStep", values.nameTagDelayStep, 0.0f, 5.0f);
  values.nameTagSeconds = reader.ReadFloatIn("/nameTagSeconds", values.nameTagSeconds, 0.0f, 5.0f);
  if (!reader.ok()) return Result<VisitorValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
