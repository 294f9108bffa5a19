/*
 * Checks that broken catalogue content is reported with its file, entry and reason. Each test
 * takes a scratch copy of the shipped lists, spoils something in memory, writes the copy out, and
 * runs the loader and validator on that directory. The table of bad cases covers one mistake each;
 * the tests after it cover several mistakes at once, a missing file, icons, and a manager that
 * must survive a failed load. Expected texts quote shipped entries, so reordering or renaming
 * those entries breaks the tests.
 */
#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "items/catalogue/CatalogueLayout.h"
#include "items/catalogue/CatalogueLoader.h"
#include "items/catalogue/CatalogueValidator.h"
#include "tests/unit/items/catalogue/ShippedCatalogue.h"

namespace anvil {
namespace {

using Json = nlohmann::json;

// A modder's copy of the shipped catalogue in a scratch directory, changed by a test before
// it is written out.
class ContentCopy {
 public:
  ContentCopy() {
    // The process ID separates test programs running at the same time, and the counter separates
    // copies within one program, so no two of them share a directory.
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("anvilheart_catalogue_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir_ / CatalogueLayout::kFolder);
    // Reads all lists named in the layout, because the validator checks across files; a recipe in
    // one list names materials in another.
    for (const auto& list : CatalogueLayout::kLists) {
      std::ifstream in(testing::ShippedContentDir() / CatalogueLayout::kFolder / list.fileName);
      documents_[std::string(list.fileName)] = Json::parse(in);
    }
  }
  ~ContentCopy() { std::filesystem::remove_all(dir_); }
  // The destructor deletes the directory, so a copied object would remove it while the other one
  // still uses it.
  ContentCopy(const ContentCopy&) = delete;
  ContentCopy& operator=(const ContentCopy&) = delete;

  // Uses at, so a mistyped file name throws instead of adding a new empty document. Edits stay in
  // memory until Write is called.
  Json& Document(const std::string& file) { return documents_.at(file); }
  Json& Item(const std::string& file, std::size_t index) {
    return documents_.at(file)["items"][index];
  }
  // Stores text that takes the place of the parsed document when writing. It is needed for content
  // that is not valid JSON, which a Json value cannot hold.
  void ReplaceText(const std::string& file, std::string text) { rawTexts_[file] = std::move(text); }

  // Writes all the lists again on each call, which also brings back a list file that a test has
  // deleted. Other files in the directory, such as icons, are left alone.
  const std::filesystem::path& Write() {
    for (const auto& [file, document] : documents_) {
      std::ofstream out(dir_ / CatalogueLayout::kFolder / file);
      out << (rawTexts_.contains(file) ? rawTexts_[file] : document.dump(1));
    }
    return dir_;
  }

  // Joins the problems found while reading with those found by validating, and validates even if
  // reading had failures, so both kinds show up together. Icon checks are off by default because
  // the copy holds no icon files.
  std::vector<CatalogueProblem> Problems(bool checkIcons = false) {
    const auto read = CatalogueLoader::ReadLists(Write());
    auto problems = read.problems;
    const auto more = CatalogueValidator(dir_, checkIcons).Validate(read.lists);
    problems.insert(problems.end(), more.begin(), more.end());
    return problems;
  }

 private:
  std::filesystem::path dir_;
  std::map<std::string, Json> documents_;
  std::map<std::string, std::string> rawTexts_;
};

// File and entry must match exactly, while the message needs to contain just the given part, so
// wording around it may change.
bool Has(const std::vector<CatalogueProblem>& problems, const std::string& file,
         const std::string& entry, const std::string& message) {
  return std::any_of(problems.begin(), problems.end(), [&](const CatalogueProblem& p) {
    return p.file == file && p.entry == entry && p.message.find(message) != std::string::npos;
  });
}

std::string Listed(const std::vector<CatalogueProblem>& problems) {
  std::string text;
  for (const auto& p : problems) text += "  " + p.ToString() + "\n";
  return text;
}

// One mistake and the report it must cause. The file and entry say where the problem is reported,
// which need not be where spoil made the change.
struct BadContentCase {
  const char* name;
  std::function<void(ContentCopy&)> spoil;
  const char* file;
  const char* entry;
  const char* message;
};

// GoogleTest finds this function by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const BadContentCase& c, std::ostream* os) { *os << c.name; }

class BadContent : public ::testing::TestWithParam<BadContentCase> {};

// Asks for the expected problem but allows others beside it, since one mistake can have further
// effects. On failure the whole list is printed.
TEST_P(BadContent, NamesTheFileTheEntryAndTheProblem) {
  const auto& c = GetParam();
  ContentCopy content;
  c.spoil(content);
  const auto problems = content.Problems();
  EXPECT_TRUE(Has(problems, c.file, c.entry, c.message))
      << "expected " << c.file << ": " << c.entry << ": ..." << c.message << "\nfound:\n"
      << Listed(problems);
}

// Entry labels hold the index from 0, the ID and the name as they stand after the change. In the
// duplicate case the armor entry is the one edited, but the report falls on copper ore, because
// the armor list comes first and has already used ID 18.
const BadContentCase kBadContent[] = {
    {"MissingRequiredField", [](ContentCopy& c) { c.Item("weapons.json", 0).erase("sort"); },
     "weapons.json", "entry 0 (ID 101, \"copper shortsword\")", "missing required field \"sort\""},
    {"WrongType", [](ContentCopy& c) { c.Item("materials.json", 0)["buyValue"] = "12"; },
     "materials.json", "entry 0 (ID 1, \"rawhide\")",
     "field \"buyValue\" must be a whole number, not string"},
    {"DuplicateIdAcrossLists", [](ContentCopy& c) { c.Item("armor.json", 0)["ID"] = 18; },
     "materials.json", "entry 17 (ID 18, \"copper ore\")",
     "duplicate ID 18, already used by armor.json entry 0 (ID 18, \"rawhide jerkin\")"},
    {"UnknownRecipeMaterial",
     [](ContentCopy& c) {
       // Two swapped letters are enough, as recipe lines refer to materials by their exact name.
       c.Item("weapons.json", 0)["itemStats"]["material_1_name"] = "copper ignot";
     },
     "weapons.json", "entry 0 (ID 101, \"copper shortsword\")",
     "recipe line 1 names unknown material \"copper ignot\""},
    {"MissingNamedIdentifier",
     [](ContentCopy& c) {
       // Removes the entry by ID, so the case does not depend on its position. With the entry gone
       // there is no index to report, and the label is just "ID 20".
       auto& items = c.Document("materials.json")["items"];
       items.erase(
           std::remove_if(items.begin(), items.end(), [](const Json& e) { return e["ID"] == 20; }),
           items.end());
     },
     "materials.json", "ID 20", "missing; the furnace melts it"},
    {"UnknownEnumValue", [](ContentCopy& c) { c.Item("armor.json", 3)["Quality"] = "Mythic"; },
     "armor.json", "entry 3 (ID 220, \"iron mail shirt\")",
     "field \"Quality\" has unknown value \"Mythic\""},
    {"UnknownField",
     [](ContentCopy& c) { c.Item("mercenaries.json", 0)["mercenaryclass"] = "Knight"; },
     "mercenaries.json", "entry 0 (ID 1001, \"Aldric\")", "unknown field \"mercenaryclass\""},
    {"NotJson", [](ContentCopy& c) { c.ReplaceText("quests.json", "{ \"name\": \"Quests\", "); },
     "quests.json", "", "not valid JSON at line 1"},
    {"DropThatNeverDrops",
     [](ContentCopy& c) {
       // A material that exists but has a dropRate of 0, which is a different mistake from naming
       // an unknown one.
       c.Item("monsters.json", 0)["itemStats"]["material_2_name"] = "black powder";
     },
     "monsters.json", "entry 0 (ID 1, \"green slime\")",
     "drop line 2 names \"black powder\", whose dropRate is 0"},
    {"PieceTheWorkstationCannotMake",
     [](ContentCopy& c) { c.Item("armor.json", 0)["EquipType"] = "Armor_Head"; }, "armor.json",
     "entry 0 (ID 217, \"rawhide jerkin\")", "EquipType Armor_Head is not made at the workstation"},
    {"MissingEnchantScroll",
     [](ContentCopy& c) { c.Item("materials.json", 110)["itemName"] = "scroll"; }, "materials.json",
     "\"enchant scroll\"", "missing; enchanting spends it"},
    {"QuestMissing", [](ContentCopy& c) { c.Document("quests.json")["items"].erase(27); },
     "quests.json", "", "holds 27 entries; the quest window has exactly 28"},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, BadContent, ::testing::ValuesIn(kBadContent),
                         [](const ::testing::TestParamInfo<BadContentCase>& param) {
                           // The case name becomes part of the test name, so it must be unique and
                           // made of letters and digits, without spaces.
                           return std::string(param.param.name);
                         });

// Three mistakes in two files must all appear in one run. The first entry has lost its name, so
// its label shrinks to "entry 0 (ID 101)".
TEST(CatalogueValidation, CollectsEveryProblemNotJustTheFirst) {
  ContentCopy content;
  content.Item("weapons.json", 0).erase("itemName");
  // JSON has a single number type, so 2.5 is refused with the odd-sounding "must be a whole
  // number, not number".
  content.Item("weapons.json", 1)["smithLevel"] = 2.5;
  content.Item("monsters.json", 2)["itemStats"]["material_5_name"] = "moon cheese";
  const auto problems = content.Problems();
  EXPECT_TRUE(
      Has(problems, "weapons.json", "entry 0 (ID 101)", "missing required field \"itemName\""));
  EXPECT_TRUE(Has(problems, "weapons.json", "entry 1 (ID 102, \"copper arming sword\")",
                  "field \"smithLevel\" must be a whole number, not number"));
  EXPECT_TRUE(Has(problems, "monsters.json", "entry 2 (ID 3, \"wild boar\")",
                  "drop line 5 names unknown material \"moon cheese\""));
}

TEST(CatalogueValidation, BadContentLeavesTheManagerAsItWas) {
  ContentCopy content;
  content.Item("materials.json", 5)["dropRate"] = 1.5;
  MA_ItemListsManager manager;
  // The list put in beforehand is the evidence: after the failed load it must still be there,
  // alone and under its old name.
  manager.itemLists.push_back({"Earlier", {}});
  const auto problems = CatalogueLoader::LoadInto(manager, content.Write(), /*checkIcons=*/false);
  EXPECT_TRUE(Has(problems, "materials.json", "entry 5 (ID 6, \"manticore hide\")",
                  "dropRate must lie in 0..1"));
  ASSERT_EQ(manager.itemLists.size(), 1U);
  EXPECT_EQ(manager.itemLists[0].name, "Earlier");
}

TEST(CatalogueValidation, MissingListFileIsAProblemOfThatFile) {
  ContentCopy content;
  const auto& dir = content.Write();
  // Deleted after Write and then read directly through ReadLists, because Problems would write the
  // file again.
  std::filesystem::remove(dir / CatalogueLayout::kFolder / "mercenaries.json");
  const auto read = CatalogueLoader::ReadLists(dir);
  // The missing file still leaves an empty list in its place, so the index constants keep pointing
  // to the right lists.
  ASSERT_EQ(read.lists.size(), 6U);
  EXPECT_TRUE(read.lists[MA_ItemListsManager::kMercenaryList].itemList.empty());
  EXPECT_TRUE(Has(read.problems, "mercenaries.json", "", "cannot be read"));
}

TEST(CatalogueValidation, IconsMustExistInsideTheContentDirectory) {
  ContentCopy content;
  // An absolute path and one that climbs out with ".." are the two ways to leave the content
  // directory; both are refused for their form, whether or not such a file exists.
  content.Item("materials.json", 1)["icon"] = "/usr/share/leather.svg";
  content.Item("materials.json", 2)["icon"] = "../outside.svg";
  const auto& dir = content.Write();
  std::filesystem::create_directories(dir / "icons" / "items");
  // Creates the icon of entry 0 and no other, so rawhide passes while the bear pelt is reported as
  // missing. The temporary stream closes at the end of the statement, and the file is complete
  // before the check.
  std::ofstream(dir / "icons" / "items" / "rawhide.svg") << "<svg/>";
  const auto problems = content.Problems(/*checkIcons=*/true);
  EXPECT_FALSE(Has(problems, "materials.json", "entry 0 (ID 1, \"rawhide\")", "icon"));
  EXPECT_TRUE(Has(problems, "materials.json", "entry 1 (ID 2, \"leather\")",
                  "must be a path inside the content directory"));
  EXPECT_TRUE(Has(problems, "materials.json", "entry 2 (ID 3, \"hardened leather\")",
                  "must be a path inside"));
  EXPECT_TRUE(Has(problems, "materials.json", "entry 3 (ID 4, \"bear pelt\")",
                  "icon file \"icons/items/bear_pelt.svg\" does not exist"));
}

}  // namespace
}  // namespace anvil
