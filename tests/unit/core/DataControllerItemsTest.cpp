/*
 * Checks how the save controller adds, places, enchants and deletes entries in the player's item
 * list. The fixture builds a controller in an engine without services and gives the tests one
 * material and one weapon; the tests call the controller and then read the list through entries().
 * Whole lists are compared in order, because several operations pick the first entry that matches.
 * The values of an ItemList are item, amount, grade, enchantment and slot position, in that order.
 */
#include <gtest/gtest.h>

#include "core/DataController.h"
#include "items/catalogue/MA_Item.h"
#include "platform/engine/Engine.h"

namespace anvil {
namespace {

// The record-level inventory operations of the save controller, on a controller that lives in
// a bare engine (no services: nothing is loaded or saved).
class DataControllerItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    controller = engine.persistentScene().CreateObject("Saves")->AddComponent<DataController>();
    iron.ID = 308;
    iron.sort = "Material";
    sword.ID = 101;
    sword.sort = "Weapon";
  }

  // Returns the live list by reference, so a test can fill it directly as well as read what the
  // controller did.
  std::vector<ItemList>& entries() { return controller->playerData.item; }

  Engine engine;
  DataController* controller = nullptr;
  MA_Item iron;
  MA_Item sword;
};

TEST_F(DataControllerItemsTest, MaterialsStackInOneEntryOtherGoodsGetOneEach) {
  controller->AddItem(iron, 10, 0, 0);
  controller->AddItem(iron, 5, 0, 0);
  controller->AddItem(sword, 1, 2, 0);
  controller->AddItem(sword, 1, 1, 3);
  ASSERT_EQ(entries().size(), 3u);
  // The two iron calls add up, 10 + 5 = 15, while the two swords stay apart. The last value is the
  // slot position, which is 999 as long as none has been given.
  EXPECT_EQ(entries()[0], ItemList(308, 15, 0, 0, 999));
  EXPECT_EQ(entries()[1], ItemList(101, 1, 2, 0, 999));
  EXPECT_EQ(entries()[2], ItemList(101, 1, 1, 3, 999));
}

TEST_F(DataControllerItemsTest, SlotPositionsGoToEntriesOfOneItemInTurn) {
  controller->AddItem(sword, 1, 0, 0);
  controller->AddItem(iron, 3, 0, 0);
  controller->AddItem(sword, 1, 1, 0);
  // The first call places the grade 0 sword and the second the grade 1 sword, although both name
  // only item 101. Placing also changes the order: the list starts as sword, iron, sword and ends
  // with the iron in front, so an index taken before the call may point to another entry after it.
  controller->SetSlotPosition(101, 103);
  controller->SetSlotPosition(101, 107);
  ASSERT_EQ(entries().size(), 3u);
  EXPECT_EQ(entries()[0].itemID, 308);
  EXPECT_EQ(entries()[1], ItemList(101, 1, 0, 0, 103));
  EXPECT_EQ(entries()[2], ItemList(101, 1, 1, 0, 107));
}

TEST_F(DataControllerItemsTest, SetEnchantTouchesTheFirstEntryOfThatGradeOnly) {
  controller->AddItem(sword, 1, 2, 0);
  controller->AddItem(sword, 1, 2, 0);
  // Both swords match grade 2, so this shows that the search stops at the first match: one becomes
  // 4, the other stays 0.
  controller->SetEnchant(sword, 2, 4);
  EXPECT_EQ(entries()[0].itemEnchant, 4);
  EXPECT_EQ(entries()[1].itemEnchant, 0);
}

// One call of DeleteItem and the full list it must leave. A grade of 999 matches entries of any
// grade.
struct DeleteCase {
  const char* name;
  int id;
  int amount;
  int grade;
  bool deleteAll;
  std::vector<ItemList> expected;
};

class DeleteItemTest : public DataControllerItemsTest,
                       public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteItemTest, RemovesWhatTheRulesSay) {
  // Two swords of different grades, an iron stack of 10, another sword of grade 1.
  entries() = {ItemList(101, 1, 0, 0), ItemList(308, 10, 0, 0), ItemList(101, 1, 2, 0),
               ItemList(101, 1, 1, 0)};
  const DeleteCase& c = GetParam();
  controller->DeleteItem(c.id, c.amount, c.grade, c.deleteAll);
  // Vector equality also compares the order, so the entries that remain must keep their places
  // relative to each other.
  EXPECT_EQ(entries(), c.expected);
}

// Deletion goes from the front: two swords of any grade takes those of grades 0 and 2 and leaves
// grade 1. Asking for 9 when three are held removes the three and leaves the iron alone. Taking 3
// from the stack of 10 leaves 7, and taking all 10 removes the entry instead of leaving one with
// amount zero. The names become part of the test names, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteItemTest,
    ::testing::Values(
        DeleteCase{"sword_two_any_grade",
                   101,
                   2,
                   999,
                   false,
                   {ItemList(308, 10, 0, 0), ItemList(101, 1, 1, 0)}},
        DeleteCase{"sword_one_of_grade_2",
                   101,
                   1,
                   2,
                   false,
                   {ItemList(101, 1, 0, 0), ItemList(308, 10, 0, 0), ItemList(101, 1, 1, 0)}},
        DeleteCase{"sword_amount_zero_changes_nothing",
                   101,
                   0,
                   999,
                   false,
                   {ItemList(101, 1, 0, 0), ItemList(308, 10, 0, 0), ItemList(101, 1, 2, 0),
                    ItemList(101, 1, 1, 0)}},
        DeleteCase{"sword_more_than_held", 101, 9, 999, false, {ItemList(308, 10, 0, 0)}},
        DeleteCase{"sword_delete_all_of_grade_0",
                   101,
                   1,
                   0,
                   true,
                   {ItemList(308, 10, 0, 0), ItemList(101, 1, 2, 0), ItemList(101, 1, 1, 0)}},
        DeleteCase{"iron_part_of_a_stack",
                   308,
                   3,
                   999,
                   false,
                   {ItemList(101, 1, 0, 0), ItemList(308, 7, 0, 0), ItemList(101, 1, 2, 0),
                    ItemList(101, 1, 1, 0)}},
        DeleteCase{"iron_whole_stack",
                   308,
                   10,
                   999,
                   false,
                   {ItemList(101, 1, 0, 0), ItemList(101, 1, 2, 0), ItemList(101, 1, 1, 0)}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Enchanting changes or destroys one piece: the entry of its own grade and level, never the
// first entry of that item and grade.
TEST_F(DataControllerItemsTest, APieceIsFoundByItsGradeAndItsEnchantment) {
  // The first two pieces share a grade and the last two share an enchantment, so a search by only
  // one of these would hit the wrong piece.
  controller->AddItem(sword, 1, 2, 0, 101);
  controller->AddItem(sword, 1, 2, 5, 102);
  controller->AddItem(sword, 1, 1, 5, 103);

  EXPECT_TRUE(controller->EnchantPiece(101, 2, 5, 6));
  EXPECT_EQ(entries()[0], ItemList(101, 1, 2, 0, 101));
  EXPECT_EQ(entries()[1], ItemList(101, 1, 2, 6, 102));
  EXPECT_EQ(entries()[2], ItemList(101, 1, 1, 5, 103));

  // Grade 1 at +5 is the third entry. The grade 2 piece was raised to +6 above and has to stay.
  EXPECT_TRUE(controller->DeletePiece(101, 1, 5));
  ASSERT_EQ(entries().size(), 2u);
  EXPECT_EQ(entries()[1], ItemList(101, 1, 2, 6, 102));

  // When no piece matches, the call returns false and the list keeps its size.
  EXPECT_FALSE(controller->EnchantPiece(101, 2, 9, 10)) << "no piece at +9";
  EXPECT_FALSE(controller->DeletePiece(101, 3, 0)) << "no piece of grade S";
  EXPECT_EQ(entries().size(), 2u);
}

TEST_F(DataControllerItemsTest, EnchantingOneOfAlikePiecesKeptTogetherGivesItAnEntryOfItsOwn) {
  // One entry with amount 2 stands for two alike pieces. Enchanting one lowers that entry to 1 and
  // appends a new entry at +4, which takes over slot position 104.
  controller->AddItem(sword, 2, 1, 3, 104);
  EXPECT_TRUE(controller->EnchantPiece(101, 1, 3, 4));
  ASSERT_EQ(entries().size(), 2u);
  EXPECT_EQ(entries()[0], ItemList(101, 1, 1, 3, 104));
  EXPECT_EQ(entries()[1], ItemList(101, 1, 1, 4, 104));
}

}  // namespace
}  // namespace anvil
