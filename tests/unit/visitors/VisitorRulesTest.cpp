/*
 * Checks the pure calculations behind visits: prices, waiting times, request sizes, the choice of
 * visitor and the scripted requests. The expected numbers are written out by hand, so a change in
 * rounding shows up as a difference of one.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "visitors/VisitorRules.h"

namespace anvil {
namespace {

// What a deal pays: each piece at the order price (30 % over its sell value), then the
// visitor's bonus, both floored in single precision.
TEST(VisitorRulesTest, ADealPaysTheOrderPriceOfEachPiecePlusTheBonus) {
  struct Entry {
    int sellValue;
    int pieces;
  };
  struct Case {
    std::vector<Entry> entries;
    int bonus;
    int paid;
  };
  // In the second row 15 % of 1300 would be exactly 195, but the single-precision product falls
  // just below it and is floored to 194.
  const Case cases[] = {
      {{{100, 5}}, 10, 714},           // 650 + 64, not 65: 10 x 0.01 in single precision
      {{{200, 5}}, 15, 1494},          // 1300 + 194
      {{{100, 2}, {40, 1}}, 20, 374},  // 260 + 52 = 312, + 62
      {{{240, 5}}, 0, 1560},
  };
  for (const Case& c : cases) {
    int price = 0;
    for (const Entry& entry : c.entries) {
      // The price is floored per piece before it is multiplied, and the bonus is applied once to
      // the sum: 130 x 2 + 52 x 1 = 312 in the third row.
      price += VisitorRules::OrderPrice(entry.sellValue, 30) * entry.pieces;
    }
    EXPECT_EQ(VisitorRules::WithBonus(price, c.bonus), c.paid) << "bonus " << c.bonus;
  }
}

TEST(VisitorRulesTest, TheWaitGrowsByHalfAMinuteForEveryPieceAsked) {
  EXPECT_EQ(VisitorRules::WaitMinutes(5, std::array{5}), 7) << "5 + floor(2.5)";
  // Pieces are added up before halving. Flooring each entry by itself would give 1 + 1 + 1 = 3 and
  // a wait of 8.
  EXPECT_EQ(VisitorRules::WaitMinutes(5, std::array{3, 3, 3}), 9) << "5 + floor(4.5)";
  EXPECT_EQ(VisitorRules::WaitMinutes(5, std::array{1}), 5);
  EXPECT_EQ(VisitorRules::WaitMinutes(0, std::array<int, 0>{}), 0);
}

TEST(VisitorRulesTest, ARequestNamesAsManyItemsAsItsAmountsSay) {
  // One item counts without an argument of its own, and each non-zero argument adds another,
  // whatever its size.
  EXPECT_EQ(VisitorRules::RequestCount(0, 0), 1);
  EXPECT_EQ(VisitorRules::RequestCount(1, 0), 2);
  EXPECT_EQ(VisitorRules::RequestCount(3, 3), 3);
}

TEST(VisitorRulesTest, EachVisitorHasAQuarterOfTheRandomVisits) {
  std::array<int, kConversationNPCs> visits{};
  // Goes through the rolls 0 to 99 once each, so the shares are exact and not a matter of chance.
  for (int r = 0; r < 100; ++r) ++visits[static_cast<std::size_t>(VisitorRules::RandomVisitor(r))];
  EXPECT_EQ(visits, (std::array<int, kConversationNPCs>{25, 25, 25, 25}));
  EXPECT_EQ(VisitorRules::RandomVisitor(24), ConversationNPC::Goblin);
  EXPECT_EQ(VisitorRules::RandomVisitor(25), ConversationNPC::Dwarf);
  EXPECT_EQ(VisitorRules::RandomVisitor(99), ConversationNPC::Sorcerer);
}

// The scripted requests with their reward and bonus, and the return and thank-you lines of
// each visitor's own list.
TEST(VisitorRulesTest, TheScriptedVisitsAskAndPayAsTheStoriesSay) {
  struct Case {
    ConversationNPC npc;
    int line;
    int firstItem;
    int reward;
    int bonus;
  };
  const Case cases[] = {
      {ConversationNPC::Goblin, 5, 165, 72, 10}, {ConversationNPC::Dwarf, 4, 183, 39, 15},
      {ConversationNPC::Woman, 4, 164, 356, 3},  {ConversationNPC::Woman, 10, 207, 4, 3},
      {ConversationNPC::Sorcerer, 4, 153, 4, 5}, {ConversationNPC::Sorcerer, 9, 200, 12, 10},
  };
  for (const Case& c : cases) {
    const VisitorRules::ScriptedRequest* request = VisitorRules::RequestAtLine(c.npc, c.line);
    // Stops the test on null, because the next lines read through the pointer.
    ASSERT_NE(request, nullptr) << static_cast<int>(c.npc) << " line " << c.line;
    EXPECT_EQ(request->items[0].id, c.firstItem);
    EXPECT_EQ(request->rewardItemID, c.reward);
    EXPECT_EQ(request->rewardPercent, c.bonus);
  }
  EXPECT_EQ(VisitorRules::RequestAtLine(ConversationNPC::Goblin, 4), nullptr);
  EXPECT_EQ(VisitorRules::RequestAtLine(ConversationNPC::Dwarf, 10), nullptr);
  for (const ConversationNPC npc : {ConversationNPC::Goblin, ConversationNPC::Dwarf,
                                    ConversationNPC::Woman, ConversationNPC::Sorcerer}) {
    const VisitorRules::Lines& lines = VisitorRules::LinesOf(npc);
    // The cast turns a negative index into a huge number, so this check catches it too.
    EXPECT_LT(static_cast<std::size_t>(lines.thanksLine), VisitorRules::LineKeys(npc).size());
    EXPECT_EQ(lines.thanksLine, lines.returnLine + 1);
  }
}

}  // namespace
}  // namespace anvil
