/*
 * Pins down the arithmetic and the admission rules of OrderManager through its static functions,
 * without building an order or a shop. Prices and payments are whole numbers, so the tables favour
 * inputs where rounding shows. The bonus tests cover grades and enchantment levels, and the rarity
 * test passes in its own answer to which skills are at their limit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "shop/OrderManager.h"

namespace anvil {
namespace {

TEST(OrderRulesTest, OfferedPriceIsTheMarkedUpSellValueWorkedInFloats) {
  struct Case {
    int sellValue;
    int rewardPercent;
    int price;
  };
  // 1.3 x 90 is 116.99999 in single precision: the offer is 116, not 117.
  for (const Case& c :
       {Case{90, 30, 116}, Case{100, 30, 130}, Case{500, 30, 650}, Case{1000, 30, 1300},
        Case{125, 30, 162}, Case{125, 0, 125}, Case{0, 30, 0}}) {
    EXPECT_EQ(OrderManager::OrderPrice(c.sellValue, c.rewardPercent), c.price)
        << c.sellValue << " at " << c.rewardPercent << "%";
  }
}

TEST(OrderRulesTest, PaymentAddsTheFlooredBonusOfTheBase) {
  struct Case {
    int base;
    int bonusPercent;
    int payment;
  };
  // S grade (10) + enchantment 6 (10) + a 5 % haggle on 1300; S alone on 650 gives 64, not 65.
  for (const Case& c : {Case{1300, 25, 1625}, Case{650, 10, 714}, Case{162, 0, 162},
                        Case{162, 3, 166}, Case{162, 215, 510}}) {
    EXPECT_EQ(OrderManager::Payment(c.base, c.bonusPercent), c.payment)
        << c.bonusPercent << "% of " << c.base;
  }
}

TEST(OrderRulesTest, GradesGiveTheirLetterAndBonus) {
  struct Case {
    int grade;
    const char* letter;
    int bonus;
  };
  for (const Case& c : {Case{0, "C", 0}, Case{1, "B", 3}, Case{2, "A", 5}, Case{3, "S", 10}}) {
    EXPECT_EQ(OrderManager::GradeLetter(c.grade), c.letter);
    EXPECT_EQ(OrderManager::GradeBonus(c.grade), c.bonus) << "grade " << c.grade;
  }
}

TEST(OrderRulesTest, EnchantmentBonusFollowsItsTableAndStaysAtTheTopBeyondIt) {
  const int table[] = {0, 1, 2, 3, 4, 5, 10, 25, 50, 80, 100, 120, 150, 200};
  for (int level = 0; level < 14; ++level) {
    EXPECT_EQ(OrderManager::GetEnchantBonus(level), table[level]) << "level " << level;
  }
  // Levels outside the table get its last value, and that includes a negative one, which does not
  // fall back to 0.
  for (const int other : {14, 15, 99, -1}) {
    EXPECT_EQ(OrderManager::GetEnchantBonus(other), 200) << "level " << other;
  }
}

TEST(OrderRulesTest, RarityNeedsReputationAboveItsShareAndItsSkillAtTheLimit) {
  constexpr int kMax = 7000;
  // Exactly the skills that the four upper rarities ask for, so with this set reputation alone
  // decides.
  const std::set<int> mastered = {2, 4, 7, 9};
  const std::function<bool(int)> all = [&](int k) { return mastered.contains(k); };
  const std::function<bool(int)> none = [](int) { return false; };
  struct Case {
    ItemQuality quality;
    int lastRefused;  // with its skill at the limit
    int skill;
  };
  // Poor needs neither reputation nor skill. Common needs no skill either, but its reputation must
  // be above 100, not equal to it.
  EXPECT_TRUE(OrderManager::QualityAdmitted(ItemQuality::Poor, 0, kMax, none));
  EXPECT_FALSE(OrderManager::QualityAdmitted(ItemQuality::Common, 100, kMax, all));
  EXPECT_TRUE(OrderManager::QualityAdmitted(ItemQuality::Common, 101, kMax, none));
  // The limits are shares of the maximum of 7000: 8% is 560, 30% is 2100, 50% is 3500 and 90% is
  // 6300. Reputation exactly at the share is still refused, and one point more is admitted.
  for (const Case& c : {Case{ItemQuality::Uncommon, 560, 2}, Case{ItemQuality::Rare, 2100, 4},
                        Case{ItemQuality::Epic, 3500, 7}, Case{ItemQuality::Legendary, 6300, 9}}) {
    const int q = static_cast<int>(c.quality);
    EXPECT_FALSE(OrderManager::QualityAdmitted(c.quality, c.lastRefused, kMax, all)) << q;
    EXPECT_TRUE(OrderManager::QualityAdmitted(c.quality, c.lastRefused + 1, kMax, all)) << q;
    // Only its own skill opens it.
    const std::function<bool(int)> others = [&](int k) { return k != c.skill; };
    EXPECT_FALSE(OrderManager::QualityAdmitted(c.quality, kMax, kMax, others)) << q;
  }
  // A quality number of 6 is refused even with full reputation and the skills at their limit.
  EXPECT_FALSE(OrderManager::QualityAdmitted(static_cast<ItemQuality>(6), kMax, kMax, all));
}

TEST(OrderRulesTest, PricesSplitIntoGoldSilverAndBronze) {
  // The remainder carries down through the coins: 1234567 less 12 x 100000 leaves 34567, and less
  // 34 x 1000 leaves 567.
  EXPECT_EQ(OrderManager::TransCurrency(1234567), (Currency{12, 34, 567}));
  EXPECT_EQ(OrderManager::TransCurrency(116), (Currency{0, 0, 116}));
  EXPECT_EQ(OrderManager::TransCurrency(100000), (Currency{1, 0, 0}));
}

}  // namespace
}  // namespace anvil
