/*
 * Checks the inventory through a running game: money and rune displays, the notification box,
 * stock and free-slot counts, adding, removing and dragging items, and restoring a saved record. A
 * test typically fills a PlayerData, hands it to StartWith, acts through game() or by dragging,
 * then reads the grids, the record and the item list back. These are separate views of the same
 * goods, so several tests compare more than one of them after an action. A test that writes money
 * or runes straight into record() has to call the matching Sync method before the screen follows.
 */
#include "items/ItemManager.h"
#include "tests/integration/items/InventoryFixture.h"

namespace anvil {
namespace {

class InventoryOperationsTest : public InventoryFixture {
 protected:
  // Pieces at slot positions from `first` on, `count` of them.
  static void AddPieces(PlayerData& data, int id, int first, int count) {
    // The arguments are identifier, amount, grade, enchantment and position. A position is the
    // grid number times 100 plus the slot index, so first 200 with count 22 fills slots 0 to 21 of
    // grid 2. Each piece gets its own entry, because a sword entry with a larger amount still
    // restores as one piece.
    for (int i = 0; i < count; ++i) data.item.emplace_back(id, 1, 0, 0, first + i);
  }
};

TEST_F(InventoryOperationsTest, MoneyIsShownAsGoldSilverAndBronzeEverywhere) {
  StartWith();
  struct Case {
    int money;
    const char* gold;
    const char* silver;
    const char* bronze;
  };
  // A gold is worth 100000 and a silver 1000, and the rest stays bronze: 128002 gives 1, then
  // 28002 / 1000 = 28, then 2. The largest 32-bit value shows that gold may exceed two digits, and
  // -20 that a small debt keeps its sign in the bronze field.
  for (const Case c :
       {Case{500, "0", "0", "500"}, Case{1000, "0", "1", "0"}, Case{99999, "0", "99", "999"},
        Case{100000, "1", "0", "0"}, Case{128002, "1", "28", "2"},
        Case{2147483647, "21474", "83", "647"}, Case{-20, "0", "0", "-20"}}) {
    SCOPED_TRACE(c.money);
    record().money = c.money;
    game().SyncCurrencies();
    EXPECT_EQ(game().money.pub.gold->text(), c.gold);
    EXPECT_EQ(game().money.pub.silver->text(), c.silver);
    EXPECT_EQ(game().money.pub.bronze->text(), c.bronze);
    EXPECT_EQ(game().money.inventory.gold->text(), c.gold);
    EXPECT_EQ(game().money.inventory.silver->text(), c.silver);
    EXPECT_EQ(game().money.inventory.bronze->text(), c.bronze);
  }
}

TEST_F(InventoryOperationsTest, ThePriceSheetIsReadAtStart) {
  StartWith();
  const ItemManager* sheet = ItemManager::Current();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->GetItemsCount(), ItemDatabase::Instance()->_MaterialList->itemList.size());
  ASSERT_NE(sheet->GetItem(kIronIngot), nullptr);
  EXPECT_EQ(sheet->GetItem(kIronIngot)->NAME(), "iron ingot");
}

TEST_F(InventoryOperationsTest, TheSameMessageTwiceShowsTheBoxAndThenHidesIt) {
  StartWith();
  // Drops the calls recorded during the start, so the count of 2 below covers just these two
  // notifications.
  audio.ClearCalls();
  game().Notification(Noti::Deficient_Money);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), localization.Translate("Noti_5"));
  // Repeating the message on show dismisses it, yet still plays the sound. The run that follows
  // gives the box time to go.
  game().Notification(Noti::Deficient_Money);
  Run(0.3f);
  EXPECT_FALSE(NoticeShown());
  EXPECT_EQ(audio.PlayCount("Notice_Sound"), 2);
}

TEST_F(InventoryOperationsTest, NoRunesTakesTheRuneStackOffTheGrid) {
  PlayerData stored;
  stored.runes = 5;
  StartWith(&stored);
  ASSERT_EQ(IdIn(1, 0), kRune);
  EXPECT_EQ(Slot(1, 0).item_Amount, 5);

  // Runes live in a counter of their own in the record, and SyncRuneAmount carries it to the grid.
  // At zero the slot has to be cleared, not left with a stack of 0, so that all 24 slots count as
  // free.
  record().runes = 0;
  game().SyncRuneAmount();
  EXPECT_FALSE(game().CheckStock(Item(kRune)));
  EXPECT_EQ(Grid(1).CheckEmptySlotNum(), kSlotsPerGrid);
}

TEST_F(InventoryOperationsTest, RunesShowInTheStackGridTwoAlreadyHolds) {
  PlayerData stored = RecordWithGrids();
  stored.runes = 3;
  StartWith(&stored);
  ASSERT_EQ(IdIn(1, 0), kRune);
  Drag(Slot(1, 0), "Tab_2");
  ASSERT_EQ(IdIn(2, 0), kRune);

  // The sync has to find the stack where the player put it. If it looked in grid 1 alone, a second
  // stack would appear there, which the last check rules out.
  record().runes = 7;
  game().SyncRuneAmount();

  EXPECT_EQ(Slot(2, 0).item_Amount, 7);
  EXPECT_EQ(Slot(2, 0).amount_Text->text(), "7");
  EXPECT_FALSE(Grid(1).CheckItemStock(Item(kRune), 1));
}

TEST_F(InventoryOperationsTest, WithTheExtraGridsLockedAFullFirstGridTakesNothing) {
  PlayerData stored;
  AddPieces(stored, kSword, 100, kSlotsPerGrid);
  StartWith(&stored);
  ASSERT_TRUE(Grid(1).IsFull());
  const std::size_t held = ItemDatabase::Instance()->items.size();

  EXPECT_FALSE(game().CheckInventoryEmpty());
  EXPECT_FALSE(game().CheckInventoryEmptyByAmount(1));
  // An amount of 0 fits even when no slot is free.
  EXPECT_TRUE(game().CheckInventoryEmptyByAmount(0));
  game().AddItem(Item(kShield), 1);
  game().AddItem(Item(kIronIngot), 3);

  EXPECT_EQ(record().item.size(), static_cast<std::size_t>(kSlotsPerGrid)) << "not even the record";
  EXPECT_EQ(ItemDatabase::Instance()->items.size(), held);
  EXPECT_EQ(game().CheckStockAmount(Item(kSword)), kSlotsPerGrid);
}

TEST_F(InventoryOperationsTest, StockAndFreeSlotsCountOverTheBoughtGrids) {
  PlayerData stored = RecordWithGrids(true);
  AddPieces(stored, kSword, 100, 20);
  AddPieces(stored, kSword, 200, 22);
  AddPieces(stored, kSword, 300, 18);
  stored.item.emplace_back(kIronIngot, 5, 0, 0, 318);
  StartWith(&stored);

  // 20 swords leave 4 of 24 slots in grid 1, 22 leave 2 in grid 2, and 18 plus the iron at slot 18
  // leave 5 in grid 3. Together that is 11, so 11 pieces fit and 12 do not.
  EXPECT_EQ(Grid(1).CheckEmptySlotNum(), 4);
  EXPECT_EQ(Grid(2).CheckEmptySlotNum(), 2);
  EXPECT_EQ(Grid(3).CheckEmptySlotNum(), 5);
  EXPECT_TRUE(game().CheckInventoryEmptyByAmount(11));
  EXPECT_FALSE(game().CheckInventoryEmptyByAmount(12));
  EXPECT_EQ(game().CheckStockAmount(Item(kSword)), 60);
  EXPECT_EQ(game().CheckStockAmount(Item(kIronIngot)), 5);

  // A material joins the stack grid 3 holds although grid 1 has room.
  game().AddItem(Item(kIronIngot), 2);
  EXPECT_EQ(Slot(3, 18).item_Amount, 7);
  EXPECT_EQ(Grid(1).CheckEmptySlotNum(), 4);

  // Removing more swords than grid 1 holds goes on into the next grids.
  game().RemoveItem(Item(kSword), 21);
  // The first 20 of the 21 swords empty grid 1 and the last one comes from grid 2, whose free
  // slots go from 2 to 3. That leaves 60 - 21 = 39.
  EXPECT_EQ(Grid(1).CheckEmptySlotNum(), kSlotsPerGrid);
  EXPECT_EQ(Grid(2).CheckEmptySlotNum(), 3);
  EXPECT_EQ(game().CheckStockAmount(Item(kSword)), 39);
  EXPECT_EQ(record().item.size(), 40u) << "39 swords and the iron";
}

TEST_F(InventoryOperationsTest, AnItemPlacedAtAPositionGoesToThatGridWhenItIsOpen) {
  const PlayerData stored = RecordWithGrids();
  StartWith(&stored);
  // The last argument is the wanted position: 205 means slot 5 of grid 2. When the position cannot
  // be used, the item goes to the first free slot instead.
  game().AddItem(Item(kShield), 1, 0, true, 0, 205);
  EXPECT_EQ(IdIn(2, 5), kShield);
  game().AddItem(Item(kSword), 1, 0, true, 0, 302);
  EXPECT_EQ(IdIn(1, 0), kSword) << "grid 3 is locked: anywhere instead";
  game().AddItem(Item(kKnife), 1, 0, true, 0, 50);
  EXPECT_EQ(IdIn(1, 1), kKnife) << "a position below 100: anywhere";
}

TEST_F(InventoryOperationsTest, ARecordRestoresHeldListAndGridsAtTheirPositions) {
  PlayerData stored = RecordWithGrids();
  stored.item.emplace_back(kIronIngot, 4, 1, 0, 999);
  stored.item.emplace_back(kSword, 3, 2, 1, 107);
  // Entries of the same material are added up on restore, 4 + 6 = 10. Position 999 names no slot
  // of the three grids, so the stack takes the first free one.
  stored.item.emplace_back(kIronIngot, 6, 2, 0, 999);
  stored.item.emplace_back(kShield, 1, 0, 0, 203);
  stored.item.emplace_back(99999, 1, 0, 0, 104);
  StartWith(&stored);

  const ItemDatabase& database = *ItemDatabase::Instance();
  ASSERT_EQ(database.items.size(), 3u) << "iron once, the sword once, the shield";
  EXPECT_EQ(database.GetAmountItem("iron ingot"), 10);
  EXPECT_EQ(Item(kIronIngot)->grade, 1) << "the first entry's grade";
  EXPECT_EQ(IdIn(1, 0), kIronIngot);
  EXPECT_EQ(Slot(1, 0).item_Amount, 10);
  EXPECT_EQ(IdIn(1, 7), kSword);
  EXPECT_EQ(Slot(1, 7).grade, 2);
  EXPECT_EQ(Slot(1, 7).enchantment, 1);
  EXPECT_EQ(game().CheckStockAmount(Item(kSword)), 1) << "a sword saved with amount 3 is one piece";
  EXPECT_EQ(IdIn(2, 3), kShield);
  EXPECT_FALSE(Slot(1, 4).IsAssigned()) << "an unknown identifier is skipped";
}

TEST_F(InventoryOperationsTest, SavingAndRestoringKeepsEverySlotsPlace) {
  const PlayerData stored = RecordWithGrids();
  StartWith(&stored);
  game().AddItem(Item(kIronIngot), 12);
  game().AddItem(Item(kSword), 1, 3, true, 2);
  game().AddItem(Item(kShield), 1, 1);
  game().AddItem(Item(kKnife), 1);
  // The four adds fill slots 0 to 3 in order. The last drag drops the iron on the knife's slot,
  // and the count of 4 below shows that neither is lost.
  Drag(Slot(1, 1), Slot(1, 9));
  Drag(Slot(1, 2), "Tab_2");
  Drag(Slot(1, 0), Slot(1, 3));

  struct Shown {
    int grid, index, id, amount, grade, enchantment;
    bool operator==(const Shown&) const = default;
  };
  // Walks grids and slots in a fixed order, so two snapshots can be compared index by index. The
  // locked grid 3 is included, so an item that strayed there would be seen.
  const auto snapshot = [this] {
    std::vector<Shown> shown;
    for (int grid = 1; grid <= 3; ++grid) {
      for (const ItemSlotManager* slot : Grid(grid).slots) {
        if (!slot->IsAssigned()) continue;
        shown.push_back({grid, slot->slotNum, slot->GetInfo()->ID, slot->item_Amount, slot->grade,
                         slot->enchantment});
      }
    }
    return shown;
  };
  const std::vector<Shown> before = snapshot();
  ASSERT_EQ(before.size(), 4u);

  game().Save();
  Run(0.5f);
  StopGame();
  // No record is stored by hand here, and the one stored at the beginning held no items, so what
  // the slots show now can only come from Save.
  StartGame();

  const std::vector<Shown> after = snapshot();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(after[i], before[i]) << "grid " << before[i].grid << " slot " << before[i].index;
  }
}

}  // namespace
}  // namespace anvil
