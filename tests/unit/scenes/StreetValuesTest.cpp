/*
 * Reads the street's values from a content folder and checks both outcomes: the shipped folder
 * must load, and a spoiled copy must fail with an error that names the file, the entry and the
 * problem. A table of cases drives the failing half. For each case the test loads the shipped
 * JSON, writes walking frames for its characters into a temporary folder, lets the case change the
 * JSON in memory, saves it there and reads that folder back. The shipped content itself is never
 * written to.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "scenes/values/StreetValues.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

using Json = nlohmann::json;

TEST(StreetValuesTest, TheShippedStreetReads) {
  const Result<StreetValues> values = StreetValues::Read(ANVILHEART_DEFAULT_CONTENT_DIR);
  ASSERT_TRUE(values.ok()) << values.error();
  EXPECT_FALSE(values->villagers.empty());
  EXPECT_FALSE(values->royals.empty());
  EXPECT_LT(values->spawnLeft.x, values->streetLeft) << "walkers come in from off the street";
  EXPECT_GT(values->spawnRight.x, values->streetRight);
}

// A copy of the shipped street.json beside walking frames for its characters, spoiled by a test.
struct BrokenStreet {
  const char* name;
  std::function<void(Json&)> spoil;
  // The text expected straight after "scene/street.json: " in the error. Some cases stop at "must
  // be", which leaves the limits in the rest of the message free to change.
  const char* problem;
};

class BrokenStreetValues : public ::testing::TestWithParam<BrokenStreet> {};

TEST_P(BrokenStreetValues, NameTheEntryAndTheProblem) {
  const testing::TempDirectory content;
  Json street;
  std::ifstream(std::filesystem::path(ANVILHEART_DEFAULT_CONTENT_DIR) / "scene" / "street.json") >>
      street;
  // Frames are written for the names as shipped, before the case spoils anything. A character
  // renamed afterwards, such as "ghost", therefore has no frames, while the other cases cannot
  // fail for want of them.
  for (const char* list : {"villagers", "royals"}) {
    for (const Json& walker : street[list]) {
      const std::string character = walker["character"];
      content.Write("art/characters/" + character + "/" + character + "_walk_1.svg", "<svg/>");
    }
  }
  GetParam().spoil(street);
  content.Write("scene/street.json", street.dump(1));
  const Result<StreetValues> values = StreetValues::Read(content.Path());
  ASSERT_FALSE(values.ok());
  EXPECT_NE(values.error().find(std::string("scene/street.json: ") + GetParam().problem),
            std::string::npos)
      << values.error();
}

const BrokenStreet kBrokenStreets[] = {
    {"IntervalsTheWrongWayRound",
     [](Json& s) {
       // Derived from the shipped minimum, so the interval stays reversed when the shipped numbers
       // are retuned.
       s["passersBy"]["maxInterval"] = s["passersBy"]["minInterval"].get<float>() - 1;
     },
     "/passersBy/maxInterval: must not be below minInterval"},
    {"ChanceAboveOne", [](Json& s) { s["royal"]["chance"] = 1.5; }, "/royal/chance: must be"},
    {"NoRoyalLevel", [](Json& s) { s["royal"].erase("level"); }, "/royal/level: missing"},
    {"CharacterWithoutFrames", [](Json& s) { s["villagers"][1]["character"] = "ghost"; },
     "/villagers/1/character: names a character without walking frames"},
    {"CharacterOutsideTheArt", [](Json& s) { s["royals"][0]["character"] = "../royal"; },
     "/royals/0/character: must be a character's folder name"},
    {"NoVillagers", [](Json& s) { s["villagers"] = Json::array(); },
     "/villagers: must list at least one walker"},
    {"TooManyMadeAtStart", [](Json& s) { s["villagers"][0]["count"] = 500; },
     "/villagers/0/count: must be"},
    {"FlatWalker",
     [](Json& s) {
       // The width stays valid, so the height of 0 alone has to cause the refusal.
       s["walker"]["size"] = {136, 0};
     },
     "/walker/size: must be a width and a height above 0"},
    {"StreetTheWrongWayRound", [](Json& s) { s["street"]["right"] = -10; },
     "/street/right: must lie right of the street's left end"},
    {"ExitAtASpawnPoint", [](Json& s) { s["exitRight"]["centre"] = s["spawn"]["right"]; },
     "/exitRight: must lie beyond the spawn points"},
    {"AreaFarAway",
     [](Json& s) {
       s["buyerArea"]["centre"] = {1e9, 0};
     },
     "/buyerArea/centre: must lie within 5000 pixels"},
};

INSTANTIATE_TEST_SUITE_P(Street, BrokenStreetValues, ::testing::ValuesIn(kBrokenStreets),
                         [](const ::testing::TestParamInfo<BrokenStreet>& testInfo) {
                           // GoogleTest builds the test's name from this, so the names in the
                           // table must be unique and hold only letters, digits and underscores.
                           return std::string(testInfo.param.name);
                         });

}  // namespace
}  // namespace anvil
