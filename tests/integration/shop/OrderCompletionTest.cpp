/*
 * Plays orders from a seated buyer to the payment and compares the money, stock, record and
 * windows before and after. The usual path is Seat, then accepting, GivePiece and OpenCounter,
 * then Complete; the piece is given before the counter is opened, so that the window comes up
 * ready to deliver. The two counters keep their own order, haggled percent and bonus, and several
 * tests fill both to show that they do not mix. Chance is taken out of haggling by fixing the next
 * draw just before the request is clicked.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/DataController.h"
#include "platform/engine/KeyCode.h"
#include "platform/ui/Button.h"
#include "tests/integration/shop/OrderFixture.h"

namespace anvil {
namespace {

// Completing orders in the real game scene: the completion window with the piece's grade,
// enchantment and haggle bonuses, haggling, the payment, experience and reputation, the royal
// buyer's bonus item and quest, and the save after completion.
class OrderCompletionTest : public OrderFixture {
 protected:
  // Accepts the left order, haggling first for `haggle` percent when it is not 0 (the draw is
  // made to succeed).
  void TakeLeftOrder(int haggle) {
    // Only 0, 3 and 5 make sense here: any other value would ask for 3 percent.
    if (haggle == 0) {
      AcceptAt(kLeft);
      return;
    }
    OpenCounter(kLeft);
    Click(Ui::kHaggleButton);
    Run(0.3f);
    // Set right before the click, after the window has had its time to open, so that the haggle is
    // what uses the prepared draw. The 5 percent request has the lower chance, 0.2 against 0.5.
    NextDrawBelow(haggle == 5 ? 0.2f : 0.5f, true);
    Click(haggle == 5 ? Ui::kAsk5Button : Ui::kAsk3Button);
    ASSERT_EQ(orders().dialogText->text(), localization.Translate("Nego_dialog_Positive"));
    // Confirming a won haggle also accepts the order, which is why both windows are gone
    // afterwards and nothing clicks the accept button on this path.
    Click(Ui::kNegotiationOk);
    Run(0.3f);
    ASSERT_FALSE(Visible(Ui::kNegotiationWindow));
    ASSERT_FALSE(Visible(Ui::kOrderWindow));
  }

  // Needs the completion window open. The half second lets the delivery finish before the results
  // are read.
  void Complete() {
    Click(Ui::kCompleteButton);
    Run(0.5f);
  }
};

TEST_F(OrderCompletionTest, PaymentIsThePriceWithTheGradeEnchantmentAndHaggleBonuses) {
  // The percents are added up, applied once to the price, and the fraction is dropped. Grade 3
  // gives 10, enchantment 6 gives 10 and the haggle 5, together 25: 162 * 1.25 = 202.5, paid as
  // 202. Grade 1 shows that this is not rounding: 162 * 1.03 = 166.86 is paid as 166. Enchantments
  // 13 and 20 both give 200 percent, so the price is tripled to 486.
  struct Case {
    int grade;
    int enchant;
    int haggle;
    const char* letter;
    int bonus;  // percent shown
    int paid;   // bronze, on a price of 162
  };
  StartShop(10);  // far from a level-up, whose notice would stand over the window
  // A haggled order is followed by one that is not: the next buyer pays no inherited percent.
  const Case cases[] = {{0, 0, 0, "C", 0, 162},    {1, 0, 0, "B", 3, 166},
                        {3, 6, 5, "S", 25, 202},   {0, 0, 0, "C", 0, 162},
                        {2, 7, 3, "A", 33, 215},   {0, 13, 0, "C", 200, 486},
                        {0, 20, 0, "C", 200, 486}, {3, 0, 0, "S", 10, 178}};
  for (const Case& c : cases) {
    SCOPED_TRACE("grade " + std::to_string(c.grade) + " +" + std::to_string(c.enchant) + ", " +
                 std::to_string(c.haggle) + "%");
    Seat(kLeft, "Buyer", kSword);
    TakeLeftOrder(c.haggle);
    GivePiece(kSword, c.grade, c.enchant);
    OpenCounter(kLeft);
    ASSERT_TRUE(Visible(Ui::kCompleteWindow));
    EXPECT_EQ(TextOf("CompleteGrade"), c.letter);
    EXPECT_EQ(TextOf("CompleteRewardBonus"), std::to_string(c.bonus));
    EXPECT_EQ(TextOf("CompleteState"), localization.Translate("완료"));
    // Measured as a difference, because the money of the earlier rounds stays in the purse.
    const int before = Money();
    Complete();
    EXPECT_EQ(Money() - before, c.paid);
    EXPECT_EQ(orders().rewardPrice[2]->text(), std::to_string(c.paid)) << "the pop-up says so";
    EXPECT_FALSE(game().CheckStock(Item(kSword))) << "the piece is delivered";
    EXPECT_FALSE(game().customer_LeftOn);
    EXPECT_FALSE(Visible(Ui::kCompleteWindow));
  }
  // No test code saves here, so the stored money can match only if the last completion wrote it.
  EXPECT_EQ(StoredRecord().money, Money()) << "every completion is saved";
}

TEST_F(OrderCompletionTest, TheCounterTheWindowShowsIsTheOneCompleted) {
  StartShop();
  GameObject& left = Seat(kLeft, "Buyer", kSword);
  GameObject& right = Seat(kRight, "Buyer", kHatchet);
  AcceptAt(kLeft);
  AcceptAt(kRight);
  EXPECT_TRUE(Shown(Ui::kLeftSign));
  EXPECT_TRUE(Shown(Ui::kRightSign));
  // Both orders are made deliverable, and the left one is worth far more. If the completion took
  // the wrong counter, the money, the stock and the animation would all show it.
  GivePiece(kSword, 3, 6);
  GivePiece(kHatchet, 0);
  OpenCounter(kLeft);
  ASSERT_TRUE(orders().customer_Left_onComplete);
  // The left window is opened and closed first, so that a leftover of it would be caught when the
  // right order is completed.
  Click(Ui::kCloseComplete);
  Run(0.3f);
  OpenCounter(kRight);
  ASSERT_TRUE(orders().customer_Right_onComplete);
  const int before = Money();
  Complete();
  EXPECT_EQ(Money() - before, 136) << "the hatchet's own price, with its own C grade";
  EXPECT_EQ(right.GetComponent<Animator>()->TimesTriggered("Success"), 1);
  EXPECT_EQ(left.GetComponent<Animator>()->TimesTriggered("Success"), 0);
  EXPECT_TRUE(game().customer_LeftOn);
  EXPECT_FALSE(game().customer_RightOn);
  EXPECT_TRUE(game().CheckStock(Item(kSword)));
  EXPECT_FALSE(game().CheckStock(Item(kHatchet)));
  EXPECT_TRUE(Shown(Ui::kLeftSign));
  EXPECT_FALSE(Shown(Ui::kRightSign));
}

TEST_F(OrderCompletionTest, APieceGoneSinceTheWindowOpenedIsNotPaidFor) {
  StartShop();
  Seat(kLeft, "Buyer", kSword);
  AcceptAt(kLeft);
  GivePiece(kSword, 3);
  OpenCounter(kLeft);
  ASSERT_TRUE(Shown(Ui::kCompleteButton));
  // Taken behind the back of the open window, whose button is still there to be clicked.
  // Completing therefore has to look at the stock again; if it trusted what the window showed, the
  // buyer would pay for nothing.
  game().RemoveItem(Item(kSword), 1);  // sold or used meanwhile
  const int before = Money();
  Complete();
  EXPECT_EQ(Money(), before);
  EXPECT_TRUE(game().customer_LeftOn);
  // The refused completion also brings the window up to date: back to the state of an order not
  // ready, with no button and no bonus.
  EXPECT_EQ(TextOf("CompleteState"), localization.Translate("준비중"));
  EXPECT_FALSE(Shown(Ui::kCompleteButton));
  EXPECT_EQ(TextOf("CompleteRewardBonus"), "0");
}

TEST_F(OrderCompletionTest, TheDeliveredPieceLeavesTheRecordAndTheOtherKeepsItsEnchantment) {
  // The record lists the enchanted sword first, yet the grid shows the plain one first.
  PlayerData stored;
  stored.money = 1000;
  // The swords have the same id and grade and differ in enchantment and in the last number, where
  // the plain one has the lower. The list order is the reverse of the grid order on purpose, so
  // that removing the first match in the record would take the wrong sword.
  stored.item = {ItemList(kSword, 1, 3, 6, 101), ItemList(kSword, 1, 3, 0, 100)};
  StoreRecord(stored);
  StartGame(1.5f);
  TextString::Shared(localization).SetString();
  // GetGrade finds the plain sword, and this is the piece the window will price. The piece paid
  // for and the piece removed must be the same one.
  ASSERT_EQ(game().GetGrade(Item(kSword))->enchantment, 0);
  Seat(kLeft, "Buyer", kSword);
  AcceptAt(kLeft);
  OpenCounter(kLeft);
  Complete();
  // 162 * 1.10 = 178.2, paid as 178. The +6 sword would have brought 194.
  EXPECT_EQ(Money(), 1000 + 178) << "the plain S piece was delivered";
  ASSERT_EQ(record().item.size(), 1u);
  EXPECT_EQ(record().item[0].itemEnchant, 6);

  // The restart rebuilds the grid from the record, which shows that the enchantment was stored
  // with the sword that was kept and not lost with the other.
  StopGame();
  StartGame(1.5f);
  const ItemSlotManager* kept = game().GetGrade(Item(kSword));
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->enchantment, 6);
  EXPECT_EQ(kept->grade, 3);
}

TEST_F(OrderCompletionTest, ExperienceAndReputationFollowTheOrderedRarity) {
  struct Case {
    int id;
    int exp;
    int reputation;
  };
  // A Poor sword grants 20 and 10, a Common arming sword 35 and 20.
  for (const Case& c : {Case{kSword, 20, 10}, Case{102, 35, 20}}) {
    SCOPED_TRACE(c.id);
    // Level 2 with 95 experience leaves room for either grant: 95 + 35 = 130 is still below 170.
    // The reputation starts at 150.
    StartShop(2, 95.0f, 150);
    Seat(kLeft, "Buyer", c.id);
    AcceptAt(kLeft);
    GivePiece(c.id, 2);
    OpenCounter(kLeft);
    Complete();
    // Level 2 needs 170: the grant is added and no level is gained.
    EXPECT_EQ(record().reputation, 150 + c.reputation);
    EXPECT_EQ(record().level, 2);
    EXPECT_FLOAT_EQ(record().exp, 95.0f + static_cast<float>(c.exp));
    // Each round stores its own starting record, so the game is stopped before the next one
    // starts.
    StopGame();
  }
  // The second half crosses a level: 90 + 20 = 110, of which level 1 takes 100 and 10 are carried
  // over. The piece is grade 0 here and grade 2 above, yet a sword order grants 20 both times: the
  // grade does not enter into it.
  StartShop(1, 90.0f, 0);
  Seat(kLeft, "Buyer", kSword);
  AcceptAt(kLeft);
  GivePiece(kSword, 0);
  OpenCounter(kLeft);
  Complete();
  EXPECT_EQ(record().level, 2) << "90 + 20 passes the 100 of level 1";
  EXPECT_FLOAT_EQ(record().exp, 10.0f);
  EXPECT_EQ(StoredRecord().level, 2);
}

TEST_F(OrderCompletionTest, ARoyalBuyerPromisesABonusItemAndCountsTowardsTheQuest) {
  StartShop();
  ASSERT_FALSE(game().QuestAchieved(4));
  // Two royal orders counted already, so this one is the third, which the quest needs.
  preferences.SetInt("RoyalOrderCount", 2);
  Seat(kLeft, "Royal", kSword);
  ASSERT_TRUE(orders().customer_Left_onRoyal);
  // The bonus is settled when the buyer sits down. The pointer is kept to check that the order
  // window, the goods received and the reward pop-up all show this same item.
  MA_Item* bonus = orders().item_bonus_1;
  ASSERT_NE(bonus, nullptr);
  EXPECT_NE(std::find(orders().reward_BonusItemIdList.begin(),
                      orders().reward_BonusItemIdList.end(), bonus->ID),
            orders().reward_BonusItemIdList.end());
  EXPECT_GE(orders().dialogNum_1, 25) << "a royal line";
  OpenCounter(kLeft);
  EXPECT_TRUE(Shown("OrderBonusSlot"));
  EXPECT_EQ(orders().reward_BonusItemSlot->GetInfo(), bonus);
  Click(Ui::kAcceptButton);
  GivePiece(kSword, 0);
  OpenCounter(kLeft);
  const int before = Money();
  Complete();
  // The bonus item comes on top of the payment and is not taken off it: the plain price of a grade
  // 0 sword is paid in full.
  EXPECT_EQ(Money() - before, 162);
  EXPECT_TRUE(game().CheckStock(bonus));
  EXPECT_TRUE(Shown("RewardItemSlot"));
  EXPECT_EQ(orders().rewardItemSlot->GetInfo(), bonus);
  EXPECT_EQ(preferences.GetInt("RoyalOrderCount"), 3);
  EXPECT_TRUE(game().QuestAchieved(4)) << "the third royal order";

  // The count stops at five.
  preferences.SetInt("RoyalOrderCount", 5);
  Seat(kLeft, "Royal", kSword);
  AcceptAt(kLeft);
  GivePiece(kSword, 0);
  OpenCounter(kLeft);
  Complete();
  EXPECT_EQ(preferences.GetInt("RoyalOrderCount"), 5);
}

TEST_F(OrderCompletionTest, EnterTakesTheOrderInFrontAndDeliversItOnceReady) {
  StartShop();
  Seat(kLeft, "Buyer", kSword);
  OpenCounter(kLeft);
  // Press and release are put in separate runs, so that the game gets to see the key down and then
  // up again before the next press.
  const auto press = [this] {
    session->engine().input().PressKey(KeyCode::Return);
    Run(0.05f);
    session->engine().input().ReleaseKey(KeyCode::Return);
    Run(0.5f);
  };
  press();
  EXPECT_TRUE(orders().customer_Left_onWork);
  EXPECT_FALSE(Visible(Ui::kOrderWindow));
  OpenCounter(kLeft);
  const int before = Money();
  // The window is open, but there is no piece. Enter must not get round the condition that hides
  // the button from the mouse.
  press();
  EXPECT_EQ(Money(), before) << "nothing to deliver yet";
  EXPECT_TRUE(game().customer_LeftOn);
  GivePiece(kSword, 0);
  // The counter is opened anew once the piece is there, so the test does not depend on an open
  // window noticing new stock by itself.
  Click(Ui::kCloseComplete);
  OpenCounter(kLeft);
  press();
  EXPECT_EQ(Money() - before, 162);
  EXPECT_FALSE(game().customer_LeftOn);
}

TEST_F(OrderCompletionTest, EveryRoyalBonusIsAMaterialOfTheCatalogue) {
  StartShop();
  ASSERT_FALSE(orders().reward_BonusItemIdList.empty());
  // Goes through the whole list instead of drawing from it, because a seated buyer shows only one
  // bonus and a bad id could stay unseen for many runs.
  for (const int id : orders().reward_BonusItemIdList) {
    const MA_Item* bonus = Item(id);
    ASSERT_NE(bonus, nullptr) << id;
    EXPECT_TRUE(bonus->IsMaterial()) << bonus->itemName;
    EXPECT_NE(id, kRune) << "runes are counted in the record, not handed over as goods";
  }
}

TEST_F(OrderCompletionTest, ARoyalOrderWaitsForAFreeSlotForItsBonus) {
  StartShop();
  Seat(kLeft, "Royal", kSword);
  AcceptAt(kLeft);
  // The sword goes into the bag before the hatchets fill what is left; the other way round there
  // would be no room for it. Its own slot does not count as free for the bonus, though the
  // delivery would empty it.
  GivePiece(kSword, 0);
  while (game().CheckInventoryEmptyByAmount(1)) GivePiece(kHatchet, 0);
  OpenCounter(kLeft);
  const int before = Money();
  Complete();
  EXPECT_EQ(Money(), before);
  EXPECT_TRUE(game().customer_LeftOn);
  EXPECT_EQ(game().noti_Text->text(), TextString::Shared(localization).Deficient_Slot);
  // The count has gone up although the order is still open and unpaid.
  EXPECT_EQ(preferences.GetInt("RoyalOrderCount"), 1) << "counted even so";
}

TEST_F(OrderCompletionTest, AFailedHaggleCostsReputationAndClosesThatRequestForThisBuyer) {
  StartShop(1, 0.0f, 50);
  Seat(kLeft, "Buyer", kSword);
  OpenCounter(kLeft);
  Click(Ui::kHaggleButton);
  Run(0.3f);
  EXPECT_EQ(orders().negotiation.bronze->text(), "162");
  // The draw is made to fail. The lost 3 percent request costs 3 reputation, 50 to 47, and the
  // order stays unaccepted, so the buyer can still be asked for 5.
  NextDrawBelow(0.5f, false);
  Click(Ui::kAsk3Button);
  EXPECT_EQ(orders().dialogText->text(), localization.Translate("Nego_dialog_Negative"));
  EXPECT_EQ(Reputation(), 47);
  EXPECT_FALSE(orders().customer_Left_onWork);
  Click(Ui::kNegotiationOk);
  Run(0.3f);
  EXPECT_TRUE(Visible(Ui::kNegotiationWindow)) << "back to the requests left";
  EXPECT_FALSE(Object(Ui::kAsk3Button).GetComponent<Button>()->interactable);
  EXPECT_TRUE(Object(Ui::kAsk5Button).GetComponent<Button>()->interactable);

  // Accepted, the order is haggled over no more.
  Click("Button_CloseNegotiation");
  Click(Ui::kAcceptButton);
  Run(0.3f);
  // The handlers are called directly, since the window offers no way to them once the order is
  // accepted. They have to refuse on their own.
  orders().NegotiationButton();
  Run(0.3f);
  EXPECT_FALSE(Visible(Ui::kNegotiationWindow));
  // No draw is prepared, and none is needed: a lost haggle would lower the reputation and a won
  // one would set the result, so the two checks below catch either.
  orders().Negotiation(5);
  EXPECT_EQ(Reputation(), 47);
  EXPECT_EQ(orders().negotiation_Result_Left, 0);
}

TEST_F(OrderCompletionTest, HagglingAtOneCounterKeepsTheOthersWonPercent) {
  StartShop(1, 0.0f, 50);
  Seat(kRight, "Buyer", kHatchet);
  OpenCounter(kRight);
  Click(Ui::kHaggleButton);
  Run(0.3f);
  NextDrawBelow(0.2f, true);
  Click(Ui::kAsk5Button);
  Click(Ui::kNegotiationOk);
  Run(0.3f);
  // The percent is held for the right counter alone. The failed haggle on the left must neither
  // clear it nor replace it.
  ASSERT_EQ(orders().negotiation_Result_Right, 5);
  Seat(kLeft, "Buyer", kSword);
  OpenCounter(kLeft);
  Click(Ui::kHaggleButton);
  Run(0.3f);
  NextDrawBelow(0.5f, false);
  Click(Ui::kAsk3Button);
  GivePiece(kHatchet, 0);
  OpenCounter(kRight);
  const int before = Money();
  Complete();
  // 136 * 1.05 = 142.8, paid as 142. Had the left failure wiped the percent, only 136 would be
  // paid.
  EXPECT_EQ(Money() - before, 142) << "136 and the 5 % won at the right counter";
}

TEST_F(OrderCompletionTest, EveryCompletePressCountsDownToAnInterstitialAd) {
  StartShop();
  preferences.SetInt("RewardAds", 1);
  // The values expected after each completion, in order: the first takes the counter from 1 to 0,
  // and the next one, finding it at 0, sets it back to the full interval.
  for (const int left : {0, game().adsInterval}) {
    Seat(kLeft, "Buyer", kSword);
    AcceptAt(kLeft);
    GivePiece(kSword, 0);
    OpenCounter(kLeft);
    Complete();
    EXPECT_EQ(preferences.GetInt("RewardAds"), left);
  }
}

TEST_F(OrderCompletionTest, TheMaterialPanelShowsTheOrderedRecipeAndGoesWithItsOrder) {
  StartShop();
  Seat(kLeft, "Buyer", kSword);
  AcceptAt(kLeft);
  Click(Ui::kLeftDisplaySlot);
  Run(0.5f);
  MaterialInfoManager& panel = *game().materialInfo;
  ASSERT_TRUE(panel.IsShown());
  EXPECT_EQ(panel.ShownSide(), kLeft);
  EXPECT_EQ(panel.item_Name->textKey(), "copper shortsword");
  EXPECT_EQ(panel.mat_Amount_Need[0]->text(), "2");
  EXPECT_EQ(panel.mat_Amount_Current[0]->text(), "0");
  EXPECT_FALSE(panel.matObject[1]->activeSelf()) << "two materials";
  // Added while the panel is open. The amount held has to follow the stock without the panel being
  // closed and opened again.
  game().AddItem(Item(308), 2);  // copper ingots bought
  Run(0.1f);
  EXPECT_EQ(panel.mat_Amount_Current[0]->text(), "2");

  // The right display has no order behind it; a buyer there comes and goes.
  panel.SetPosition(2);
  // Asking for a side without an order leaves the panel as it was; it neither empties nor closes.
  EXPECT_EQ(panel.ShownSide(), kLeft);
  Seat(kRight, "Buyer", kHatchet);
  OpenCounter(kRight);
  // Refusing ends the right order. The panel must compare the side that ended with the side it
  // shows, or any buyer leaving would close it.
  Click(Ui::kRefuseButton);
  Run(0.3f);
  EXPECT_TRUE(panel.IsShown()) << "the panel belongs to the left order";

  GivePiece(kSword, 0);
  OpenCounter(kLeft);
  Complete();
  // Completing the left order ends the one the panel was showing, so now it has to go; otherwise
  // it would keep listing materials for an order that no longer exists.
  EXPECT_FALSE(panel.IsShown());
}

}  // namespace
}  // namespace anvil
