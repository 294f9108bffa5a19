/*
 * Plays the vendor's grid and store purchases and compares three views of the result: the live
 * record, the record read back from storage, and what the window or notice shows. Tests start by
 * storing a record, because the game loads its state from there at start. Store products go
 * through the store service and come back by product id, while grids are paid for directly from
 * the player's money or runes. Where a button is hidden or the game is still loading, the vendor's
 * methods are called directly.
 */
#include "scenes/windows/NotificationBoxBuilder.h"
#include "tests/integration/shop/VendorFixture.h"

namespace anvil {
namespace {

// What the vendor sells besides materials: the two extra inventory grids, for money or runes,
// and the store's gold and runes; each saved at once.
class VendorPurchasesTest : public VendorFixture {};

// Grid 2 is paid in money, 120000 - 50000 = 70000, and grid 3 in runes, 12 - 10 = 2, so both ways
// of paying are covered in one run. The grids are sold in order: the rune price shown moves from 5
// to 10 once grid 2 is owned.
TEST_F(VendorPurchasesTest, BothGridsBoughtAndThenNothingMoreIsSold) {
  PlayerData stored;
  stored.money = 120000;
  stored.runes = 12;
  OpenShopWith(&stored);
  EXPECT_TRUE(Shown(Shop::kBagMoneyButton2));
  EXPECT_FALSE(Shown(Shop::kBagMoneyButton3));
  EXPECT_EQ(vendor().inventory_PurchaseRuneAmount->text(), "5");

  Click(Shop::kBagMoneyButton2);
  EXPECT_EQ(record().money, 70000);
  EXPECT_TRUE(record().purchase_Inventory1);
  EXPECT_TRUE(game().GridTabUsable(2));
  EXPECT_EQ(NoticeText(), TextString::Shared(localization).Success_Purchase);
  Run(0.5f);
  // No Save() is called here, so a stored 70000 can only come from the purchase saving itself; the
  // half second before gives that save time to finish.
  EXPECT_EQ(StoredRecord().money, 70000) << "saved at once";
  EXPECT_TRUE(StoredRecord().purchase_Inventory1);
  EXPECT_FALSE(Shown(Shop::kBagMoneyButton2));
  EXPECT_TRUE(Shown(Shop::kBagMoneyButton3));
  EXPECT_EQ(vendor().inventory_PurchaseRuneAmount->text(), "10") << "grid 3 costs 10 runes";

  Click(Shop::kBagRuneButton);
  EXPECT_EQ(record().runes, 2);
  EXPECT_TRUE(record().purchase_Inventory2);
  EXPECT_TRUE(game().GridTabUsable(3));
  Run(0.5f);
  EXPECT_EQ(StoredRecord().runes, 2);
  EXPECT_TRUE(StoredRecord().purchase_Inventory2);

  // Both bought: the buttons go, and a purchase asked for anyway takes nothing.
  EXPECT_FALSE(Shown(Shop::kBagMoneyButton2));
  EXPECT_FALSE(Shown(Shop::kBagMoneyButton3));
  EXPECT_FALSE(Shown(Shop::kBagRuneButton));
  // Called directly because there is no button left to click. The 70000 bronze still held would
  // cover grid 2's price again, so an unchanged amount shows that ownership stops the payment.
  vendor().Purchase_Inventory();
  vendor().Purchase_Inventory_Rune();
  EXPECT_EQ(record().money, 70000);
  EXPECT_EQ(record().runes, 2);

  StopGame();
  StartGame();
  EXPECT_TRUE(game().GridTabUsable(2));
  EXPECT_TRUE(game().GridTabUsable(3));
  EXPECT_FALSE(Shown(Shop::kBagRuneButton));
}

TEST_F(VendorPurchasesTest, AGridNotAffordedIsRefusedWithItsMessage) {
  struct Case {
    const char* button;
    Noti message;
  };
  // Both amounts are one short of grid 2's price, 49999 of 50000 bronze and 4 of 5 runes, so a
  // check that is off by one would let a purchase through.
  for (const Case& c : {Case{Shop::kBagMoneyButton2, Noti::Deficient_Money},
                        Case{Shop::kBagRuneButton, Noti::Deficient_Runes}}) {
    PlayerData stored;
    stored.money = 49999;
    stored.runes = 4;
    OpenShopWith(&stored);
    Click(c.button);
    EXPECT_EQ(NoticeText(), TextString::Shared(localization).TextOf(c.message)) << c.button;
    EXPECT_EQ(record().money, 49999) << c.button;
    EXPECT_EQ(record().runes, 4) << c.button;
    EXPECT_FALSE(record().purchase_Inventory1) << c.button;
    StopGame();
  }
}

TEST_F(VendorPurchasesTest, EachStoreProductGrantsItsGoldAndRunesAndIsSavedAtOnce) {
  struct Case {
    const char* product;
    int money;
    int runes;
  };
  const Case cases[] = {{"1_Gold", 100000, 0},   {"3_Gold", 315000, 0},     {"5_Gold", 530000, 0},
                        {"10_Gold", 1100000, 0}, {"10_Runes", 0, 10},       {"30_Runes", 15000, 30},
                        {"50_Runes", 30000, 50}, {"100_Runes", 100000, 100}};
  PlayerData stored;
  stored.money = 500;
  OpenShopWith(&stored);
  Click(Shop::kStoreButton);
  ASSERT_TRUE(Shown(Shop::kStorePanel));
  int money = 500;
  int runes = 0;
  // The totals run on through the cases: 500 + 100000 = 100500, then + 315000 = 415500. A product
  // that set the amount instead of adding to it would fail from the first case on.
  for (const Case& c : cases) {
    Click(std::string(Shop::kProductPrefix) + c.product);
    Run(0.1f);
    money += c.money;
    runes += c.runes;
    ASSERT_FALSE(store.Started().empty());
    EXPECT_EQ(store.Started().back(), c.product);
    EXPECT_EQ(record().money, money) << c.product;
    EXPECT_EQ(record().runes, runes) << c.product;
    EXPECT_EQ(ShopMoney(), money) << c.product;
    // The gold products leave the total at 0 runes, so the inventory stack is looked up only from
    // the first rune product on.
    if (runes > 0) {
      const ItemSlotManager* stack = game().GetGrade(Item(kRune));
      ASSERT_NE(stack, nullptr) << c.product;
      EXPECT_EQ(stack->item_Amount, runes) << "the inventory shows the runes; " << c.product;
    }
    EXPECT_EQ(NoticeText(), TextString::Shared(localization).Success_Purchase) << c.product;
    Run(0.5f);
    EXPECT_EQ(StoredRecord().money, money) << c.product << " is saved at once";
    EXPECT_EQ(StoredRecord().runes, runes) << c.product;
  }
  StopGame();
  StartGame();
  EXPECT_EQ(record().money, money);
  EXPECT_EQ(record().runes, runes);
}

TEST_F(VendorPurchasesTest, AFailedPurchaseAndAnUnknownProductGrantNothing) {
  OpenShopWith();
  store.FailPurchases("cancelled by the player");
  Click(Shop::kStoreButton);
  Click(std::string(Shop::kProductPrefix) + "5_Gold");
  Run(0.1f);
  // A fresh record holds 500 bronze, so 500 here means that nothing was granted.
  EXPECT_EQ(record().money, 500);
  EXPECT_EQ(NoticeText(), TextString::Shared(localization).Cancel_Purchase);

  Click(NotificationBoxBuilder::kOk);
  // Goes round the store to hand the vendor an id that is not among the products of the test
  // above.
  vendor().PurchaseCompletedHandler("7_Gold");
  EXPECT_EQ(record().money, 500);
  EXPECT_NE(NoticeText(), TextString::Shared(localization).Success_Purchase)
      << "an unknown product shows no success";
}

TEST_F(VendorPurchasesTest, APurchaseBeforeTheSavedGameIsReadIsRefused) {
  PlayerData stored;
  stored.money = 800;
  stored.purchase_Inventory1 = false;
  StoreRecord(stored);
  // The hold must come before StartGame, or the load could finish before the purchases below are
  // tried.
  gameServices.Calls().Hold();
  StartGame();
  ASSERT_FALSE(session->dataController().recordLoaded());
  vendor().Purchase_Golds(10);
  vendor().Purchase_Inventory();
  EXPECT_TRUE(store.Started().empty()) << "no purchase starts before the load";
  vendor().PurchaseCompletedHandler("10_Gold");  // a late answer from an earlier run
  EXPECT_FALSE(record().purchase_Inventory1);

  gameServices.Calls().Hold(false);
  gameServices.Calls().ReleaseAll();
  Run(1.0f);
  ASSERT_TRUE(session->dataController().recordLoaded());
  // An accepted late answer would have added 1100000 to the money.
  EXPECT_EQ(record().money, 800) << "the stored progress is what the player has";
  EXPECT_FALSE(record().purchase_Inventory1);
}

TEST_F(VendorPurchasesTest, RunesNeedAFreeSlotOrARuneStack) {
  PlayerData full;
  for (int slot = 0; slot < kSlotsPerGrid; ++slot)
    full.item.emplace_back(kKnife, 1, 0, 0, 100 + slot);
  OpenShopWith(&full);
  vendor().Purchase_Runes(10);
  // The room check comes before the store is asked, so the player is not charged for runes that
  // have nowhere to go.
  EXPECT_TRUE(store.Started().empty());
  EXPECT_EQ(NoticeText(), TextString::Shared(localization).Deficient_Slot);
  StopGame();

  // The knife removed frees one slot and the single rune takes it, so the grid is full again, but
  // 1 + 10 = 11 fits the existing stack.
  full.item.pop_back();
  full.runes = 1;
  OpenShopWith(&full);
  ASSERT_FALSE(game().CheckInventoryEmpty());
  vendor().Purchase_Runes(10);
  Run(0.1f);
  EXPECT_EQ(record().runes, 11) << "a held rune stack takes more";
}

}  // namespace
}  // namespace anvil
