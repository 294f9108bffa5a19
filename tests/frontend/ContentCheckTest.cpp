/*
 * Runs the content check on a private copy of the shipped content, whole or with faults put in.
 * Edit changes values through parsed JSON, Replace changes raw text and so can also break the
 * syntax, and Check then runs and captures both streams. A sound copy returns 0 and any problem 1;
 * problems are looked for in err, counts and summaries in out. Since the faults are made in the
 * shipped files, renaming a key or file there can break these tests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/ContentCheck.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

// The content check on a modder's copy of the shipped content with one fault put in.
class ContentCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without an overwrite option the copy fails on files that are already there, so the target
    // must be gone before SetUp is called again.
    std::filesystem::copy(ANVILHEART_DEFAULT_CONTENT_DIR, copy(),
                          std::filesystem::copy_options::recursive);
  }

  std::filesystem::path copy() const { return dir.Path() / "content"; }

  // Replaces the first `from` in a file's text with `to`.
  void Replace(const std::string& file, const std::string& from, const std::string& to) const {
    std::ifstream in(copy() / file);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto at = text.find(from);
    // A fatal check in a helper leaves only the helper: the file stays as it was and the test goes
    // on, so the later checks fail as well.
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    // The temporary stream closes at the end of the statement, so the new text is on disk before
    // the check reads it.
    std::ofstream(copy() / file) << text;
  }

  // Parses, changes and writes the file anew. The result is always valid JSON, so this suits wrong
  // or absent values, not broken syntax. Keys come out sorted and the layout changes, so a text
  // pattern for Replace may no longer match afterwards.
  void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) const {
    nlohmann::json document;
    std::ifstream(copy() / file) >> document;
    change(document);
    std::ofstream(copy() / file) << document.dump(1);
  }

  int Check() {
    // Emptied before each run, so a test that checks twice sees the output of the last run alone.
    out.str({});
    err.str({});
    return ContentCheck::Run(copy(), out, err);
  }

  testing::TempDirectory dir;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(ContentCheckTest, ListsEveryListAndEveryLanguageWithItsCount) {
  ASSERT_EQ(Check(), 0) << err.str();
  for (const char* line : {"catalogue/weapons.json: list", "lang/ko: ", "lang/en: ", "lang/fr: ",
                           "lang/de: ", "lang/es: ", "lang/ru: ", "lang/ja: "}) {
    EXPECT_NE(out.str().find(line), std::string::npos) << line << " missing from:\n" << out.str();
  }
}

TEST_F(ContentCheckTest, AKeyWithoutATextInOneLanguageIsAProblem) {
  // The key stays in the other languages, and it is by comparison with them that French lacks it.
  Edit("lang/fr/ui.json", [](nlohmann::json& texts) { texts.erase("Noti_5"); });
  EXPECT_EQ(Check(), 1);
  EXPECT_NE(err.str().find("lang/fr: no text for the key \"Noti_5\""), std::string::npos)
      << err.str();
}

TEST_F(ContentCheckTest, AnItemWhoseNameHasNoTextIsAProblemInEveryLanguage) {
  // Item names serve as text keys, so one new name in the catalogue leaves a gap in each language;
  // three of them are looked at.
  Edit("catalogue/weapons.json",
       [](nlohmann::json& list) { list["items"][0]["itemName"] = "sword of nowhere"; });
  EXPECT_EQ(Check(), 1);
  for (const char* code : {"ko", "en", "ja"}) {
    EXPECT_NE(
        err.str().find(std::string("lang/") + code + ": no text for the key \"sword of nowhere\""),
        std::string::npos)
        << err.str();
  }
}

TEST_F(ContentCheckTest, EveryProblemOfTheSoundManifestIsListedWithItsEntry) {
  // Two faults in one file: the check must go on after the first, and the total of 2 shows that
  // neither caused a further problem.
  Edit("sounds/sounds.json", [](nlohmann::json& manifest) {
    manifest["groups"]["Axe_Failed"]["volume"] = 3;
    manifest["groups"]["Axe_Success"]["loop"] = "no";
  });
  EXPECT_EQ(Check(), 1);
  for (const char* problem :
       {"sounds.json: /groups/Axe_Failed/volume: must be a number from 0 to 1, not 3",
        "sounds.json: /groups/Axe_Success/loop: must be true or false, not string"}) {
    EXPECT_NE(err.str().find(problem), std::string::npos) << problem << "\n" << err.str();
  }
  EXPECT_NE(out.str().find("2 problem(s) found"), std::string::npos) << out.str();
}

TEST_F(ContentCheckTest, ASoundFileThatIsNotThereIsAProblemOfItsEntry) {
  // The manifest itself stays intact. The problem is reported at files/0, the first file the entry
  // names, counting from 0.
  std::filesystem::remove(copy() / "sounds" / "axe_failed.wav");
  EXPECT_EQ(Check(), 1);
  EXPECT_NE(err.str().find("sounds.json: /groups/Axe_Failed/files/0: names the missing file"),
            std::string::npos)
      << err.str();
  EXPECT_NE(out.str().find("1 missing files"), std::string::npos) << out.str();
}

TEST_F(ContentCheckTest, EveryProblemOfTheSceneValuesAndStationPropsIsListed) {
  // The untouched copy must pass and print the scene summary first; otherwise its absence at the
  // end would prove nothing.
  ASSERT_EQ(Check(), 0) << err.str();
  EXPECT_NE(out.str().find("scene: 8 stations, "), std::string::npos) << out.str();

  // Four faults over three files, all expected from a single run. Paths count from 0, so
  // stations[2] is reported as /stations/2.
  Edit("scene/shop.json", [](nlohmann::json& values) {
    values["gameManager"]["cameraMovingTime"] = "slow";
    values["stations"][2].erase("art");
  });
  Edit("scene/inventory.json", [](nlohmann::json& values) { values.erase("rows"); });
  Edit("art/art.json", [](nlohmann::json& art) { art["stations"][1]["props"][0]["x"] = "left"; });
  EXPECT_EQ(Check(), 1);
  for (const char* problem :
       {"shop.json: /gameManager/cameraMovingTime", "shop.json: /stations/2/art",
        "inventory.json: /rows", "art.json: /stations/1/props/0/x"}) {
    EXPECT_NE(err.str().find(problem), std::string::npos) << problem << "\n" << err.str();
  }
  EXPECT_EQ(out.str().find("scene: "), std::string::npos) << "no summary for broken scene files";
}

// One fault put into one file's text, and the problem the check must name for it.
struct DamagedText {
  const char* name;
  const char* file;
  // Has to match the shipped text exactly, line breaks included, and its first occurrence is the
  // one replaced.
  std::string from;
  std::string to;
  const char* problem;
};

TEST_F(ContentCheckTest, EveryDamagedFileIsNamedWithItsProblemAndNothingAborts) {
  // A hundred arrays inside each other, put into the file's outer object, go well past the limit
  // of 64 levels.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  // 1e999 is too large for a double, so the parser itself rejects it, while 1e300 parses and fails
  // later as no whole number. The expeditions case changes two values at once because the fault
  // lies in their combination. Rows of the price sheet count from 1, unlike the JSON paths: the
  // second material repeats the id of row 1.
  const std::vector<DamagedText> cases = {
      {"number overflow in a list", "catalogue/quests.json", "\"ID\": 2000", "\"ID\": 1e999",
       "quests.json: not valid JSON at line 5"},
      {"number overflow in a language", "lang/de/ui.json", "\"Noti_1\": \"Nicht genug Material.\"",
       "\"Noti_1\": 1e999", "ui.json: not valid JSON"},
      {"number overflow in the scene values", "scene/shop.json", "\"adsInterval\": 20",
       "\"adsInterval\": -1e999", "shop.json: not valid JSON"},
      {"deep nesting", "scene/inventory.json", "{", "{\"deep\": " + deep + ",",
       "inventory.json: nested deeper than 64 levels"},
      {"negative camera time", "scene/shop.json", "\"cameraMovingTime\": 0.6",
       "\"cameraMovingTime\": -0.5",
       "shop.json: /gameManager/cameraMovingTime: must be a number from 0 to 3600, not -0.5"},
      {"ads interval past any whole number", "scene/shop.json", "\"adsInterval\": 20",
       "\"adsInterval\": 1e300", "shop.json: /gameManager/adsInterval: must be a whole number"},
      {"ads interval of zero", "scene/shop.json", "\"adsInterval\": 20", "\"adsInterval\": 0",
       "shop.json: /gameManager/adsInterval: must be a whole number from 1 to 10000, not 0"},
      {"expeditions opening with nobody to hire", "scene/adventure.json",
       "\"adventureLimitLevel\": 5,\n  \"howManyByLevelPlus\": 1",
       "\"adventureLimitLevel\": 1,\n  \"howManyByLevelPlus\": 0",
       "adventure.json: /adventureLimitLevel: expeditions open at level 1 with nobody to hire"},
      {"price sheet repeats an id", "Item_Materials.xml", "<Material id=\"2\"",
       "<Material id=\"1\"",
       "Item_Materials.xml: Materials/Material[2]@id: repeats the id 1 of row 1"},
      {"price sheet row with a word for a price", "Item_Materials.xml", "buy_cost_bronze=\"30\"",
       "buy_cost_bronze=\"thirty\"", "Item_Materials.xml: Materials/Material[2]@buy_cost_bronze"},
      {"price sheet that is no XML", "Item_Materials.xml", "<Materials>", "<Materials",
       "Item_Materials.xml: not valid XML"},
      {"price sheet without its root", "Item_Materials.xml", "<Materials>", "<Prices>",
       "Item_Materials.xml: "},
  };
  for (const DamagedText& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh copy, so faults do not add up; the old one goes first because
    // SetUp cannot copy over it.
    std::filesystem::remove_all(copy());
    SetUp();
    Replace(c.file, c.from, c.to);
    EXPECT_EQ(Check(), 1) << out.str();
    EXPECT_NE(err.str().find(c.problem), std::string::npos) << c.problem << "\n" << err.str();
  }
}

TEST_F(ContentCheckTest, ASoundPriceSheetIsCountedByItsRows) {
  ASSERT_EQ(Check(), 0) << err.str();
  EXPECT_NE(out.str().find("Item_Materials.xml: "), std::string::npos) << out.str();
  EXPECT_NE(out.str().find(" rows"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace anvil
