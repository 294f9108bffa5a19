/*
 * Tests the item grid: how pieces and materials find a slot, how they leave again and how much of
 * a material the grid reports. Pieces take one slot each, while a material gathers in a single
 * stack. Placing an item can also record it for the player, in which case the saved record and the
 * item database change along with the slots.
 */
#include <vector>

#include "tests/unit/items/ItemsFixture.h"

namespace anvil::items_test {
namespace {

class AssignTest : public ItemsFixture {
 protected:
  // Ten slots in a grid numbered 100. Positions passed to AssignItem count from that number, so
  // 103 means slot 3.
  AssignTest() : grid(AddGrid("Grid", 10, 100)) {}

  // What each slot shows: the identifier (0 when free) and the count.
  std::vector<std::pair<int, int>> Contents() const {
    std::vector<std::pair<int, int>> shown;
    for (const ItemSlotManager* slot : grid.slots) {
      shown.emplace_back(slot->GetInfo() ? slot->GetInfo()->ID : 0, slot->item_Amount);
    }
    return shown;
  }

  Assign& grid;
};

TEST_F(AssignTest, SlotsAreCollectedInContainerOrderAndNumbered) {
  ASSERT_EQ(grid.slots.size(), 10u);
  for (std::size_t i = 0; i < grid.slots.size(); ++i) {
    EXPECT_EQ(grid.slots[i]->slotNum, static_cast<int>(i));
    EXPECT_EQ(grid.slots[i]->gridNum, 100);
  }
  grid.slots[4]->gameObject().SetActive(false);
  // Collecting again skips the inactive slot and numbers the rest afresh, so what was slot 5 now
  // answers to 4.
  grid.CollectSlots();
  EXPECT_EQ(grid.slots.size(), 9u) << "an inactive slot takes no part";
  EXPECT_EQ(grid.slots[4]->slotNum, 4);
}

TEST_F(AssignTest, PiecesTakeASlotEachWithTheirGradeAndEnchantment) {
  // The arguments after the item are count, grade, whether to record it for the player, and
  // enchantment. With false only the slots change.
  grid.AssignItem(&Sword(), 3, 2, false, 1);

  for (int i = 0; i < 3; ++i) {
    const ItemSlotManager& slot = *grid.slots[static_cast<std::size_t>(i)];
    EXPECT_EQ(slot.GetInfo(), &Sword()) << "slot " << i;
    EXPECT_EQ(slot.grade, 2);
    EXPECT_EQ(slot.enchantment, 1);
    EXPECT_EQ(slot.item_Amount, 1);
  }
  EXPECT_FALSE(grid.slots[3]->IsAssigned());
  EXPECT_EQ(grid.CheckEmptySlotNum(), 7);
}

TEST_F(AssignTest, AMaterialJoinsItsStackWhereverThePositionPoints) {
  grid.slots[4]->Assign(&Iron(), 10);
  grid.AssignItem(&Iron(), 5, 0, false);
  EXPECT_EQ(grid.slots[4]->item_Amount, 15);
  EXPECT_EQ(grid.slots[4]->amount_Text->text(), "15");
  // Position 101 points at the free slot 1, yet the iron joins its stack in slot 4, because an
  // existing stack goes before the position.
  grid.AssignItem(&Iron(), 5, 0, false, 0, 100, 101);
  EXPECT_EQ(grid.slots[4]->item_Amount, 20);
  EXPECT_EQ(grid.CheckEmptySlotNum(), 9) << "no new slot is used";
}

TEST_F(AssignTest, APositionPicksItsSlotAndATakenOneFallsBackToTheFirstFree) {
  grid.AssignItem(&Sword(), 1, 0, false, 0, 100, 103);
  EXPECT_EQ(grid.slots[3]->GetInfo(), &Sword());
  EXPECT_EQ(grid.CheckEmptySlotNum(), 9);

  grid.AssignItem(&Shield(), 1, 0, false, 0, 100, 103);
  EXPECT_EQ(grid.slots[3]->GetInfo(), &Sword()) << "the taken slot keeps its piece";
  EXPECT_EQ(grid.slots[0]->GetInfo(), &Shield());
  // 150 would be slot 50 of ten, so it is treated like a taken slot; slot 0 was filled just above,
  // which leaves slot 1 as the first free one.
  grid.AssignItem(&Shield(), 1, 0, false, 0, 100, 150);
  EXPECT_EQ(grid.slots[1]->GetInfo(), &Shield()) << "a position outside the grid";
}

TEST_F(AssignTest, TakingMaterialsOutLowersAStackOrEmptiesIt) {
  grid.slots[2]->Assign(&Iron(), 10);
  grid.UnassignItem(&Iron(), 3);
  EXPECT_EQ(grid.slots[2]->item_Amount, 7);
  grid.UnassignItem(&Iron(), 7);
  EXPECT_FALSE(grid.slots[2]->IsAssigned());

  grid.slots[1]->Assign(&Iron(), 4);
  grid.slots[6]->Assign(&Iron(), 9);
  // With the last argument true the count of 1 is ignored and both stacks are emptied.
  grid.UnassignItem(&Iron(), 1, true);
  EXPECT_EQ(grid.CheckEmptySlotNum(), 10) << "every iron stack goes";
  grid.UnassignItem(&Iron(), 50);
  EXPECT_EQ(grid.CheckEmptySlotNum(), 10) << "more than is there empties what there is";
}

TEST_F(AssignTest, TakingPiecesOutEmptiesTheFirstSlotsInOrder) {
  for (const std::size_t at : {1u, 5u, 8u}) grid.slots[at]->Assign(&Sword());
  // Gives the middle sword another grade, to show that slot order alone decides which pieces go.
  grid.slots[5]->grade = 3;
  grid.UnassignItem(&Sword(), 2);
  EXPECT_FALSE(grid.slots[1]->IsAssigned());
  EXPECT_FALSE(grid.slots[5]->IsAssigned()) << "grade is not looked at";
  EXPECT_TRUE(grid.slots[8]->IsAssigned());
}

TEST_F(AssignTest, StockIsTheHeldCountOfTheMaterialInTheGridHoldingIt) {
  Assign& other = AddGrid("Other", 4, 200, 500.0f);
  // Recorded for the player as well, yet the other grid reports 0 below, since it answers for its
  // own slots only.
  grid.AssignItem(&Iron(), 12, 0, true);
  EXPECT_EQ(grid.CheckItemStockAmount(&Iron()), 12);
  EXPECT_TRUE(grid.CheckItemStock(&Iron(), 12));
  EXPECT_FALSE(grid.CheckItemStock(&Iron(), 13));
  EXPECT_EQ(other.CheckItemStockAmount(&Iron()), 0);
  // A missing item is refused even when none are asked for.
  EXPECT_FALSE(grid.CheckItemStock(nullptr, 0));
  EXPECT_EQ(grid.CheckItemStockAmount(nullptr), 0);
  EXPECT_TRUE(grid.CheckDuplicateItem(&Iron()));
  EXPECT_FALSE(other.CheckDuplicateItem(&Iron()));
}

TEST_F(AssignTest, AddingForThePlayerRecordsEvenWhenTheGridIsFull) {
  Assign& small = AddGrid("Small", 1, 300, 500.0f);
  small.AssignItem(&Shield(), 1, 0, false);
  ASSERT_TRUE(small.IsFull());

  // The only slot is taken, so nothing can be shown, but the player must not lose the items and
  // they are recorded all the same.
  small.AssignItem(&Sword(), 2, 1, true, 3);
  small.AssignItem(&Iron(), 4, 0, true);

  EXPECT_EQ(small.slots[0]->GetInfo(), &Shield()) << "nothing is placed";
  ASSERT_EQ(record().item.size(), 2u);
  // The record keeps both swords as one entry with count 2, whereas the database below holds them
  // as two pieces.
  EXPECT_EQ(record().item[0], (ItemList{kSword, 2, 1, 3, 999}));
  EXPECT_EQ(record().item[1], (ItemList{kIron, 4, 0, 0, 999}));
  EXPECT_EQ(database->items.size(), 3u) << "two swords and the iron stack are held";
  EXPECT_EQ(database->GetAmountItem("iron ingot"), 4);
}

TEST_F(AssignTest, AGridWithoutSlotsIsFull) {
  // No slots means no free ones, so the grid counts as full and assigning to it does nothing.
  Assign& empty = AddGrid("Empty", 0, 100, 500.0f);
  EXPECT_TRUE(empty.IsFull());
  EXPECT_EQ(empty.CheckEmptySlotNum(), 0);
  empty.AssignItem(&Sword(), 1, 0, false);
  EXPECT_TRUE(empty.slots.empty());
}

TEST_F(AssignTest, SettingTheAmountRewritesEverySlotOfTheItem) {
  grid.slots[0]->Assign(&Material(kRune), 3);
  grid.slots[7]->Assign(&Material(kRune), 1);
  // The amount replaces the old one and is not added: stacks of 3 and 1 both become 9.
  grid.SetAmount(&Material(kRune), 9);
  EXPECT_EQ(grid.slots[0]->item_Amount, 9);
  EXPECT_EQ(grid.slots[7]->amount_Text->text(), "9");
}

TEST_F(AssignTest, TheVendorListShowsAnItemWithACountInItsSlot) {
  grid.AssignVendorItem(&Iron(), 99999, 2);
  // Vendor slots go by plain index. 40 is beyond the ten slots and is ignored, so slot 2 keeps its
  // count and nine stay free.
  grid.AssignVendorItem(&Iron(), 1, 40);
  EXPECT_EQ(Contents()[2], (std::pair{kIron, 99999}));
  EXPECT_EQ(grid.CheckEmptySlotNum(), 9);
}

}  // namespace
}  // namespace anvil::items_test
