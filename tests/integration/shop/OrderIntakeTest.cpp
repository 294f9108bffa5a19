/*
 * Drives the order flow from a seated buyer to refusal, acceptance or timeout and checks what
 * reaches the player's record. Each test first calls StartShop, because the orders, counters and
 * record it reads belong to a running game, then seats buyers directly instead of waiting for
 * walkers. Clicks open and answer the orders, and Run or Wait advances game time so that patience
 * drains. Results are read back from the order manager, the counter flags, the scene objects and
 * the walker itself. Waits are computed from the manager's own timer values, so the tests follow a
 * change of those settings.
 */
#include <string>

#include "items/catalogue/MA_ItemList.h"
#include "platform/engine/KeyCode.h"
#include "tests/integration/shop/OrderFixture.h"

namespace anvil {
namespace {

// Orders at the counters in the real game scene: opening an order with the customer button,
// what the order window shows, refusing, accepting, the patience bars with the angry turn and
// the timeouts, buyers at both counters, an empty choice of orders and a restart.
class OrderIntakeTest : public OrderFixture {};

TEST_F(OrderIntakeTest, TheCustomerButtonOpensTheOrderAndRefusingCostsTheSmallPenalty) {
  StartShop(1, 0.0f, 50);
  // The item is forced after the draw, so the materials and price checked below do not depend on
  // chance.
  GameObject& walker = Seat(kLeft, "Buyer", kSword);
  EXPECT_FALSE(Shown(Ui::kLeftDisplay)) << "patience starts only when the order is opened";

  OpenCounter(kLeft);
  ASSERT_TRUE(Visible(Ui::kOrderWindow));
  EXPECT_EQ(orders().order_ItemSlot->GetInfo(), Item(kSword));
  EXPECT_EQ(orders().order_ItemName->text(), localization.Translate("copper shortsword"));
  EXPECT_FALSE(orders().order_Dialog->text().empty());
  // Two copper ingots and leather straps; nothing held yet; 1.3 x 125 = 162 bronze.
  EXPECT_TRUE(orders().material_Object[0]->activeSelf());
  EXPECT_TRUE(orders().material_Object[1]->activeSelf());
  EXPECT_FALSE(orders().material_Object[2]->activeSelf());
  EXPECT_EQ(orders().material_Need[0]->text(), "2");
  EXPECT_EQ(orders().material_Have[0]->text(), "0");
  EXPECT_EQ(orders().reward.bronze->text(), "162");
  EXPECT_EQ(orders().reward.silver->text(), "0");
  EXPECT_TRUE(Shown(Ui::kLeftDisplay));
  EXPECT_FALSE(Shown("OrderBonusSlot")) << "an ordinary buyer promises no bonus";

  Click(Ui::kRefuseButton);
  Run(0.5f);
  // One point is the price of refusing an order not yet accepted: 50 becomes 49.
  EXPECT_EQ(Reputation(), 49);
  // Tag and layer change together on dismissal: the walker stops counting as a buyer and is marked
  // as leaving, while the counter's flag and pointer are cleared separately below.
  EXPECT_EQ(walker.tag, "Untagged");
  EXPECT_EQ(walker.layer, 11);
  EXPECT_EQ(walker.GetComponent<Animator>()->TimesTriggered("Failed"), 1);
  EXPECT_FALSE(game().customer_LeftOn);
  EXPECT_EQ(orders().customer_Left, nullptr);
  EXPECT_FALSE(Shown(Ui::kCustomerLeft));
  EXPECT_FALSE(Visible(Ui::kOrderWindow));
  EXPECT_FALSE(Shown(Ui::kLeftDisplay));
  EXPECT_GE(orders().interval, orders().customerMinInterval) << "the next buyer is on its way";
  EXPECT_LE(orders().interval, orders().customerMaxInterval);
}

TEST_F(OrderIntakeTest, AcceptingShowsTheSignAndRestartsThePatienceOnce) {
  StartShop();
  Seat(kLeft, "Buyer", kSword);
  OpenCounter(kLeft);
  Wait(30.0f);
  // The shown order drains the full bar in the shorter selection time.
  const float shown = PatienceBar(kLeft).value();
  // After 30 s the bar should have lost 30 / selectTimerValue of its full length. If the full bar
  // were 120 and the selection time 60 s, the limit would be 120 x 0.5 + 5 = 65; the 5 is slack
  // for frame steps.
  EXPECT_LT(shown, orders().timerVlaue * (1.0f - 30.0f / orders().selectTimerValue) + 5.0f);

  Click(Ui::kAcceptButton);
  Run(0.5f);
  EXPECT_TRUE(orders().customer_Left_onWork);
  EXPECT_FALSE(Visible(Ui::kOrderWindow));
  // Half a second after accepting, the bar must be within 2 of full, which holds only if
  // acceptance refilled what the 30 s wait had drained.
  EXPECT_GT(PatienceBar(kLeft).value(), orders().timerVlaue - 2.0f);
  EXPECT_TRUE(Shown(Ui::kLeftSign));
  EXPECT_EQ(orders().orderSign_Slot[0]->GetInfo(), Item(kSword));

  // Away from the counters the sign is not seen.
  Click(GameSceneBuilder::kRightButton);
  Run(1.0f);
  EXPECT_FALSE(Shown(Ui::kLeftSign));
  Click(GameSceneBuilder::kHomeButton);
  Run(1.0f);
  EXPECT_TRUE(Shown(Ui::kLeftSign));
}

TEST_F(OrderIntakeTest, AHaggleThatAcceptsLeavesNoSecondAcceptToRefillThePatience) {
  StartShop();
  Seat(kLeft, "Buyer", kSword);
  OpenCounter(kLeft);
  Click(Ui::kHaggleButton);
  Run(0.3f);
  ASSERT_TRUE(Visible(Ui::kNegotiationWindow));
  // Reseeding comes right before the ask, since a draw taken in between would use up the value
  // chosen to make the buyer agree.
  NextDrawBelow(0.5f, true);
  Click(Ui::kAsk3Button);
  ASSERT_TRUE(orders().customer_Left_onWork);
  Wait(50.0f);
  // The order window still stands behind the reply; its Accept must not start over.
  Click(Ui::kAcceptButton);
  // An accepted order drains about one unit a second, so 50 s leaves roughly timerVlaue - 50. A
  // second refill would put the bar near full and fail this bound.
  EXPECT_LT(PatienceBar(kLeft).value(), orders().timerVlaue - 45.0f);
}

TEST_F(OrderIntakeTest, TimeoutsTurnTheBuyerAngryThenSendItAwayAtACost) {
  struct Case {
    bool accept;
    float patience;  // seconds
    int penalty;
  };
  StartShop(1, 0.0f, 50);
  // The two patience times differ, and so do the penalties: 1 for an order merely shown, 5 for one
  // accepted. They are read after StartShop because the manager exists only in a started game.
  const Case cases[] = {{false, static_cast<float>(orders().selectTimerValue), 1},
                        {true, static_cast<float>(orders().timerVlaue), 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.accept ? "accepted" : "shown only");
    // Taken afresh in each round because the rounds share one game: the first takes 50 to 49, the
    // second starts from 49 and ends at 44.
    const int before = Reputation();
    GameObject& walker = Seat(kLeft, "Buyer", kSword);
    if (c.accept) {
      AcceptAt(kLeft);
    } else {
      OpenCounter(kLeft);
    }
    auto& animator = *walker.GetComponent<Animator>();
    // The three waits straddle the thresholds: 70 % elapsed leaves 30 % of the bar, still above a
    // quarter; 80 % leaves 20 %, below it; the last wait passes the end by 2 s.
    Wait(c.patience * 0.7f);
    EXPECT_EQ(animator.TimesTriggered("Angry"), 0);
    Wait(c.patience * 0.1f);
    EXPECT_EQ(animator.TimesTriggered("Angry"), 1) << "below a quarter of the bar";
    EXPECT_EQ(Reputation(), before);
    Wait(c.patience * 0.2f + 2.0f);
    EXPECT_EQ(Reputation(), before - c.penalty);
    EXPECT_EQ(animator.TimesTriggered("Angry"), 1) << "angry once";
    EXPECT_EQ(animator.TimesTriggered("Failed"), 1);
    EXPECT_EQ(walker.layer, 11);
    EXPECT_FALSE(game().customer_LeftOn);
    EXPECT_FALSE(Visible(Ui::kOrderWindow)) << "the window goes with its buyer";
    EXPECT_FALSE(Shown(Ui::kLeftDisplay));
    EXPECT_FALSE(Shown(Ui::kLeftSign));
    EXPECT_FALSE(orders().customer_Left_on);
  }
}

TEST_F(OrderIntakeTest, AnOrderNeverOpenedWaitsWithoutLimit) {
  StartShop(1, 0.0f, 50);
  Seat(kRight, "Buyer", kSword);
  Wait(1000.0f);
  EXPECT_TRUE(game().customer_RightOn);
  EXPECT_EQ(Reputation(), 50);
  EXPECT_TRUE(Shown(Ui::kCustomerRight));
}

TEST_F(OrderIntakeTest, TheOtherCountersTimeoutLeavesTheOrderInHandWorking) {
  StartShop(1, 0.0f, 50);
  Seat(kLeft, "Buyer", kSword);
  Seat(kRight, "Buyer", kHatchet);
  OpenCounter(kRight);
  Click(Ui::kCloseOrder);
  // Closing the window does not stop the right buyer's patience. The left order is still unopened,
  // so its own patience has not begun.
  Wait(60.0f);
  OpenCounter(kLeft);
  ASSERT_TRUE(Visible(Ui::kOrderWindow));
  // The right order has now run 60 + selectTimerValue - 55, about 5 s past its limit, while the
  // left one has run 55 s less than its limit.
  Wait(static_cast<float>(orders().selectTimerValue) - 55.0f);
  ASSERT_FALSE(game().customer_RightOn) << "the right buyer has run out of patience";
  EXPECT_EQ(Reputation(), 49);
  EXPECT_TRUE(Visible(Ui::kOrderWindow)) << "the left order stays in front of the player";
  Click(Ui::kAcceptButton);
  // Acceptance acts on the selected counter, so this also shows that the right buyer's timeout did
  // not clear or move the selection.
  EXPECT_TRUE(orders().customer_Left_onWork);
}

TEST_F(OrderIntakeTest, WithNoCounterSelectedAcceptAndRefuseDoNothing) {
  StartShop(1, 0.0f, 50);
  Seat(kLeft, "Buyer", kSword);
  GameObject& right = Seat(kRight, "Buyer", kHatchet);
  OpenCounter(kLeft);
  // The left order expires while it is the selected one, which leaves no counter selected although
  // the right buyer is still seated.
  Wait(static_cast<float>(orders().selectTimerValue) + 3.0f);
  ASSERT_FALSE(game().customer_LeftOn);
  ASSERT_EQ(Reputation(), 49);

  // The handlers as a stale window would call them.
  orders().RefuseButton(0);
  orders().AcceptButton();
  EXPECT_EQ(Reputation(), 49);
  EXPECT_TRUE(game().customer_RightOn);
  EXPECT_EQ(orders().customer_Right, &right);
  EXPECT_EQ(right.tag, "Buyer");
  EXPECT_FALSE(orders().customer_Right_onWork);
}

TEST_F(OrderIntakeTest, BackClosesTheOrderWindowAndTheOrderCanBeOpenedAgain) {
  StartShop();
  Seat(kLeft, "Buyer", kSword);
  OpenCounter(kLeft);
  Wait(10.0f);
  const float before = PatienceBar(kLeft).value();
  session->engine().input().PressKey(KeyCode::Escape);
  // A frame has to pass between press and release for the game to see the key go down.
  Run(0.05f);
  session->engine().input().ReleaseKey(KeyCode::Escape);
  Run(0.5f);
  EXPECT_FALSE(Visible(Ui::kOrderWindow));
  EXPECT_TRUE(game().customer_LeftOn);
  OpenCounter(kLeft);
  EXPECT_TRUE(Visible(Ui::kOrderWindow));
  // The earlier value was read before the window closed, so a lower one now also shows that
  // patience kept draining while it was shut.
  EXPECT_LT(PatienceBar(kLeft).value(), before) << "reopening does not restart the patience";
}

TEST_F(OrderIntakeTest, OrdersComeFromTheOtherKindOrTheBuyerWalksOnWhenNothingFits) {
  StartShop(1, 0.0f, 50);
  MA_ItemList empty;
  MA_ItemList* armour = orders()._ArmorList;
  orders()._WeaponList = &empty;
  // Several draws are made because the choice is random; refusing each order frees the counter for
  // the next round.
  for (int i = 0; i < 8; ++i) {
    Seat(kLeft);
    ASSERT_NE(orders().item_1, nullptr);
    EXPECT_EQ(orders().item_1->sort, "Armor") << "only armour fits";
    OpenCounter(kLeft);
    Click(Ui::kRefuseButton);
  }
  orders()._ArmorList = &empty;
  // Read after the loop, since its eight refusals have already cost a point each, 50 down to 42.
  const int before = Reputation();
  // With both lists empty the draw itself dismisses the buyer. Seat reads the occupied flag after
  // the draw, so its greeting step hides the button and leaves the walker's leaving layer alone.
  GameObject& walker = Seat(kLeft);
  EXPECT_EQ(orders().item_1, nullptr);
  EXPECT_FALSE(game().customer_LeftOn);
  EXPECT_EQ(walker.layer, 11);
  EXPECT_EQ(walker.tag, "Untagged");
  EXPECT_EQ(Reputation(), before) << "a buyer with nothing to order costs nothing";
  EXPECT_FALSE(Shown(Ui::kCustomerLeft));
  orders()._ArmorList = armour;
}

TEST_F(OrderIntakeTest, ANewSmithIsOfferedOnlyPoorItemsOfItsLevel) {
  StartShop(1, 0.0f, 0);
  for (int i = 0; i < 12; ++i) {
    Seat(i % 2 == 0 ? kLeft : kRight);
    // Checks the whole list of candidates, not just the item drawn, so an unsuitable entry is
    // caught even if chance passes it over.
    for (const MA_Item* item : orders().orderItemByUserLevel) {
      EXPECT_EQ(item->Quality, ItemQuality::Poor) << item->itemName;
      EXPECT_LE(item->smithLevel, 1) << item->itemName;
    }
    // Without this an empty list would let the loop above pass without checking anything.
    EXPECT_FALSE(orders().orderItemByUserLevel.empty());
    OpenCounter(i % 2 == 0 ? kLeft : kRight);
    Click(Ui::kRefuseButton);
  }
}

TEST_F(OrderIntakeTest, ARestartFindsBothCountersEmptyAndNothingCharged) {
  StartShop(3, 10.0f, 200, 7000);
  Seat(kLeft, "Buyer", kSword);
  Seat(kRight, "Royal", kHatchet);
  AcceptAt(kLeft);
  OpenCounter(kRight);
  // The game stops with one order accepted and the other opened, so both have patience running
  // that must not carry over.
  StopGame();

  // StartGame is used here because StartShop would store a new record over the one being checked.
  StartGame(1.5f);
  EXPECT_FALSE(game().customer_LeftOn);
  EXPECT_FALSE(game().customer_RightOn);
  EXPECT_EQ(orders().item_1, nullptr);
  EXPECT_EQ(orders().item_2, nullptr);
  for (const char* hidden : {Ui::kLeftDisplay, Ui::kRightDisplay, Ui::kLeftSign, Ui::kRightSign,
                             Ui::kCustomerLeft, Ui::kCustomerRight}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  EXPECT_FALSE(Visible(Ui::kOrderWindow));
  // Long enough for a surviving countdown to run out and charge its penalty. Buyers who arrive
  // meanwhile cost nothing, as their orders are never opened.
  Wait(600.0f);
  EXPECT_EQ(record().money, 7000);
  EXPECT_EQ(record().reputation, 200);
  EXPECT_EQ(record().level, 3);
}

}  // namespace
}  // namespace anvil
