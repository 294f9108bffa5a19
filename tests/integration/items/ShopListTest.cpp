/*
 * Checks the price list that opens from the vendor's shop window against the materials marked as
 * buyable. Rows collects what is on screen and Buyable what should be there;
 * ExpectRowsInTheLanguage compares them position by position, so the rows have to keep the
 * catalogue's order. One test opens and leaves the list and then tries to open it behind an amount
 * chooser, the other changes the language between two openings.
 */
#include <string>
#include <vector>

#include "items/MA_ItemShopButton.h"
#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/windows/OptionsWindowBuilder.h"
#include "scenes/windows/ShopListBuilder.h"
#include "tests/integration/shop/VendorFixture.h"

namespace anvil {
namespace {

// The vendor's price list, opened from the shop window: one row per buyable material, with
// its icon and its name and price, inside the panel, in the player's language.
class ShopListTest : public VendorFixture {
 protected:
  using List = ShopListBuilder;

  std::vector<const MA_ItemShopButton*> Rows() const {
    std::vector<const MA_ItemShopButton*> rows;
    for (const auto& row : Object(List::kRows).children()) {
      // A destroyed row can still be among the children, and counting it would upset the
      // comparison by size and position.
      if (row->destroyed()) continue;
      rows.push_back(row->GetComponent<MA_ItemShopButton>());
    }
    return rows;
  }

  std::vector<const MA_Item*> Buyable() const {
    std::vector<const MA_Item*> buyable;
    // The loop takes references because the addresses are kept and later compared with the rows'
    // item pointers; copies would have other addresses.
    for (const MA_Item& item : MA_ItemListsManager::instance()->GetList("Materials")->itemList) {
      if (item.isBuyable) buyable.push_back(&item);
    }
    return buyable;
  }

  void OpenList() {
    Click(List::kOpenButton);
    Run(0.2f);
    ASSERT_TRUE(Shown(List::kPanel));
  }

  void ExpectRowsInTheLanguage() {
    const std::vector<const MA_ItemShopButton*> rows = Rows();
    const std::vector<const MA_Item*> buyable = Buyable();
    // A mismatch leaves this helper here, before the loop uses one index for both vectors.
    ASSERT_EQ(rows.size(), buyable.size());
    const Rect panel = Object(List::kPanel).WorldRect();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(buyable[i]->itemName);
      EXPECT_EQ(rows[i]->item, buyable[i]);
      // A material priced 120 would read as its translated name, a line break and "$120".
      EXPECT_EQ(rows[i]->itemName->text(), localization.Translate(buyable[i]->itemName) + "\n$" +
                                               std::to_string(buyable[i]->buyValue));
      EXPECT_EQ(rows[i]->itemIcon->sprite, buyable[i]->itemIcon);
      // Two opposite corners inside the panel are enough, as both rectangles are upright.
      const Rect row = rows[i]->gameObject().WorldRect();
      EXPECT_TRUE(panel.Contains({row.x, row.y}) &&
                  panel.Contains({row.x + row.width, row.y + row.height}))
          << "row " << i << " leaves the panel";
      // Comparing with the earlier rows alone covers each pair once.
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(row.Overlaps(rows[j]->gameObject().WorldRect())) << i << " over " << j;
      }
    }
  }
};

TEST_F(ShopListTest, ListsWhatTheVendorSellsWithNameAndPrice) {
  OpenShopWith();
  ASSERT_FALSE(Buyable().empty());
  // What the list shows is what the vendor sells.
  EXPECT_EQ(Buyable().size(), vendor().items.size());
  OpenList();
  ExpectRowsInTheLanguage();
  Click(List::kBackButton);
  EXPECT_FALSE(Shown(List::kPanel));
  EXPECT_TRUE(game().window_Shop->IsVisible());

  // While an amount chooser is open, its shade takes the click meant for the list's button.
  Click(VendorSlotOf(kIronOre));
  Click(Shop::kBuyButton);
  ASSERT_TRUE(Shown(Shop::kBuyChooser));
  Click(List::kOpenButton);
  EXPECT_FALSE(Shown(List::kPanel));
  EXPECT_TRUE(Shown(Shop::kBuyChooser));
}

TEST_F(ShopListTest, OpenedAgainAfterALanguageChangeItSpeaksTheNewLanguage) {
  OpenShopWith();
  // This first opening makes rows in the old language, so the second one has to replace or refresh
  // them to pass.
  OpenList();
  Click(List::kBackButton);
  Click("Button_Close");  // the inventory, which covers the options button
  Run(0.3f);
  Click(OptionsWindowBuilder::kOptionsButton);
  Run(0.3f);
  Click(OptionsWindowBuilder::LanguageButton("ko"));
  ASSERT_EQ(localization.CurrentLanguage(), "ko");
  Click(OptionsWindowBuilder::kCloseButton);
  Run(0.3f);
  OpenList();
  ExpectRowsInTheLanguage();
  EXPECT_NE(
      Rows().front()->itemName->text().find(localization.Translate(Buyable().front()->itemName)),
      std::string::npos);
  // If the translation were just the key itself, the text checks above would say nothing about the
  // language, so the two must differ.
  EXPECT_NE(localization.Translate(Buyable().front()->itemName), Buyable().front()->itemName);
}

}  // namespace
}  // namespace anvil
