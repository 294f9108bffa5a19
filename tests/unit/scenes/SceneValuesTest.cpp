/*
 * Checks that the scene values and station props load from the shipped content, and that spoiled
 * content is refused with errors a modder can act on. SceneContentCopy puts the shipped files into
 * a temporary folder, a test edits or removes some of them, and the loader runs on that folder.
 * Most refusals are rows of one table, each run as a test of its own. Two further tests break
 * several entries at once and expect every problem in a single error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scenes/SceneValues.h"
#include "scenes/StationProps.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

using Json = nlohmann::json;

// A modder's copy of the shipped scene values and art manifest, changed by a test.
class SceneContentCopy {
 public:
  // Copies each file the tests here load, so a copy left alone has the shipped values. A new scene
  // file that SceneValues::Load needs must be added to this list, or each copy fails for the
  // missing file as well.
  SceneContentCopy() {
    for (const char* file :
         {"scene/shop.json", "scene/inventory.json", "scene/level.json", "scene/skills.json",
          "scene/orders.json", "scene/shoplist.json", "scene/life.json", "scene/vendor.json",
          "scene/workstation.json", "scene/grinding.json", "scene/enchanting.json",
          "scene/adventure.json", "scene/roulette.json", "art/art.json"}) {
      // The parent folder must exist first, as copy_file does not create it.
      std::filesystem::create_directories((dir_.Path() / file).parent_path());
      std::filesystem::copy_file(std::filesystem::path(ANVILHEART_DEFAULT_CONTENT_DIR) / file,
                                 dir_.Path() / file);
    }
  }

  // Reads the whole file, applies the change and writes it back. Each stream is a temporary that
  // closes with its statement, so the file is no longer open for reading when it is written. The
  // method is const because only files on disk change, which lets the table's functions take a
  // const copy.
  void Edit(const std::string& file, const std::function<void(Json&)>& change) const {
    Json document;
    std::ifstream(dir_.Path() / file) >> document;
    change(document);
    std::ofstream(dir_.Path() / file) << document.dump(1);
  }
  void Remove(const std::string& file) const { std::filesystem::remove(dir_.Path() / file); }
  const std::filesystem::path& Path() const { return dir_.Path(); }

 private:
  // Owns the folder, so Path() must not be used after this object is gone.
  testing::TempDirectory dir_;
};

TEST(SceneValuesTest, TheShippedValuesRead) {
  const Result<SceneValues> values = SceneValues::Load(ANVILHEART_DEFAULT_CONTENT_DIR);
  ASSERT_TRUE(values.ok()) << values.error();
  // Calling front() on an empty vector is undefined, so an empty list has to stop the test here.
  ASSERT_FALSE(values->shop.stations.empty());
  EXPECT_EQ(values->shop.stations.front().name, "Home");
  EXPECT_GE(values->inventory.columns, 1);
  EXPECT_GE(values->inventory.rows, 1);
}

// A spoiled copy: the load fails and its error names the file, the entry and the problem.
struct BrokenValuesCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits only.
  const char* name;
  std::function<void(const SceneContentCopy&)> spoil;
  // Searched for as a part of the error, so a row may give just the beginning of a message where
  // the rest does not matter.
  const char* problem;
};

class BrokenSceneValues : public ::testing::TestWithParam<BrokenValuesCase> {};

// Every row gets a fresh copy of the content, so the changes of one never reach another.
TEST_P(BrokenSceneValues, NameTheFileTheEntryAndTheProblem) {
  const SceneContentCopy content;
  GetParam().spoil(content);
  const Result<SceneValues> values = SceneValues::Load(content.Path());
  // Stops here if the load succeeded, since there is no error to read then.
  ASSERT_FALSE(values.ok());
  EXPECT_NE(values.error().find(GetParam().problem), std::string::npos) << values.error();
}

const BrokenValuesCase kBrokenValues[] = {
    {"NoShopFile", [](const SceneContentCopy& c) { c.Remove("scene/shop.json"); },
     "scene/shop.json: cannot be read"},
    {"StationWithoutArt",
     [](const SceneContentCopy& c) {
       // Indices count from 0 both here and in the error's path, so this is the fourth station.
       c.Edit("scene/shop.json", [](Json& shop) { shop["stations"][3].erase("art"); });
     },
     "scene/shop.json: /stations/3/art: missing"},
    {"NoStation",
     [](const SceneContentCopy& c) {
       c.Edit("scene/shop.json", [](Json& shop) { shop["stations"] = Json::array(); });
     },
     "scene/shop.json: /stations: must list at least one station"},
    {"OneNumberForAButton",
     [](const SceneContentCopy& c) {
       // A braced list becomes a JSON array, so the button gets [950], one number where two are
       // needed.
       c.Edit("scene/shop.json",
              [](Json& shop) { shop["counters"]["rightCustomerButton"] = {950}; });
     },
     "scene/shop.json: /counters/rightCustomerButton: must be two numbers [x, y]"},
    {"NoColumn",
     [](const SceneContentCopy& c) {
       c.Edit("scene/inventory.json", [](Json& grid) { grid["columns"] = 0; });
     },
     "scene/inventory.json: /columns: must be a whole number of at least 1, not 0"},
    {"HalfARow",
     [](const SceneContentCopy& c) {
       // The message ends in "not number" because it names the JSON type, and 2.5 is a number,
       // only not a whole one.
       c.Edit("scene/inventory.json", [](Json& grid) { grid["rows"] = 2.5; });
     },
     "scene/inventory.json: /rows: must be a whole number, not number"},
    {"ExperienceForFiveRarities",
     [](const SceneContentCopy& c) {
       // Takes out the sixth and last entry, which leaves five for six rarities.
       c.Edit("scene/level.json", [](Json& level) { level["riseExpPoints"].erase(5); });
     },
     "scene/level.json: /riseExpPoints: must list 6 numbers, one per rarity"},
    {"NegativeReputationGrant",
     [](const SceneContentCopy& c) {
       // A grant of 0 is allowed, so the value must be below it to be refused.
       c.Edit("scene/level.json", [](Json& level) { level["riseReputationPoints"][2] = -4; });
     },
     "scene/level.json: /riseReputationPoints/2: must be a whole number of at least 0, not -4"},
    {"NoReputationToGain",
     [](const SceneContentCopy& c) {
       c.Edit("scene/level.json", [](Json& level) { level["maxReputation"] = 0; });
     },
     "scene/level.json: /maxReputation: must be a whole number of at least 1, not 0"},
    {"ColourOfThreeParts",
     [](const SceneContentCopy& c) {
       // The fourth part, alpha, has no default and must be written out.
       c.Edit("scene/level.json", [](Json& level) { level["goodColor"] = {0.1, 0.2, 0.3}; });
     },
     "scene/level.json: /goodColor: must be a colour [r, g, b, a], each 0 to 1"},
    {"TooFewFrames",
     [](const SceneContentCopy& c) {
       // Index 10 is the last of 11 pictures, so ten remain.
       c.Edit("scene/level.json", [](Json& level) { level["frames"].erase(10); });
     },
     "scene/level.json: /frames: must list 11 pictures"},
    {"ExpeditionsNeverOpen",
     [](const SceneContentCopy& c) {
       c.Edit("scene/adventure.json",
              [](Json& adventure) { adventure["adventureLimitLevel"] = 0; });
     },
     "scene/adventure.json: /adventureLimitLevel: must be a whole number from 1 to 1000, not 0"},
    {"MercenariesBehindTheSmith",
     [](const SceneContentCopy& c) {
       c.Edit("scene/adventure.json",
              [](Json& adventure) { adventure["howManyByLevelPlus"] = -1; });
     },
     "scene/adventure.json: /howManyByLevelPlus: must be a whole number from 0 to 100, not -1"},
    {"FourDifficulties",
     [](const SceneContentCopy& c) {
       // Five difficulties, so without index 4 the list is one short.
       c.Edit("scene/adventure.json", [](Json& adventure) { adventure["travelTime"].erase(4); });
     },
     "scene/adventure.json: /travelTime: must list 5 numbers, one per difficulty"},
    {"ATravelOfNoTime",
     [](const SceneContentCopy& c) {
       c.Edit("scene/adventure.json", [](Json& adventure) { adventure["travelTime"][2] = 0; });
     },
     "scene/adventure.json: /travelTime/2: must be a whole number from 1 to 10080, not 0"},
    {"RunesThatSaveNothing",
     [](const SceneContentCopy& c) {
       c.Edit("scene/adventure.json", [](Json& adventure) { adventure["rune_MinuteByRune"] = 0; });
     },
     "scene/adventure.json: /rune_MinuteByRune: must be a whole number from 1 to 10080, not 0"},
    {"RewardRangeUpsideDown",
     [](const SceneContentCopy& c) {
       // Both ends are set, so the case does not depend on the shipped numbers. Only their order
       // is wrong, and the error stands at the maximum and quotes the minimum.
       c.Edit("scene/adventure.json", [](Json& adventure) {
         adventure["rewardPricePercent_Min"] = 120;
         adventure["rewardPricePercent_Max"] = 80;
       });
     },
     "scene/adventure.json: /rewardPricePercent_Max: must be at least rewardPricePercent_Min "
     "(120), not 80"},
    {"ChanceAboveCertain",
     [](const SceneContentCopy& c) {
       c.Edit("scene/adventure.json", [](Json& adventure) { adventure["rune_DropChance"] = 1.5; });
     },
     "scene/adventure.json: /rune_DropChance: must be"},
    {"NoPointsEver",
     [](const SceneContentCopy& c) {
       c.Edit("scene/skills.json", [](Json& skills) { skills["skillpointLevel"] = 0; });
     },
     "scene/skills.json: /skillpointLevel: must be a whole number of at least 1, not 0"},
    {"NineSkills",
     [](const SceneContentCopy& c) {
       // Removes the last of ten limits. The list is read by position, one per skill, so its
       // length matters.
       c.Edit("scene/skills.json", [](Json& skills) { skills["limitSkillPoint"].erase(9); });
     },
     "scene/skills.json: /limitSkillPoint: must list 10 numbers, one per skill"},
    {"WoodcuttingBeyondItsSwing",
     [](const SceneContentCopy& c) {
       // The limits have bounds that depend on the skill: 51 is one too many for skill 0.
       c.Edit("scene/skills.json", [](Json& skills) { skills["limitSkillPoint"][0] = 51; });
     },
     "scene/skills.json: /limitSkillPoint/0: must be a whole number from 1 to 50, not 51"},
    {"GradeRollBeyondItsRange",
     [](const SceneContentCopy& c) {
       // For skill 8 the upper bound is 14, so 15 fails here although skill 0 could have it.
       c.Edit("scene/skills.json", [](Json& skills) { skills["limitSkillPoint"][8] = 15; });
     },
     "scene/skills.json: /limitSkillPoint/8: must be a whole number from 1 to 14, not 15"},
    {"PriceListWithoutAList",
     [](const SceneContentCopy& c) {
       c.Edit("scene/shoplist.json", [](Json& list) { list["list"] = ""; });
     },
     "scene/shoplist.json: /list:"},
    {"PriceListIconTallerThanItsRow",
     [](const SceneContentCopy& c) {
       // An icon of 48 does not fit a row of 40. Both are set here, so the shipped sizes do not
       // matter.
       c.Edit("scene/shoplist.json", [](Json& list) {
         list["rowHeight"] = 40;
         list["iconSize"] = 48;
       });
     },
     "scene/shoplist.json: /iconSize:"},
    {"AnAmountChooserOfOne",
     [](const SceneContentCopy& c) {
       // Skill 3 has a lower bound of 2, where the skills above accept 1.
       c.Edit("scene/skills.json", [](Json& skills) { skills["limitSkillPoint"][3] = 1; });
     },
     "scene/skills.json: /limitSkillPoint/3: must be a whole number of at least 2, not 1"},
    {"NoPatience",
     [](const SceneContentCopy& c) {
       c.Edit("scene/orders.json", [](Json& orders) { orders["timerVlaue"] = 0; });
     },
     "scene/orders.json: /timerVlaue: must be a whole number from 1 to 3600, not 0"},
    {"BuyersSoonerAtTheLatestThanAtTheEarliest",
     [](const SceneContentCopy& c) {
       // Only the maximum is changed, so this row relies on a shipped customerMinInterval above 5.
       c.Edit("scene/orders.json", [](Json& orders) { orders["customerMaxInterval"] = 5.0; });
     },
     "scene/orders.json: /customerMaxInterval: must not be less than customerMinInterval"},
    {"RoyalBuyersWithNothingToGive",
     [](const SceneContentCopy& c) {
       c.Edit("scene/orders.json", [](Json& orders) { orders["bonusItemIds"] = Json::array(); });
     },
     "scene/orders.json: /bonusItemIds: must list at least one catalogue identifier"},
    {"AMotionOfNoKnownKind",
     [](const SceneContentCopy& c) {
       // The kind is one of a fixed set of words, and the error lists all six.
       c.Edit("scene/life.json", [](Json& life) { life["pieces"][2]["kind"] = "spin"; });
     },
     "scene/life.json: /pieces/2/kind: must be flicker, sway, bob, drift, fly or fall"},
    {"APieceOfNoKnownSeason",
     [](const SceneContentCopy& c) {
       c.Edit("scene/life.json", [](Json& life) { life["pieces"][1]["season"] = "autumn"; });
     },
     "scene/life.json: /pieces/1/season: must be spring or winter"},
    {"APieceOfNoSize",
     [](const SceneContentCopy& c) {
       // The width of 60 is fine; one side of 0 is enough to refuse the size.
       c.Edit("scene/life.json", [](Json& life) { life["pieces"][0]["size"] = {60, 0}; });
     },
     "scene/life.json: /pieces/0/size: must be wider and taller than nothing"},
    {"WorkstationAtNoStation",
     [](const SceneContentCopy& c) {
       // A check across two files: the name is looked up among the stations of shop.json, but the
       // error stands under workstation.json, where the wrong entry is.
       c.Edit("scene/workstation.json", [](Json& values) { values["station"] = "Cellar"; });
     },
     "scene/workstation.json: /station: \"Cellar\" is no station of scene/shop.json"},
    {"MakingBackwards",
     [](const SceneContentCopy& c) {
       c.Edit("scene/workstation.json", [](Json& values) { values["making"]["loadingTime"] = -1; });
     },
     "scene/workstation.json: /making/loadingTime: must be"},
    {"ARecipeListWithoutSlots",
     [](const SceneContentCopy& c) {
       c.Edit("scene/workstation.json", [](Json& values) { values["listSlots"] = 0; });
     },
     "scene/workstation.json: /listSlots: must be a whole number from 1 to 60, not 0"},
    {"GrindingWindowsOutOfOrder",
     [](const SceneContentCopy& c) {
       // Each bound must lie above the one before it. This row relies on the shipped bounds, among
       // which 0.5 is out of order for goodMax.
       c.Edit("scene/grinding.json", [](Json& wheel) { wheel["windows"]["goodMax"] = 0.5; });
     },
     "scene/grinding.json: /windows: the bounds must rise from notBadMin"},
    {"AnInstantSweep",
     [](const SceneContentCopy& c) {
       // The lower bound is 0.5, so 0 is refused as well as a negative time.
       c.Edit("scene/grinding.json", [](Json& wheel) { wheel["sliderMoveTime"] = 0; });
     },
     "scene/grinding.json: /sliderMoveTime: must be a number from 0.5 to 10, not 0"},
    {"ChancesForTwelveLevels",
     [](const SceneContentCopy& c) {
       // Index 12 is the last of 13, so one level is left without a chance.
       c.Edit("scene/enchanting.json", [](Json& table) { table["chanceProbability"].erase(12); });
     },
     "scene/enchanting.json: /chanceProbability: must list 13 numbers, one per enchantment level"},
    {"AChanceAboveCertain",
     [](const SceneContentCopy& c) {
       // A chance in this table is a whole number up to 100, while rune_DropChance above is
       // refused at 1.5.
       c.Edit("scene/enchanting.json", [](Json& table) { table["chanceProbability"][0] = 120; });
     },
     "scene/enchanting.json: /chanceProbability/0: must be a whole number from 0 to 100, not 120"},
    {"AFreeAttempt",
     [](const SceneContentCopy& c) {
       c.Edit("scene/enchanting.json", [](Json& table) { table["scrollPrice"][4] = 0; });
     },
     "scene/enchanting.json: /scrollPrice/4: must be a whole number from 1 to 9999, not 0"},
};

// Makes one test of each row, so a failure names its case and the other rows still run.
INSTANTIATE_TEST_SUITE_P(Files, BrokenSceneValues, ::testing::ValuesIn(kBrokenValues),
                         [](const ::testing::TestParamInfo<BrokenValuesCase>& testInfo) {
                           return std::string(testInfo.param.name);
                         });

TEST(SceneValuesTest, ProblemsOfEveryFileAreReportedTogether) {
  // Three entries in two files are broken at once, so a loader that stopped at its first problem
  // would fail this test.
  const SceneContentCopy content;
  content.Edit("scene/shop.json", [](Json& shop) {
    shop["gameManager"]["adsInterval"] = "often";
    shop["stations"][0]["name"] = 7;
  });
  content.Edit("scene/inventory.json", [](Json& grid) { grid.erase("slotGap"); });
  const Result<SceneValues> values = SceneValues::Load(content.Path());
  ASSERT_FALSE(values.ok());
  // Each problem is searched for separately, so their order in the error does not matter.
  for (const char* problem :
       {"scene/shop.json: /gameManager/adsInterval: must be a whole number, not string",
        "scene/shop.json: /stations/0/name: must be a string, not number",
        "scene/inventory.json: /slotGap: missing"}) {
    EXPECT_NE(values.error().find(problem), std::string::npos) << problem << "\n" << values.error();
  }
}

TEST(StationPropsTest, TheShippedPropsReadForEveryStation) {
  const Result<StationProps> props = StationProps::Load(ANVILHEART_DEFAULT_CONTENT_DIR);
  ASSERT_TRUE(props.ok()) << props.error();
  const Result<SceneValues> values = SceneValues::Load(ANVILHEART_DEFAULT_CONTENT_DIR);
  ASSERT_TRUE(values.ok()) << values.error();
  // The props come from the art manifest and the stations from shop.json, so a station added to
  // only one of them shows up here as a difference in size.
  EXPECT_EQ(props->byStation.size(), values->shop.stations.size());
}

TEST(StationPropsTest, EveryProblemOfThePropsIsReported) {
  const SceneContentCopy content;
  // Breaks five entries in different ways: an unknown prop name, two wrong types, a size with one
  // number and a place of -40.
  content.Edit("art/art.json", [](Json& art) {
    art["stations"][1]["props"][0]["prop"] = "no such prop";
    art["stations"][2]["props"][0]["x"] = "left";
    // Changes whichever prop comes first, so its name is not known here and the expected text
    // begins only at "/size".
    art["props"].begin().value()["size"] = {128};
    art["stations"][3]["pieces"][0]["width"] = "wide";
    art["stations"][5]["pieces"][0]["x"] = -40;
  });
  const Result<StationProps> props = StationProps::Load(content.Path());
  ASSERT_FALSE(props.ok());
  for (const char* problem :
       {"art/art.json: /stations/1/props/0/prop: names the prop \"no such prop\", which has no "
        "picture in /props",
        "art/art.json: /stations/2/props/0/x: must be a number, not string",
        "/size: must be two numbers [x, y], not [128]",
        "art/art.json: /stations/3/pieces/0/width: must be a number, not string",
        "art/art.json: /stations/5/pieces/0/x: must be"}) {
    EXPECT_NE(props.error().find(problem), std::string::npos) << problem << "\n" << props.error();
  }
}

}  // namespace
}  // namespace anvil
