/*
 * Loads the enchanting settings from JSON into one EnchantingValues, checking ranges as it reads.
 * Read passes a single reader through every entry, with ReadPerLevel handling the two per-level
 * lists, so problems gather in that reader and are judged together at the end.
 */
#include "scenes/values/EnchantingValues.h"

#include <string>

#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

// One whole number in [min, max] per enchantment level 0..12.
std::vector<int> ReadPerLevel(ContentReader& reader, const std::string& at, int min, int max) {
  std::vector<int> values;
  const std::size_t count = reader.Count(at);
  // A count that could not be taken is not reported a second time as a wrong length.
  if (!reader.lastReadFailed() && count != EnchantingValues::kLevels) {
    reader.Note(at, "must list " + std::to_string(EnchantingValues::kLevels) +
                        " numbers, one per enchantment level from +0 to +12");
  }
  // Stops at the shorter of the list and kLevels: of 15 entries the first 13 are read, and 10
  // entries give 10 values.
  for (std::size_t i = 0; i < count && i < EnchantingValues::kLevels; ++i) {
    values.push_back(reader.ReadIntIn(ContentReader::Child(at, i), min, min, max));
  }
  return values;
}

}  // namespace

Result<EnchantingValues> EnchantingValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "enchanting.json");
  EnchantingValues values;
  values.limitUseLevel = reader.ReadIntIn("/limitUseLevel", values.limitUseLevel, 1, 1000);
  // A chance may be 0, but an attempt costs at least 1 scroll.
  values.chanceProbability = ReadPerLevel(reader, "/chanceProbability", 0, 100);
  values.scrollPrice = ReadPerLevel(reader, "/scrollPrice", 1, 9999);
  values.startDelay = reader.ReadFloatIn("/startDelay", values.startDelay, 0.0f, 10.0f);
  values.spellSeconds = reader.ReadFloatIn("/spellSeconds", values.spellSeconds, 0.0f, 10.0f);
  values.resolveSeconds = reader.ReadFloatIn("/resolveSeconds", values.resolveSeconds, 0.0f, 10.0f);
  if (!reader.ok()) return Result<EnchantingValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
