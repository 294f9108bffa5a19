/*
 * Checks the path from a named catalogue list to the rows of a shop panel. A loader looks up the
 * list by name and hands it to its event, a listener passes it to LoadShop, and the shop makes
 * rows from a template supplied by the test. The fixture prepares a stock of three items, one of
 * which is not for sale.
 */
#include "items/MA_ItemListLoader.h"
#include "items/MA_ItemShop.h"
#include "items/MA_ItemShopButton.h"
#include "tests/unit/items/ItemsFixture.h"

namespace anvil::items_test {
namespace {

class MA_ItemShopTest : public ItemsFixture {
 protected:
  MA_ItemShopTest() {
    MA_ItemList& stock = catalogue.itemLists[3];
    stock.name = "Shop";
    MA_Item hammer;
    hammer.ID = 900;
    hammer.itemName = "hammer";
    hammer.itemIcon = "icons/items/hammer.svg";
    hammer.isBuyable = true;
    hammer.buyValue = 1200;
    // Both other items start as copies of the hammer and change what matters. The relic keeps the
    // price of 1200 and the icon, so isBuyable alone has to keep it out. The tongs lose their icon
    // to show what an empty path does.
    MA_Item tongs = hammer;
    tongs.ID = 901;
    tongs.itemName = "tongs";
    tongs.itemIcon.clear();
    tongs.buyValue = 300;
    MA_Item relic = hammer;
    relic.ID = 902;
    relic.itemName = "relic";
    relic.isBuyable = false;
    // The relic stands in the middle, so the tongs must move up to row 1 without leaving a gap.
    stock.itemList = {hammer, relic, tongs};

    GameObject* object = canvasObject->CreateChild("Shop");
    shop = object->AddComponent<MA_ItemShop>();
    shop->shopPanel = object->CreateChild("Panel");
    // The offset of (40, 40) and the "slot_empty" sprite are there to be noticed: a test can tell
    // from them what the shop overwrote and what it left alone.
    shop->rowTemplate = [](GameObject& panel) {
      GameObject* row = panel.CreateChild("Row");
      row->transform.localPosition = {40.0f, 40.0f, 0.0f};
      auto* button = row->AddComponent<MA_ItemShopButton>();
      button->itemIcon = row->CreateChild("Icon")->AddComponent<Image>();
      button->itemIcon->sprite = "art/ui/slot_empty";
      button->itemName = row->CreateChild("Name")->AddComponent<Text>();
      return button;
    };
  }

  std::vector<MA_ItemShopButton*> Rows() const {
    return shop->shopPanel->GetComponentsInChildren<MA_ItemShopButton>();
  }

  MA_ItemShop* shop = nullptr;
};

TEST_F(MA_ItemShopTest, TheLoaderHandsTheNamedListToTheShopWhichShowsTheBuyableEntries) {
  GameObject* loaderObject = scene().CreateObject("Loader");
  // The object stays inactive until the name and the listener are set, so the loader has both by
  // the time it starts working.
  loaderObject->SetActive(false);
  auto* loader = loaderObject->AddComponent<MA_ItemListLoader>();
  loader->itemListName = "Shop";
  loader->onLoadEvent.AddListener([this](MA_ItemList* list) { shop->LoadShop(list); });
  loaderObject->SetActive(true);
  engine.AdvanceBy(0.1f);

  const std::vector<MA_ItemShopButton*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u) << "the relic cannot be bought";
  EXPECT_EQ(rows[0]->itemName->text(), "hammer\n$1200");
  EXPECT_EQ(rows[0]->itemIcon->sprite, "icons/items/hammer.svg");
  // The template placed the row at (40, 40, 0), so a zero position shows that the shop reset it.
  EXPECT_EQ(rows[0]->gameObject().transform.localPosition, (Vector3{}));
  EXPECT_EQ(rows[1]->itemName->text(), "tongs\n$300");
  EXPECT_EQ(rows[1]->itemIcon->sprite, "art/ui/slot_empty") << "no icon keeps the template's";
}

// Covers two ways to have no list: a null pointer given straight to LoadShop, and a loader whose
// name matches nothing. Neither may crash or leave a row behind.
TEST_F(MA_ItemShopTest, NoListShowsNothing) {
  shop->LoadShop(nullptr);
  GameObject* loaderObject = scene().CreateObject("Loader");
  loaderObject->SetActive(false);
  auto* loader = loaderObject->AddComponent<MA_ItemListLoader>();
  loader->itemListName = "No such list";
  loader->onLoadEvent.AddListener([this](MA_ItemList* list) { shop->LoadShop(list); });
  loaderObject->SetActive(true);
  engine.AdvanceBy(0.1f);
  EXPECT_TRUE(Rows().empty());
}

}  // namespace
}  // namespace anvil::items_test
