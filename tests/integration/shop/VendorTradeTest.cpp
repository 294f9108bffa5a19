/*
 * Follows goods and money both ways between vendor and player. Buying goes from a selected list
 * entry through the amount chooser, whose confirmation pays and fills the inventory. Selling
 * starts with a drag to the sell slot: a stack passes through a chooser first, a single piece
 * lands at once, and then the sell button pays or the cancel button gives the goods back. Tests
 * that restart the game call Save() and let it run for half a second before stopping, so that the
 * new run reads the finished record.
 */
#include "scenes/windows/OptionsWindowBuilder.h"
#include "tests/integration/shop/VendorFixture.h"

namespace anvil {
namespace {

// Buying at the vendor's list and selling at its sell slot, played through the shop window and
// the inventory beside it, and what the saved record keeps of it after a restart.
class VendorTradeTest : public VendorFixture {};

TEST_F(VendorTradeTest, TheListShowsEveryTradableMaterialWithItsPrice) {
  OpenShopWith();
  ASSERT_FALSE(vendor().items.empty());
  // One index ties the list together: items[i] is shown in slots[i] and priced in itemPrice[i].
  for (std::size_t i = 0; i < vendor().items.size(); ++i) {
    const ItemSlotManager& slot = *vendor().itemAssign->slots[i];
    EXPECT_EQ(slot.GetInfo(), vendor().items[i]);
    EXPECT_TRUE(vendor().items[i]->isTradable);
    EXPECT_EQ(slot.itemName->text(), localization.Translate(vendor().items[i]->itemName));
  }
  // Prices below a silver show only their bronze; the enchant scroll (400) too.
  const std::size_t ore = static_cast<std::size_t>(std::stoi(VendorSlotOf(kIronOre).substr(11)));
  // The prefix "VendorSlot_" has 11 characters, so substr(11) above leaves just the index, which
  // also picks the price texts.
  const MoneyDisplay::CoinTexts& price = vendor().itemPrice[ore];
  EXPECT_EQ(price.bronze->text(), "35");
  EXPECT_TRUE(price.bronze->gameObject().activeSelf());
  EXPECT_FALSE(price.silver->gameObject().activeSelf());
  EXPECT_FALSE(price.gold->gameObject().activeSelf());
}

// 1000 / 35 gives 28 whole pieces for 980 bronze, which leaves 20, too little for another.
TEST_F(VendorTradeTest, BuyingTheMostTheMoneyAllowsAndKeepingItAfterARestart) {
  PlayerData stored;
  stored.money = 1000;
  OpenShopWith(&stored);

  // Nothing selected: Buy does nothing at all.
  Click(Shop::kBuyButton);
  EXPECT_FALSE(Shown(Shop::kBuyChooser));
  EXPECT_FALSE(NoticeShown());

  Click(VendorSlotOf(kIronOre));
  EXPECT_EQ(vendor().selectedItem->ID, kIronOre);
  Click(Shop::kBuyButton);
  ASSERT_TRUE(Shown(Shop::kBuyChooser));
  Slider& slider = ChooserSlider(Shop::kBuyChooser);
  EXPECT_EQ(slider.value(), 1.0f);
  EXPECT_EQ(slider.maxValue(), 28.0f) << "1000 bronze buys 28 at 35";

  ClickInChooser(Shop::kBuyChooser, Shop::kChooserMinus);
  EXPECT_EQ(ChooserAmount(Shop::kBuyChooser), "1") << "never below one";
  // From 27 the first plus reaches 28 and the second has to stay there.
  slider.SetValue(27.0f);
  ClickInChooser(Shop::kBuyChooser, Shop::kChooserPlus);
  ClickInChooser(Shop::kBuyChooser, Shop::kChooserPlus);
  EXPECT_EQ(ChooserAmount(Shop::kBuyChooser), "28") << "never above what the money allows";
  ClickInChooser(Shop::kBuyChooser, Shop::kChooserConfirm);

  EXPECT_FALSE(Shown(Shop::kBuyChooser));
  EXPECT_EQ(record().money, 1000 - 28 * 35);
  EXPECT_EQ(ShopMoney(), record().money);
  EXPECT_EQ(IdIn(1, 0), kIronOre);
  EXPECT_EQ(Slot(1, 0).item_Amount, 28);
  EXPECT_EQ(audio.PlayCount("Coin_Cling"), 1);

  // 20 bronze is less than one piece: the vendor says so and opens nothing.
  Click(Shop::kBuyButton);
  // The ore is still selected after the purchase, so this click gets as far as the price check
  // instead of ending like the first one with nothing selected.
  EXPECT_FALSE(Shown(Shop::kBuyChooser));
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), TextString::Shared(localization).Deficient_Money);

  game().Save();
  Run(0.5f);
  StopGame();
  StartGame();
  EXPECT_EQ(record().money, 20);
  EXPECT_EQ(game().CheckStockAmount(Item(kIronOre)), 28);
}

TEST_F(VendorTradeTest, APaymentIsCheckedAgainWhenItIsMade) {
  PlayerData stored;
  stored.money = 100;
  OpenShopWith(&stored);
  Click(VendorSlotOf(kIronOre));
  Click(Shop::kBuyButton);
  ChooserSlider(Shop::kBuyChooser).SetValue(2.0f);
  // The money drops while the chooser is open; the payment must not take it below zero.
  record().money = 40;
  ClickInChooser(Shop::kBuyChooser, Shop::kChooserConfirm);
  // Two pieces cost 70, which 100 covered when the chooser opened but 40 does not. The payment is
  // refused whole: 40 would still buy one piece, yet none is bought.
  EXPECT_EQ(record().money, 40);
  EXPECT_FALSE(game().CheckStock(Item(kIronOre)));
  EXPECT_EQ(NoticeText(), TextString::Shared(localization).Deficient_Money);
}

TEST_F(VendorTradeTest, SellingPartOfAStackAndCancellingAnother) {
  PlayerData stored;
  stored.money = 0;
  stored.item.emplace_back(kIronIngot, 10, 0, 0, 100);
  OpenShopWith(&stored);
  const int value = Item(kIronIngot)->sellValue;
  // With a value of 0 the price and money checks below would pass even if nothing were paid.
  ASSERT_GT(value, 0);

  Drag(Slot(1, 0), SellSlot());
  ASSERT_TRUE(Shown(Shop::kSellChooser));
  EXPECT_EQ(ChooserSlider(Shop::kSellChooser).maxValue(), 10.0f);
  // While the chooser is open the sell slot takes no other drop.
  Drag(Slot(1, 0), SellSlot());
  EXPECT_EQ(Slot(1, 0).item_Amount, 10);

  ChooserSlider(Shop::kSellChooser).SetValue(4.0f);
  ClickInChooser(Shop::kSellChooser, Shop::kChooserConfirm);
  // Confirming moves the pieces out of the bag, 10 - 4 = 6, and shows their price; the money is
  // checked after the sell button.
  EXPECT_EQ(SellSlot().item_Amount, 4);
  EXPECT_EQ(Slot(1, 0).item_Amount, 6);
  EXPECT_EQ(SalePrice(), MoneyDisplay::Split(4 * value));
  Click(Shop::kSellButton);
  EXPECT_FALSE(SellSlot().IsAssigned());
  EXPECT_EQ(record().money, 4 * value);
  EXPECT_EQ(ShopMoney(), 4 * value);
  EXPECT_EQ(SalePrice(), MoneyDisplay::Coins{});

  Drag(Slot(1, 0), SellSlot());
  ChooserSlider(Shop::kSellChooser).SetValue(2.0f);
  ClickInChooser(Shop::kSellChooser, Shop::kChooserConfirm);
  EXPECT_EQ(Slot(1, 0).item_Amount, 4);
  Click(Shop::kCancelSellButton);
  EXPECT_FALSE(SellSlot().IsAssigned());
  // Counts the whole stock, 4 left in the stack plus 2 returned, so it doesn't matter which slot
  // the returned pieces land in.
  EXPECT_EQ(game().CheckStockAmount(Item(kIronIngot)), 6) << "the cancelled two come back";
  EXPECT_EQ(record().money, 4 * value);

  game().Save();
  Run(0.5f);
  StopGame();
  StartGame();
  EXPECT_EQ(record().money, 4 * value);
  EXPECT_EQ(game().CheckStockAmount(Item(kIronIngot)), 6);
}

TEST_F(VendorTradeTest, ASellChooserLeftOpenWhileTheStackShrankSellsNothing) {
  PlayerData stored;
  stored.item.emplace_back(kIronIngot, 5, 0, 0, 100);
  OpenShopWith(&stored);
  Drag(Slot(1, 0), SellSlot());
  ChooserSlider(Shop::kSellChooser).SetValue(5.0f);
  Slot(1, 0).DecreaseItem(3);  // the stack is used elsewhere meanwhile
  ClickInChooser(Shop::kSellChooser, Shop::kChooserConfirm);
  // Five were chosen but only 5 - 3 = 2 remain. The confirmation must neither sell five nor fall
  // back to the two that are left.
  EXPECT_FALSE(SellSlot().IsAssigned());
  EXPECT_EQ(Slot(1, 0).item_Amount, 2);
}

// Both swords have the same ID, so only grade and enchantment tell them apart. Code that looked an
// entry up by ID alone would find the plain one first.
TEST_F(VendorTradeTest, AGradedEnchantedPieceKeepsItsValuesAndOnlyItsOwnEntryIsSold) {
  PlayerData stored;
  stored.money = 0;
  stored.item.emplace_back(kSword, 1, 0, 0, 100);  // a plain sword first
  stored.item.emplace_back(kSword, 1, 2, 3, 101);  // then an A +3
  OpenShopWith(&stored);
  ASSERT_EQ(Slot(1, 1).grade, 2);

  Drag(Slot(1, 1), SellSlot());
  EXPECT_EQ(SellSlot().grade, 2);
  EXPECT_EQ(SellSlot().enchantment, 3);
  // The price is the item's plain sellValue; grade 2 and +3 add nothing to it.
  EXPECT_EQ(SalePrice(), MoneyDisplay::Split(Item(kSword)->sellValue));
  Click(Shop::kCancelSellButton);
  // The piece may come back to a different slot, so it is searched for by its grade.
  const auto back = std::find_if(Grid(1).slots.begin(), Grid(1).slots.end(),
                                 [](const ItemSlotManager* s) { return s->grade == 2; });
  ASSERT_NE(back, Grid(1).slots.end()) << "cancel gives the piece back as it was";
  EXPECT_EQ((*back)->enchantment, 3);

  Drag(**back, SellSlot());
  Click(Shop::kSellButton);
  EXPECT_EQ(record().money, Item(kSword)->sellValue);
  ASSERT_EQ(record().item.size(), 1u);
  // The count of one would also hold if the wrong sword had been removed; the grade shows which
  // one stayed.
  EXPECT_EQ(record().item[0].itemGrade, 0) << "the plain sword is kept";

  game().Save();
  Run(0.5f);
  StopGame();
  StartGame();
  ASSERT_EQ(record().item.size(), 1u);
  EXPECT_EQ(record().item[0].itemGrade, 0);
  EXPECT_EQ(record().item[0].itemEnchant, 0);
  EXPECT_EQ(game().CheckStockAmount(Item(kSword)), 1);
}

TEST_F(VendorTradeTest, TheSellSlotRefusesRunesAndTheVendorStockIsNeverDraggedOut) {
  PlayerData stored;
  stored.runes = 3;
  OpenShopWith(&stored);
  ItemSlotManager* runes = game().GetGrade(Item(kRune));
  ASSERT_NE(runes, nullptr);
  // Runes appear in the inventory as an ordinary looking stack built from the record's rune count,
  // so they can be dragged and the sell slot itself has to turn them away.
  Drag(*runes, SellSlot());
  EXPECT_FALSE(SellSlot().IsAssigned());
  EXPECT_EQ(runes->item_Amount, 3);

  ItemSlotManager& stock = *Object(VendorSlotOf(kIronOre)).GetComponent<ItemSlotManager>();
  // The vendor's entries are ItemSlotManager slots like the player's, so both targets are tried: a
  // free inventory slot, which would give the ore away, and the sell slot, which would pay for it.
  Drag(stock, Slot(1, 5));
  Drag(stock, SellSlot());
  EXPECT_FALSE(Slot(1, 5).IsAssigned());
  EXPECT_FALSE(SellSlot().IsAssigned());
  EXPECT_FALSE(game().CheckStock(Item(kIronOre)));
}

TEST_F(VendorTradeTest, CancellingWithAFullInventoryKeepsThePieceInTheSellSlot) {
  PlayerData stored;
  for (int slot = 0; slot < kSlotsPerGrid; ++slot)
    stored.item.emplace_back(kKnife, 1, 0, 0, 100 + slot);
  OpenShopWith(&stored);
  Drag(Slot(1, 0), SellSlot());
  ASSERT_TRUE(SellSlot().IsAssigned());
  // The drag took one knife out of the full grid, and the shield takes the place it would have
  // returned to.
  game().AddItem(Item(kShield), 1);  // the freed slot fills up again
  ASSERT_FALSE(game().CheckInventoryEmpty());

  Click(Shop::kCancelSellButton);
  // The piece has to stay assigned here, since at this point the sell slot is the only place that
  // holds it.
  EXPECT_TRUE(SellSlot().IsAssigned()) << "nothing vanishes";
  EXPECT_EQ(NoticeText(), TextString::Shared(localization).FullInventory);
  EXPECT_EQ(SellSlot().GetInfo()->ID, kKnife);
}

TEST_F(VendorTradeTest, TheListFollowsTheLanguage) {
  OpenShopWith();
  const MA_Item* first = vendor().items.front();
  Click("Button_Close");  // the inventory, which covers the options button
  Run(0.3f);
  Click(OptionsWindowBuilder::kOptionsButton);
  Run(0.3f);
  Click(OptionsWindowBuilder::LanguageButton("ru"));
  ASSERT_EQ(localization.CurrentLanguage(), "ru");
  // The list is not reopened after the language change, so its texts must be updated in place.
  EXPECT_EQ(vendor().itemAssign->slots[0]->itemName->text(),
            localization.Translate(first->itemName));
  // Makes sure that a Russian text exists; if Translate gave the key back, the comparison above
  // would pass with an untranslated name.
  EXPECT_NE(localization.Translate(first->itemName), first->itemName);
}

}  // namespace
}  // namespace anvil
