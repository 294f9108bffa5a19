/*
 * Checks a JSON file that holds state between runs: a missing file loads as nothing, a saved one
 * reads back equal, and one that cannot be used is moved aside with a warning. Load handles bad
 * syntax itself, while a caller that dislikes parsed content calls Reject.
 */
#include "platform/storage/JsonStateFile.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

TEST(JsonStateFileTest, SavesAndLoadsAndTreatsMissingAsFresh) {
  const testing::TempDirectory dir;
  JsonStateFile file(dir.Path() / "state.json", "achievements");
  EXPECT_EQ(file.Load(), std::nullopt);
  ASSERT_TRUE(file.Save({{"unlocked", {"a", "b"}}}).ok());
  // A second object does the reading, so the value must come from the disk and not from memory.
  EXPECT_EQ(JsonStateFile(dir.Path() / "state.json", "achievements").Load(),
            (nlohmann::json{{"unlocked", {"a", "b"}}}));
}

TEST(JsonStateFileTest, UnparsableOrRejectedFilesAreKeptAsideWithAWarning) {
  const testing::TempDirectory dir;
  for (const bool parses : {false, true}) {
    dir.Write("state.json", parses ? R"({"format": 99})" : "{\"unlocked\": [");
    const testing::LogCapture log;
    JsonStateFile file(dir.Path() / "state.json", "notifications");
    const auto loaded = file.Load();
    if (parses) {
      ASSERT_TRUE(loaded.has_value());
      file.Reject("unknown format 99");
    } else {
      EXPECT_EQ(loaded, std::nullopt);
    }
    ASSERT_TRUE(file.KeptAsideCopy().has_value());
    EXPECT_FALSE(dir.Exists("state.json"));
    EXPECT_TRUE(log.Contains(spdlog::level::warn, file.KeptAsideCopy()->string())) << log.Dump();
    EXPECT_TRUE(log.Contains(spdlog::level::warn, parses ? "unknown format 99" : "not valid JSON"))
        << log.Dump();
    // With the bad file moved away, the same object can save again. The next pass then overwrites
    // that file.
    EXPECT_TRUE(file.Save(nlohmann::json::object()).ok());
  }
}

TEST(JsonStateFileTest, ADeeplyNestedFileIsKeptAsideUnparsed) {
  const testing::TempDirectory dir;
  dir.Write("state.json",
            R"({"notifications": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
  const testing::LogCapture log;
  JsonStateFile file(dir.Path() / "state.json", "notifications");
  EXPECT_EQ(file.Load(), std::nullopt);
  ASSERT_TRUE(file.KeptAsideCopy().has_value());
  // The object is level 1 and its 18-byte prefix puts the first '[' at offset 18. Levels 2 to 16
  // take offsets 18 to 32, so the bracket at 33 is the first one too deep.
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "nested deeper than 16 levels at byte 33"))
      << log.Dump();
}

}  // namespace
}  // namespace anvil
