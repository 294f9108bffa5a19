/*
 * Checks that bad forge values are refused with an error that helps to find them. Each case writes
 * a changed copy of forge.json into a temporary folder of its own and searches the error text, so
 * the shipped file is only read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "scenes/values/ForgeValues.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

using Json = nlohmann::json;

// A copy of the shipped forge.json with one value spoiled: the read fails and names the file,
// the entry and what is wrong.
TEST(ForgeValuesTest, ASpoiledValueIsNamedWithItsFileAndEntry) {
  struct Case {
    const char* pointer;
    Json value;
    const char* problem;
  };
  // The first case breaks a rule between two entries; the others spoil the type, range or length
  // of a single one.
  const Case cases[] = {
      {"/choppingBlock/sliderMax", 30, "must be above sliderMin"},
      {"/furnace/touchPoint", "hot", "/furnace/touchPoint"},
      {"/anvil/barMaximum", 0, "/anvil/barMaximum"},
      {"/choppingBlock/failedColor", Json::array({1, 0}), "/choppingBlock/failedColor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    testing::TempDirectory dir;
    std::filesystem::create_directories(dir.Path() / "scene");
    Json document;
    std::ifstream(std::filesystem::path(ANVILHEART_DEFAULT_CONTENT_DIR) / "scene" / "forge.json") >>
        document;
    // With a JSON pointer, operator[] adds an entry that is missing, so the pointer must match the
    // shipped spelling exactly.
    document[Json::json_pointer(c.pointer)] = c.value;
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(dir.Path() / "scene" / "forge.json") << document.dump(1);
    const Result<ForgeValues> read = ForgeValues::Read(dir.Path());
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find("forge.json"), std::string::npos) << read.error();
    EXPECT_NE(read.error().find(c.problem), std::string::npos) << read.error();
  }
}

TEST(ForgeValuesTest, AMissingFileIsAnError) {
  testing::TempDirectory dir;
  const Result<ForgeValues> read = ForgeValues::Read(dir.Path());
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find("forge.json"), std::string::npos) << read.error();
}

}  // namespace
}  // namespace anvil
