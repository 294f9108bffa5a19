/*
 * Feeds price rows to ItemParse, both as small XML texts and from files on disk, and checks what
 * reaches the item sheet and the log. The fixture puts one ItemParse into an engine's persistent
 * scene. Tests either call Interpret with a text or advance the engine so that the component
 * starts and reads its file. Results are read back through the ItemManager of the same engine, and
 * a LogCapture has to be alive before the load whose errors it should hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/ItemManager.h"
#include "items/ItemParse.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/unit/items/catalogue/ShippedCatalogue.h"

namespace anvil {
namespace {

// Arguments are pasted in unescaped, so they must not hold quotes or markup. The id and bronze
// price are strings so that a test can pass text that is no number.
std::string Row(const std::string& id, const std::string& name,
                const std::string& buyBronze = "12") {
  return "<Material id=\"" + id + "\" sort=\"ore\" name=\"" + name + "\" explanation=\"" + name +
         ".explanation\" icon=\"icons/items/x.svg\" buy_cost_gold=\"0\" buy_cost_silver=\"1\" "
         "buy_cost_bronze=\"" +
         buyBronze +
         "\" sell_cost_gold=\"0\" sell_cost_silver=\"0\" "
         "sell_cost_bronze=\"6\"/>";
}

class ItemParseTest : public ::testing::Test {
 protected:
  // The engine is not advanced here, so the reader has not started yet and a test can still change
  // contentDir or begin with an empty sheet.
  ItemParseTest() {
    parse = engine.persistentScene().CreateObject("ItemParse")->AddComponent<ItemParse>();
    parse->contentDir = ANVILHEART_DEFAULT_CONTENT_DIR;
  }

  // INSTANCE makes a sheet when none exists, so the count can be asked for even after a load that
  // stored nothing.
  const ItemManager& sheet() { return ItemManager::INSTANCE(engine); }

  Engine engine;
  ItemParse* parse = nullptr;
};

// The identifiers are 18, 19 and 18 again, so two items remain. The repeat is dropped without
// failing the load, and the XML comment between the rows does no harm.
TEST_F(ItemParseTest, EveryRowIsReadAndTheFirstOfAnIdentifierWins) {
  EXPECT_TRUE(parse->Interpret("<Materials>" + Row("18", "copper ore") + "<!-- a note -->" +
                               Row("19", "iron ore", "40") + Row("18", "second copper") +
                               "</Materials>"));
  ASSERT_EQ(sheet().GetItemsCount(), 2u);
  const ItemInfo* copper = sheet().GetItem(18);
  ASSERT_NE(copper, nullptr);
  EXPECT_EQ(copper->NAME(), "copper ore");
  EXPECT_EQ(copper->SORT(), "ore");
  EXPECT_EQ(copper->EXPLANATION(), "copper ore.explanation");
  EXPECT_EQ(copper->ICON(), "icons/items/x.svg");
  EXPECT_EQ(copper->BUY_COST_SILVER(), 1);
  EXPECT_EQ(copper->SELL_COST_BRONZE(), 6);
  EXPECT_EQ(sheet().GetItem(19)->BUY_COST_BRONZE(), 40);
  EXPECT_EQ(sheet().GetItem(20), nullptr);
}

// The row itself is well formed, which leaves the root's name as the reason for the refusal.
TEST_F(ItemParseTest, ARootOtherThanMaterialsLoadsNothing) {
  testing::LogCapture log;
  EXPECT_FALSE(parse->Interpret("<Items>" + Row("18", "copper ore") + "</Items>"));
  EXPECT_EQ(sheet().GetItemsCount(), 0u);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "no \"Materials\" root")) << log.Dump();
}

// One bad row and the log text it must cause; `what` names the case when the count is wrong.
struct BadRow {
  const char* what;
  std::string row;
  const char* logged;
};

class ItemParseBadRowTest : public ItemParseTest, public ::testing::WithParamInterface<BadRow> {};

TEST_P(ItemParseBadRowTest, ABadRowEndsTheLoadThereAndKeepsTheRowsBefore) {
  const BadRow& bad = GetParam();
  testing::LogCapture log;
  // The bad row sits between 18 and 20. A count of 1 together with item 18 shows that the row
  // before it is kept and the row after it is not reached. Rows are counted from one, hence "row
  // 2" in the log.
  EXPECT_FALSE(parse->Interpret("<Materials>" + Row("18", "copper ore") + bad.row +
                                Row("20", "tin ore") + "</Materials>"));
  EXPECT_EQ(sheet().GetItemsCount(), 1u) << bad.what;
  EXPECT_NE(sheet().GetItem(18), nullptr);
  EXPECT_TRUE(log.Contains(spdlog::level::err, bad.logged)) << log.Dump();
  EXPECT_TRUE(log.Contains(spdlog::level::err, "row 2")) << log.Dump();
}

// The first row lacks its icon and prices too, but the error names explanation, the first
// attribute missing in reading order. 3000000000 is a whole number above 2147483647, so its
// message gives the range, while "19x" fails because of what follows the digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, ItemParseBadRowTest,
    ::testing::Values(
        BadRow{"missing attribute", "<Material id=\"19\" sort=\"ore\" name=\"iron ore\"/>",
               "Materials/Material[2]@explanation: missing"},
        BadRow{"word for a number", Row("19", "iron ore", "twelve"),
               "Materials/Material[2]@buy_cost_bronze: must be a whole number, not \"twelve\""},
        BadRow{"number with a tail", Row("19x", "iron ore"),
               "Materials/Material[2]@id: must be a whole number, not \"19x\""},
        BadRow{"number beyond int32", Row("19", "iron ore", "3000000000"),
               "Materials/Material[2]@buy_cost_bronze: must be a whole number from -2147483648 to "
               "2147483647, not \"3000000000\""},
        BadRow{"empty number", Row("", "iron ore"),
               "Materials/Material[2]@id: must be a whole number, not \"\""}));

TEST_F(ItemParseTest, TextThatIsNotXmlLoadsNothing) {
  testing::LogCapture log;
  // The closing Materials tag is left out. Unlike a bad row, broken XML also loses the complete
  // row before the break.
  EXPECT_FALSE(parse->Interpret("<Materials>" + Row("18", "copper ore")));
  EXPECT_EQ(sheet().GetItemsCount(), 0u);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "Item_Materials.xml: not valid XML at line 1"))
      << log.Dump();
}

TEST_F(ItemParseTest, AMissingSheetIsLoggedAndLoadsNothing) {
  testing::LogCapture log;
  // The sheet is read when the reader starts, before its first frame.
  parse->contentDir = "/nonexistent/content";
  engine.Advance(0.02f);
  EXPECT_EQ(sheet().GetItemsCount(), 0u);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "cannot be read")) << log.Dump();
}

TEST_F(ItemParseTest, TheShippedSheetHasARowForEveryMaterial) {
  engine.Advance(0.02f);
  const MA_ItemList& materials = testing::ShippedList(MA_ItemListsManager::kMaterialList);
  ASSERT_FALSE(materials.itemList.empty());
  EXPECT_EQ(sheet().GetItemsCount(), materials.itemList.size());
  for (const MA_Item& material : materials.itemList) {
    const ItemInfo* row = sheet().GetItem(material.ID);
    // An assertion that ends the test, because the lines below dereference the row.
    ASSERT_NE(row, nullptr) << material.itemName;
    EXPECT_EQ(row->NAME(), material.itemName);
    // The sheet splits a price into coins while the catalogue holds one number. A gold counts
    // 100000 and a silver 1000, so 2 gold, 3 silver and 45 bronze make 203045.
    EXPECT_EQ(
        row->BUY_COST_GOLD() * 100000 + row->BUY_COST_SILVER() * 1000 + row->BUY_COST_BRONZE(),
        material.buyValue)
        << material.itemName;
  }
}

}  // namespace
}  // namespace anvil
