/*
 * Checks the rules that turn reputation and level into a quest and a frame number, and the texts
 * looked up for messages and dialogs. The number rules are static functions, tested with tables of
 * values around each limit. The text tests fill a Localization with small tables, build a
 * TextString on it and read the messages back, also after a change of language and after the
 * Localization has been replaced.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/TextString.h"
#include "platform/localization/Localization.h"

namespace anvil {
namespace {

TEST(GameRulesTest, ReputationPicksTheReputationQuest) {
  // Below 1000 the quest is 0. From 1000 on it is the full thousands plus 4, up to 11: 2999 gives
  // 2 + 4 = 6, 7000 gives 11, and 250000 stays at 11.
  const std::vector<std::pair<int, int>> cases = {
      {0, 0},    {999, 0},  {1000, 5},  {1999, 5},  {2000, 6},  {2999, 6},    {3000, 7}, {4000, 8},
      {4999, 8}, {5000, 9}, {6000, 10}, {6999, 10}, {7000, 11}, {250000, 11}, {-5, 0}};
  for (const auto& [reputation, quest] : cases) {
    EXPECT_EQ(GameManager::ReputationQuest(reputation), quest) << "reputation " << reputation;
  }
}

TEST(GameRulesTest, LevelPicksTheLevelFrame) {
  // The frame is the level divided by ten, rounded down: 99 gives 9 and 109 gives 10. From 110,
  // past the last frame, it falls back to 0.
  const std::vector<std::pair<int, int>> cases = {{1, 0},  {9, 0},    {10, 1},   {19, 1}, {20, 2},
                                                  {99, 9}, {100, 10}, {109, 10}, {110, 0}};
  for (const auto& [level, frame] : cases) {
    EXPECT_EQ(GameManager::LevelFrame(level), frame) << "level " << level;
  }
}

class TextStringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Localization::Table english = {{"Noti_2", "Your bags are full."},
                                   {"Noti_5", "Not enough money."},
                                   {"Noti_20", "A knight wields a sword or a dagger."},
                                   {"Dialog_R1", "The crown requires your finest work."}};
    Localization::Table german = {{"Noti_5", "Nicht genug Geld."}};
    localization.SetTable("en", english);
    localization.SetTable("de", german);
    localization.SetLanguage("en");
  }
  Localization localization;
};

TEST_F(TextStringTest, MessagesShowTheirKeysWhoseNumbersFollowTheFieldOrder) {
  TextString texts(localization);
  EXPECT_EQ(texts.TextOf(Noti::FullInventory), "Your bags are full.");
  EXPECT_EQ(texts.TextOf(Noti::Deficient_Money), "Not enough money.");
  EXPECT_EQ(texts.TextOf(Noti::Dismatch_Knight), "A knight wields a sword or a dagger.");
  // The value 21 lies just after Noti::Dismatch_Knight, which reads Noti_20. A number without a
  // message must give an empty text.
  EXPECT_EQ(texts.TextOf(static_cast<Noti>(21)), "");
}

TEST_F(TextStringTest, RefillingAfterALanguageChangeKeepsThirtyLines) {
  TextString texts(localization);
  // Stops the test if the list is shorter, since index 25 is read next. That line holds the text
  // of Dialog_R1.
  ASSERT_EQ(texts.Dialog.size(), 30u);
  EXPECT_EQ(texts.Dialog[25], "The crown requires your finest work.");
  localization.SetLanguage("de");
  // The texts are filled again by this call after the language change. The size must still be 30
  // afterwards, so a refill has to replace the lines and not append to them.
  texts.SetString();
  EXPECT_EQ(texts.Dialog.size(), 30u);
  EXPECT_EQ(texts.TextOf(Noti::Deficient_Money), "Nicht genug Geld.");
}

TEST(SharedTextStringTest, ANewLocalizationGetsItsOwnTextsEvenAtAReusedAddress) {
  // Raw storage with placement new puts both objects at the same address. If the shared texts were
  // recognised by address alone, the second lookup would return the first object's message.
  // Objects made this way need their destructor called by hand, and the first must end before the
  // second is built in its place.
  alignas(Localization) unsigned char place[sizeof(Localization)];
  auto* first = new (place) Localization();
  first->SetTable("en", {{"Noti_5", "Not enough money."}});
  first->SetLanguage("en");
  EXPECT_EQ(TextString::Shared(*first).TextOf(Noti::Deficient_Money), "Not enough money.");
  first->~Localization();

  auto* second = new (place) Localization();
  second->SetTable("en", {{"Noti_5", "Your purse is too light."}});
  second->SetLanguage("en");
  EXPECT_EQ(TextString::Shared(*second).TextOf(Noti::Deficient_Money), "Your purse is too light.");
  second->~Localization();
}

}  // namespace
}  // namespace anvil
