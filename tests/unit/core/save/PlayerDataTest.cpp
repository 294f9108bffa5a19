/*
 * Pins the default values of a fresh player record, the default slot of an inventory entry and the
 * comparison of records. Other tests build on these defaults, such as the JSON text expected for a
 * fresh record, so changing one here affects them too.
 */
#include <gtest/gtest.h>

#include "core/save/PlayerData.h"

namespace anvil {
namespace {

TEST(PlayerDataTest, FreshRecordHoldsWhatANewPlayerStartsWith) {
  const PlayerData data;
  EXPECT_EQ(data.level, 1);
  EXPECT_EQ(data.exp, 0.0F);
  EXPECT_EQ(data.reputation, 0);
  EXPECT_EQ(data.money, 500);
  EXPECT_TRUE(data.item.empty());
  EXPECT_EQ(data.booster, 0);
  EXPECT_TRUE(data.removeAd);
  EXPECT_TRUE(data.vibration);
  EXPECT_FALSE(data.tutorialComplete);
  EXPECT_EQ(data.newbie, 0);
  EXPECT_EQ(data.demoInt, 0);
  EXPECT_EQ(data.chargingBoost, 0);
  EXPECT_EQ(data.treasureAmount, 0);
  EXPECT_FALSE(data.isTraveling);
  EXPECT_EQ(data.OriginSetTime, 0);
  EXPECT_FALSE(data.GoalTime.has_value());
  EXPECT_EQ(data.productionNum, 0);
  EXPECT_FALSE(data.purchase_Inventory1);
  EXPECT_FALSE(data.purchase_Inventory2);
  EXPECT_EQ(data.runes, 0);
  EXPECT_EQ(data.skillPoint, 0);
  // The vectors start at full length, filled with zero or false, not empty.
  EXPECT_EQ(data.skillSet, std::vector<std::int32_t>(10, 0));
  EXPECT_EQ(data.quest, std::vector<bool>(28, false));
}

TEST(PlayerDataTest, EntryWithoutSlotPositionHasNoRememberedPlace) {
  const ItemList entry(301, 4, 2, 1);
  EXPECT_EQ(entry.itemID, 301);
  EXPECT_EQ(entry.itemAmount, 4);
  EXPECT_EQ(entry.itemGrade, 2);
  EXPECT_EQ(entry.itemEnchant, 1);
  // Leaving out the fifth constructor argument gives 999, while a given one, as in the next line,
  // is kept.
  EXPECT_EQ(entry.slotPosition, 999);
  EXPECT_EQ(ItemList(301, 4, 2, 1, 107).slotPosition, 107);
}

TEST(PlayerDataTest, EqualityLooksAtEveryEntryField) {
  PlayerData a;
  a.item.emplace_back(1, 2, 3, 4, 105);
  PlayerData b = a;
  EXPECT_EQ(a, b);
  // Only this one field differs, so the inequality can come from nowhere else.
  b.item[0].slotPosition = 106;
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace anvil
