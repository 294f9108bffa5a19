/*
 * Checks the content that ships with the game instead of hand-made samples, so a failure can come
 * from a data file as well as from code. The tests share one catalogue, read on first use and held
 * for the whole run, and compare it with the validator, the manager, the content report, the
 * English texts and the price sheet. Where a check returns a list of problems, the failure message
 * prints them, so one run shows what to correct. Some tests pin exact counts and must change along
 * with the content.
 */
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "items/catalogue/CatalogueContentCheck.h"
#include "items/catalogue/CatalogueLoader.h"
#include "items/catalogue/CatalogueValidator.h"
#include "tests/unit/items/catalogue/ShippedCatalogue.h"

namespace anvil {
namespace {

using testing::ShippedCatalogue;
using testing::ShippedContentDir;
using testing::ShippedList;

// Puts each problem on a line of its own; an empty list gives an empty string.
std::string Joined(const std::vector<CatalogueProblem>& problems) {
  std::string text;
  for (const auto& p : problems) text += p.ToString() + "\n";
  return text;
}

TEST(ShippedCatalogue, ReadsAndValidatesWithoutProblems) {
  EXPECT_TRUE(ShippedCatalogue().problems.empty()) << Joined(ShippedCatalogue().problems);
  // Reading and validating are separate stages with separate problem lists, so both must come back
  // empty. Icons are left out here because they have a test of their own below.
  const auto problems = CatalogueValidator(ShippedContentDir(), /*checkIcons=*/false)
                            .Validate(ShippedCatalogue().lists);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Icons are drawn from the catalogue by the art tools; until the first of them is in
// content/icons there is nothing to check yet.
TEST(ShippedCatalogue, EveryIconFileExists) {
  if (!std::filesystem::is_directory(ShippedContentDir() / "icons")) {
    GTEST_SKIP() << "content/icons has not been drawn yet";
  }
  const auto problems = CatalogueValidator(ShippedContentDir(), /*checkIcons=*/true)
                            .Validate(ShippedCatalogue().lists);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(ShippedCatalogue, LoadsIntoTheManagerInTheFixedPositions) {
  MA_ItemListsManager manager;
  const auto problems =
      CatalogueLoader::LoadInto(manager, ShippedContentDir(), /*checkIcons=*/false);
  ASSERT_TRUE(problems.empty()) << Joined(problems);
  // Stops the test before the loop indexes into a list that does not exist.
  ASSERT_EQ(manager.itemLists.size(), 6U);
  const std::vector<std::pair<std::size_t, std::string>> sorts = {
      {MA_ItemListsManager::kArmorList, "Armor"},
      {MA_ItemListsManager::kWeaponList, "Weapon"},
      {MA_ItemListsManager::kMaterialList, "Material"},
      {MA_ItemListsManager::kMonsterList, "Monster"},
      {MA_ItemListsManager::kMercenaryList, "Mercenary"},
      {MA_ItemListsManager::kQuestList, "Quest"}};
  for (const auto& [position, sort] : sorts) {
    const auto& list = manager.itemLists[position];
    ASSERT_FALSE(list.itemList.empty()) << position;
    EXPECT_EQ(list.itemList.front().sort, sort) << position;
    // Compares addresses, not contents: looking a list up by its name must lead to the very
    // element at the fixed position. Two lists with the same name could not both pass.
    EXPECT_EQ(manager.GetList(list.name), &list);
  }
  EXPECT_EQ(manager.itemLists[MA_ItemListsManager::kQuestList].itemList.size(), 28U);
  const auto* ore = manager.itemLists[MA_ItemListsManager::kMaterialList].FindByID(18);
  ASSERT_NE(ore, nullptr);
  EXPECT_TRUE(ore->IsMaterial());
  EXPECT_EQ(ore->amount, 1);  // working fields keep their initial values
}

TEST(ShippedCatalogue, ContentCheckReportsEachListAndNoProblem) {
  ContentReport report;
  CatalogueContentCheck::AddTo(report, ShippedContentDir(), /*checkIcons=*/false);
  ASSERT_EQ(report.lines.size(), 6U);
  // Index 5 is the quest list, and the text carries its exact count. Adding a quest means changing
  // 28 here and in the manager test above.
  EXPECT_EQ(report.lines[5], "catalogue/quests.json: list \"Quests\", 28 entries");
  EXPECT_TRUE(report.ok()) << (report.problems.empty() ? "" : report.problems.front());
}

TEST(ShippedCatalogue, EveryNameAndDescriptionHasAnEnglishText) {
  std::ifstream in(ShippedContentDir() / "lang" / "en" / "items.json");
  ASSERT_TRUE(in);
  const auto texts = nlohmann::json::parse(in);
  std::set<std::string> keys;
  for (const auto& list : ShippedCatalogue().lists) {
    for (const auto& item : list.itemList) {
      for (const auto& key : {item.itemName, item.explanation}) {
        keys.insert(key);
        // Must stop the test when the key is absent, because operator[] on a const json object has
        // no defined result for a missing key.
        ASSERT_TRUE(texts.contains(key)) << key;
        EXPECT_TRUE(texts[key].is_string() && !texts[key].get<std::string>().empty()) << key;
      }
    }
  }
  // Each key was found in the texts above, so equal sizes mean the two sets are the same. The set
  // counts a key shared by several entries once.
  EXPECT_EQ(texts.size(), keys.size()) << "items.json holds texts no catalogue entry uses";
}

TEST(ShippedCatalogue, PriceSheetHasARowPerMaterialWithItsSplitPrices) {
  pugi::xml_document sheet;
  ASSERT_TRUE(sheet.load_file((ShippedContentDir() / "Item_Materials.xml").c_str()));
  const auto& materials = ShippedList(MA_ItemListsManager::kMaterialList).itemList;
  std::size_t rows = 0;
  for (const auto& row : sheet.child("Materials").children()) {
    const auto* item =
        ShippedList(MA_ItemListsManager::kMaterialList).FindByID(row.attribute("id").as_int());
    ASSERT_NE(item, nullptr) << row.attribute("id").value();
    EXPECT_EQ(row.attribute("name").value(), item->itemName);
    EXPECT_EQ(row.attribute("sort").value(), item->category);
    EXPECT_EQ(row.attribute("icon").value(), item->itemIcon);
    // Folds three coin columns into one bronze amount: 1 silver is 1000 bronze and 1 gold is 100
    // silver. With 2 gold, 3 silver and 45 bronze the result is 200000 + 3000 + 45 = 203045. A
    // missing column reads as 0.
    const auto money = [&row](const char* prefix) {
      const std::string p(prefix);
      return row.attribute((p + "_gold").c_str()).as_int() * 100000 +
             row.attribute((p + "_silver").c_str()).as_int() * 1000 +
             row.attribute((p + "_bronze").c_str()).as_int();
    };
    EXPECT_EQ(money("buy_cost"), item->buyValue) << item->itemName;
    EXPECT_EQ(money("sell_cost"), item->sellValue) << item->itemName;
    // Keeps the split in its shortest form: 150 silver adds up to the same total as 1 gold and 50
    // silver, so the sum above cannot tell them apart.
    EXPECT_LT(row.attribute("buy_cost_silver").as_int(), 100);
    EXPECT_LT(row.attribute("buy_cost_bronze").as_int(), 1000);
    ++rows;
  }
  // Each row has been tied to a material by now, so as long as no id repeats in the sheet, equal
  // counts mean no material lacks a row.
  EXPECT_EQ(rows, materials.size());
}

}  // namespace
}  // namespace anvil
