/*
 * Checks VisitorValues::Read against the shipped content folder and against copies with one entry
 * replaced. Each case loads the shipped JSON, overwrites the entry its pointer names, saves the
 * result in a temporary folder of its own and expects the read to fail with a fitting error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "scenes/values/VisitorValues.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

using Json = nlohmann::json;

TEST(VisitorValuesTest, TheShippedValuesRead) {
  const Result<VisitorValues> read = VisitorValues::Read(ANVILHEART_DEFAULT_CONTENT_DIR);
  ASSERT_TRUE(read.ok()) << read.error();
  // The shipped values cover both lengths a list of visits may have, two and one.
  EXPECT_EQ(read.value().questLevel_Woman.size(), 2u);
  EXPECT_EQ(read.value().questLevel_Goblin.size(), 1u);
}

// A copy of the shipped visitors.json with one value spoiled: the read fails and names the
// file, the entry and what is wrong.
TEST(VisitorValuesTest, ASpoiledValueIsNamedWithItsFileAndEntry) {
  struct Case {
    const char* pointer;
    Json value;
    // Part of the expected error. Where it is just the entry's path, the wording of the complaint
    // is left open.
    const char* problem;
  };
  const Case cases[] = {
      {"/questLevel_Woman", Json::array({18, 10}), "the second visit must come at a higher level"},
      {"/questLevel_Dwarf", Json::array({1, 2, 3}), "one or two visits, not 3"},
      {"/questLevel_Goblin", Json::array(), "one or two visits, not 0"},
      {"/questLevel_Sorcerer", Json::array({0}), "/questLevel_Sorcerer/0"},
      {"/questLevel_Goblin", "three", "/questLevel_Goblin"},
      {"/randomIntervalMinute", 0, "/randomIntervalMinute"},
      {"/timerMaxColor", Json::array({1, 0}), "/timerMaxColor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    testing::TempDirectory dir;
    // An output stream creates a file but not its folder, so the folder has to exist before the
    // copy is written.
    std::filesystem::create_directories(dir.Path() / "scene");
    Json document;
    std::ifstream(std::filesystem::path(ANVILHEART_DEFAULT_CONTENT_DIR) / "scene" /
                  "visitors.json") >>
        document;
    document[Json::json_pointer(c.pointer)] = c.value;
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is read.
    std::ofstream(dir.Path() / "scene" / "visitors.json") << document.dump(1);
    const Result<VisitorValues> read = VisitorValues::Read(dir.Path());
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find("visitors.json"), std::string::npos) << read.error();
    EXPECT_NE(read.error().find(c.problem), std::string::npos) << read.error();
  }
}

}  // namespace
}  // namespace anvil
