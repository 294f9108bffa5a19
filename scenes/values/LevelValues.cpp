/*
 * Turns the level file into one checked set of values. A single ContentReader goes through all the
 * reads, those of ReadPerRarity too, and gathers the problems, so reading goes on after a bad
 * entry. Its state at the end decides between the values and the problems.
 */
#include "scenes/values/LevelValues.h"

#include <limits>

#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

constexpr int kMost = std::numeric_limits<int>::max();

// Six whole numbers of at least 0, one per rarity from Poor to Legendary.
std::array<int, LevelValues::kRarities> ReadPerRarity(ContentReader& reader,
                                                      const std::string& at) {
  std::array<int, LevelValues::kRarities> values{};
  const std::size_t count = reader.Count(at);
  // A failed count already has its problem, so the length is judged only after a good one.
  if (!reader.lastReadFailed() && count != values.size()) {
    reader.Note(at, "must list " + std::to_string(values.size()) +
                        " numbers, one per rarity from Poor to Legendary");
  }
  // Stops at the shorter of the two: of 8 entries the first 6 are read, of 4 all are and the last
  // 2 slots stay 0. Both lengths were noted above, so Read fails for them.
  for (std::size_t i = 0; i < values.size() && i < count; ++i) {
    values[i] = reader.ReadIntIn(ContentReader::Child(at, i), 0, 0, kMost);
  }
  return values;
}

}  // namespace

Result<LevelValues> LevelValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "level.json");
  LevelValues values;
  values.riseExpPoints = ReadPerRarity(reader, "/riseExpPoints");
  values.riseReputationPoints = ReadPerRarity(reader, "/riseReputationPoints");
  values.dropReputationMin = reader.ReadIntIn("/dropReputationMin", 1, 0, kMost);
  values.dropReputationMax = reader.ReadIntIn("/dropReputationMax", 5, 0, kMost);
  values.maxReputation = reader.ReadIntIn("/maxReputation", 7000, 1, kMost);
  values.notiDuration = reader.ReadFloatIn("/notiDuration", 2.0f, 0.0f, 600.0f);
  values.barSeconds = reader.ReadFloatIn("/barSeconds", 1.0f, 0.0f, 60.0f);
  values.eventQuestDelay = reader.ReadFloatIn("/eventQuestDelay", 15.0f, 0.0f, 3600.0f);
  values.infoSeconds = reader.ReadFloatIn("/infoSeconds", 0.5f, 0.0f, 60.0f);
  values.goodColor = reader.ReadColor("/goodColor");
  values.badColor = reader.ReadColor("/bedColor");
  const std::size_t frames = reader.Count("/frames");
  if (!reader.lastReadFailed() && frames != kFrames) {
    reader.Note("/frames", "must list " + std::to_string(kFrames) +
                               " pictures: the plain frame, then one per ten levels up to 100");
  }
  // Walks what the file lists, not kFrames. A list of another length was noted above and fails at
  // ok(), so returned values hold exactly 11 pictures, 1 plain and 10 for the levels.
  for (std::size_t i = 0; i < frames; ++i) {
    values.frames.push_back(reader.ReadNonEmptyText(ContentReader::Child("/frames", i)));
  }
  if (!reader.ok()) return Result<LevelValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
