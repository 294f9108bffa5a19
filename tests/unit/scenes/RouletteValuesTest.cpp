/*
 * Checks the roulette values, which are read from two files: scene/roulette.json and the shield
 * zones in art/art.json. The shipped pair must read with four zones, and a pair with one spoiled
 * value must fail with an error that names the right file and entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "scenes/values/RouletteValues.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

using Json = nlohmann::json;

Json Shipped(const char* file) {
  Json document;
  std::ifstream(std::filesystem::path(ANVILHEART_DEFAULT_CONTENT_DIR) / file) >> document;
  return document;
}

TEST(RouletteValuesTest, TheShippedValuesReadWithTheShieldsFourZones) {
  const Result<RouletteValues> read = RouletteValues::Read(ANVILHEART_DEFAULT_CONTENT_DIR);
  ASSERT_TRUE(read.ok()) << read.error();
  // An assertion, because the loop below indexes four zones.
  ASSERT_EQ(read.value().zones.zones.size(), 4u);
  // Zones are stored by grade, so the index and the grade must agree.
  for (int grade = 0; grade < 4; ++grade) {
    EXPECT_EQ(read.value().zones.zones[static_cast<std::size_t>(grade)].grade, grade);
  }
}

// Copies of the shipped roulette.json and art.json with one value spoiled: the read fails and
// names the file, the entry and what is wrong.
TEST(RouletteValuesTest, ASpoiledValueIsNamedWithItsFileAndEntry) {
  struct Case {
    const char* file;
    const char* pointer;
    Json value;
    const char* problem;
  };
  // Some cases break a rule between entries: to_deg against from_deg, or the face radius against a
  // zone. Zone names count from 1, so the zone at index 2 must be Chest_3.
  const Case cases[] = {
      {"scene/roulette.json", "/moneyPrice", 0, "/moneyPrice"},
      {"scene/roulette.json", "/rareItemPercent", 1.5, "/rareItemPercent"},
      {"scene/roulette.json", "/shield/faceRadius", 100, "must reach over zone Chest_1"},
      {"scene/roulette.json", "/dagger/flightSeconds", "fast", "/dagger/flightSeconds"},
      {"art/art.json", "/shield_zones/1/to_deg", 100, "to_deg must lie above from_deg"},
      {"art/art.json", "/shield_zones/2/name", "Chest_9", "must be named Chest_3"},
      {"art/art.json", "/shield_zones/3/outer_radius", 20, "outer_radius must lie above"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + c.pointer);
    testing::TempDirectory dir;
    // Both files are written every time but only one is changed; a missing second file would cause
    // an error of its own.
    for (const char* file : {"scene/roulette.json", "art/art.json"}) {
      Json document = Shipped(file);
      if (std::string(file) == c.file) document[Json::json_pointer(c.pointer)] = c.value;
      std::filesystem::create_directories((dir.Path() / file).parent_path());
      std::ofstream(dir.Path() / file) << document.dump(1);
    }
    const Result<RouletteValues> read = RouletteValues::Read(dir.Path());
    ASSERT_FALSE(read.ok());
    // Only the last part of the path is looked for: "art.json" for art/art.json.
    EXPECT_NE(read.error().find(std::filesystem::path(c.file).filename().string()),
              std::string::npos)
        << read.error();
    EXPECT_NE(read.error().find(c.problem), std::string::npos) << read.error();
  }
}

}  // namespace
}  // namespace anvil
