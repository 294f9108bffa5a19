#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "crafting/Workstation.h"
#include "items/ItemDatabase.h"
#include "items/catalogue/MA_Item.h"
#include "platform/engine/KeyCode.h"
#include "scenes/features/VendorBuilder.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/stations/StreetBuilder.h"
#include "scenes/stations/WorkstationBuilder.h"
#include "scenes/windows/ShopWindowBuilder.h"
#include "shop/CustomerManager.h"
#include "shop/NPCPool.h"
#include "shop/VendorManager.h"
#include "shop/WalkerEncoding.h"
#include "shop/WalkerMotion.h"
#include "tests/integration/shop/OrderFixture.h"

namespace anvil {
namespace {

using Walk = WalkerEncoding;
using Phase = WalkerMotion::Phase;

// The shop as one game: the orders' start-up arrivals and next buyers come down the real
// street, real walkers claim the counters, and the player deals with them through the customer
// buttons and the order and completion windows, as nothing stands in for either side.
class ShopLoopTest : public OrderFixture {
 protected:
  float Now() const { return session->engine().time(); }
  static WalkerMotion& Motion(const GameObject& walker) {
    return *walker.GetComponent<WalkerMotion>();
  }

  // Runs in tenth-of-a-second frames until the condition holds, at most `seconds`; whether it
  // did.
  bool RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float waited = 0.0f; waited < seconds; waited += 0.1f) {
      if (condition()) return true;
      session->Run(0.1f, 0.05f);
    }
    return condition();
  }

  // The next buyer sent down the street that was not out before: waits for it at most
  // `seconds` and returns it, or none.
  GameObject* NextBuyerOut(float seconds) {
    GameObject* found = nullptr;
    RunUntil(
        [&] {
          for (WalkerMotion* motion :
               Object(StreetBuilder::kWalkers).GetComponentsInChildren<WalkerMotion>()) {
            GameObject& walker = motion->gameObject();
            if (!walker.activeSelf() || walker.tag != Walk::kBuyer) continue;
            if (seen_.insert(&walker).second) found = &walker;
          }
          return found != nullptr;
        },
        seconds);
    return found;
  }

  // Waits until a buyer stands at the counter as its customer (a freed counter's next one: a
  // walker back from its pool may be the one that left).
  GameObject* NextCustomerAt(int side, float seconds) {
    GameObject* const& customer = side == kLeft ? orders().customer_Left : orders().customer_Right;
    const bool arrived = RunUntil(
        [&] { return customer && Motion(*customer).phase() == Phase::kAtCounter; }, seconds);
    return arrived ? customer : nullptr;
  }

  void PressKey(KeyCode key) {
    session->engine().input().PressKey(key);
    Run(0.05f);
    session->engine().input().ReleaseKey(key);
    Run(0.05f);
  }

  // Whether the walker walked out through an exit and went back to its pool.
  bool WalksOutAndIsPooled(const GameObject& walker) {
    if (!RunUntil([&] { return !walker.activeSelf(); }, 30.0f)) return false;
    return NPCPool::Instance()->IdleCount(walker.name) >= 1 && walker.tag == Walk::kUntagged;
  }

  // The longest a freed counter waits for its next buyer to stand at it: the drawn interval
  // and the walk from the end of the street.
  float NextBuyerWithin() const { return orders().customerMaxInterval + 15.0f; }

 private:
  std::set<const GameObject*> seen_;
};

TEST_F(ShopLoopTest, AFreshGameServesItsBuyersFromTheStreetToThePayment) {
  // A new smith with a little reputation, so the penalties show.
  PlayerData fresh;
  fresh.reputation = 50;
  StoreRecord(fresh);
  StartGame(0.0f);
  const float startedAt = Now();
  TextString::Shared(localization).SetString();

  // The start-up sequence: the first buyer from the right end after 10 s to
  // customerMinInterval, the second from the left customerMaxInterval later.
  GameObject* first = NextBuyerOut(orders().customerMinInterval + 1.0f);
  ASSERT_NE(first, nullptr);
  const float firstAt = Now() - startedAt;
  EXPECT_GE(firstAt, 10.0f - 0.1f);
  EXPECT_LE(firstAt, orders().customerMinInterval + 0.1f);
  EXPECT_EQ(Motion(*first).direction(), -1) << "from the right end";

  ASSERT_EQ(NextCustomerAt(kRight, 15.0f), first) << "it claims the right counter";
  EXPECT_TRUE(Shown(Ui::kCustomerRight));
  EXPECT_FALSE(Shown(Ui::kCustomerLeft));
  ASSERT_NE(orders().item_2, nullptr) << "it was given an order";

  GameObject* second = NextBuyerOut(orders().customerMaxInterval + 1.0f);
  ASSERT_NE(second, nullptr);
  const float secondAt = Now() - startedAt;
  EXPECT_NEAR(secondAt - firstAt, orders().customerMaxInterval, 0.15f);
  EXPECT_EQ(Motion(*second).direction(), 1) << "from the left end";
  ASSERT_EQ(NextCustomerAt(kLeft, 15.0f), second);

  // Both counters are busy at once, each buyer waiting at its own with its own order.
  EXPECT_EQ(orders().customer_Right, first);
  EXPECT_EQ(Motion(*first).phase(), Phase::kAtCounter);
  EXPECT_TRUE(Shown(Ui::kCustomerLeft));
  EXPECT_TRUE(Shown(Ui::kCustomerRight));
  ASSERT_NE(orders().item_1, nullptr);
  EXPECT_EQ(Reputation(), 50) << "orders never opened cost nothing";

  // The right buyer is refused: the small penalty, and it walks out into its pool while the
  // next buyer for that counter is on its way.
  OpenCounter(kRight);
  ASSERT_TRUE(Visible(Ui::kOrderWindow));
  Click(Ui::kRefuseButton);
  Run(0.3f);
  EXPECT_EQ(Reputation(), 49);
  EXPECT_FALSE(Visible(Ui::kOrderWindow));
  EXPECT_TRUE(WalksOutAndIsPooled(*first));
  EXPECT_EQ(orders().customer_Left, second) << "the left buyer is not disturbed";

  // The left one is accepted.
  AcceptAt(kLeft);
  ASSERT_TRUE(orders().customer_Left_onWork);
  EXPECT_TRUE(Shown(Ui::kLeftSign));
  MA_Item* const ordered = orders().item_1;

  // The next right buyer arrives, is shown its order and left waiting until it gives up: the
  // small penalty again, the window goes with it, it walks out and the one after it comes.
  GameObject* third = NextCustomerAt(kRight, NextBuyerWithin());
  ASSERT_NE(third, nullptr);
  OpenCounter(kRight);
  ASSERT_TRUE(Visible(Ui::kOrderWindow));
  Wait(static_cast<float>(orders().selectTimerValue) + 2.0f);
  EXPECT_EQ(Reputation(), 48);
  EXPECT_FALSE(Visible(Ui::kOrderWindow));
  EXPECT_FALSE(game().customer_RightOn);
  EXPECT_TRUE(WalksOutAndIsPooled(*third));
  GameObject* fourth = NextCustomerAt(kRight, NextBuyerWithin());
  ASSERT_NE(fourth, nullptr) << "a new buyer was scheduled and arrived";
  EXPECT_TRUE(Shown(Ui::kCustomerRight));

  // The left order is filled with a B piece from the inventory and paid by the design's
  // formula: the sell value marked up, then the grade's 3 % on top, each step floored.
  ASSERT_TRUE(orders().customer_Left_onWork) << "its patience has not run out meanwhile";
  GivePiece(ordered->ID, 1);
  OpenCounter(kLeft);
  ASSERT_TRUE(Visible(Ui::kCompleteWindow));
  const int price =
      static_cast<int>(std::floor((1.0f + static_cast<float>(orders().rewardPercent) / 100.0f) *
                                  static_cast<float>(ordered->sellValue)));
  const int paid = price + static_cast<int>(std::floor(0.03f * static_cast<float>(price)));
  const int before = Money();
  Click(Ui::kCompleteButton);
  Run(0.5f);
  EXPECT_EQ(Money() - before, paid);
  EXPECT_FALSE(game().CheckStock(ordered)) << "the piece is delivered";
  EXPECT_EQ(second->GetComponent<Animator>()->TimesTriggered(Walk::kSuccess), 1);
  EXPECT_TRUE(WalksOutAndIsPooled(*second));
  EXPECT_EQ(orders().customer_Right, fourth) << "the right buyer still waits";

  // The orders' tally of the session: one refused, one taken and completed, one timed out.
  EXPECT_EQ(orders().tally.refused, 1);
  EXPECT_EQ(orders().tally.taken, 1);
  EXPECT_EQ(orders().tally.completed, 1);
  EXPECT_EQ(orders().tally.timedOut, 1);
}

TEST_F(ShopLoopTest, ACustomerButtonShowsOnlyOverItsBuyerStandingAtTheCounter) {
  StartShop(1, 0.0f, 50);
  orders().SpawnCustomer.Kill();  // the buyers below come when the test sends them
  CustomerManager& street = *game().customerManager;
  street.royalSpawnChance = 0.0f;
  // A shown button has its buyer standing at that counter, right under it.
  const auto buttonsOverTheirBuyers = [&] {
    for (int side = kLeft; side <= kRight; ++side) {
      if (!game().customerButton[static_cast<std::size_t>(side)]->activeSelf()) continue;
      const GameObject* buyer = side == kLeft ? orders().customer_Left : orders().customer_Right;
      if (!buyer) return false;
      if (buyer->WorldPosition().x != Motion(*buyer).counterX[static_cast<std::size_t>(side)]) {
        return false;
      }
    }
    return true;
  };
  const auto watch = [&](float seconds) {
    for (float waited = 0.0f; waited < seconds; waited += 0.05f) {
      session->Run(0.05f, 0.05f);
      if (!buttonsOverTheirBuyers()) return false;
    }
    return true;
  };

  // The right buyer is greeted while the left one, claimed a moment later, still walks up.
  street.SpawnBuyer(true, true);
  EXPECT_TRUE(watch(1.0f));
  street.SpawnBuyer(false, true);
  EXPECT_TRUE(watch(8.0f));
  EXPECT_TRUE(Shown(Ui::kCustomerLeft));
  EXPECT_TRUE(Shown(Ui::kCustomerRight));

  // Back home from another station while the next left buyer is still on its way.
  OpenCounter(kLeft);
  Click(Ui::kRefuseButton);
  Click(GameSceneBuilder::kRightButton);
  ASSERT_TRUE(RunUntil([&] { return orders().customer_Left != nullptr; }, NextBuyerWithin()));
  Click(GameSceneBuilder::kHomeButton);
  EXPECT_TRUE(watch(8.0f));
  EXPECT_TRUE(Shown(Ui::kCustomerLeft)) << "shown once it stands there";
}

TEST_F(ShopLoopTest, ANewSmithsFirstOrderMadeFromVendorMaterialsPaysMoreThanTheyCost) {
  StartGame(0.5f);  // a fresh record: level 1, no reputation, 500 bronze
  TextString::Shared(localization).SetString();
  const int startMoney = Money();
  ASSERT_EQ(startMoney, 500);

  // The first buyer walks up to the right counter; its order is taken.
  ASSERT_NE(NextCustomerAt(kRight, orders().customerMinInterval + 15.0f), nullptr);
  AcceptAt(kRight);
  ASSERT_TRUE(orders().customer_Right_onWork);
  const MA_Item& ordered = *orders().item_2;
  ASSERT_EQ(ordered.Quality, ItemQuality::Poor);
  SCOPED_TRACE(ordered.itemName);

  // Its materials, bought at the vendor as the order window lists them.
  Click(VendorBuilder::kShopButton);
  Run(0.3f);
  ASSERT_TRUE(game().window_Shop->IsVisible());
  VendorManager& vendor = *game().vendorManager;
  for (int row = 1; row <= 3; ++row) {
    const int amount = ordered.itemStats.MaterialAmount(row);
    if (amount <= 0) continue;
    const std::string& name = ordered.itemStats.MaterialName(row);
    const auto at = std::find_if(vendor.items.begin(), vendor.items.end(),
                                 [&name](const MA_Item* item) { return item->itemName == name; });
    ASSERT_NE(at, vendor.items.end()) << "the vendor sells " << name;
    Click("VendorSlot_" + std::to_string(at - vendor.items.begin()));
    Click(ShopWindowBuilder::kBuyButton);
    for (int i = 1; i < amount; ++i) {
      Click(UiFactory::ChooserPart(ShopWindowBuilder::kBuyChooser, UiFactory::kChooserPlus));
    }
    Click(UiFactory::ChooserPart(ShopWindowBuilder::kBuyChooser, UiFactory::kChooserConfirm));
    ASSERT_EQ(ItemDatabase::Instance()->GetAmountItem(name), amount) << name;
  }
  const int cost = startMoney - Money();
  ASSERT_GT(cost, 0);
  PressKey(KeyCode::Escape);
  PressKey(KeyCode::Escape);
  Run(0.5f);
  ASSERT_FALSE(game().window_Shop->IsVisible());

  // At the workstation: the kind that lists the ordered piece, the piece, Make.
  Click(HudBuilder::kLeftButton);
  Run(1.0f);
  Click(WorkstationBuilder::kOpenButton);
  Run(0.3f);
  Workstation& workstation = *game().workstation;
  int listed = -1;
  for (int kind = 1; kind <= 16 && listed < 0; ++kind) {
    Click(WorkstationBuilder::kKindButton + std::to_string(kind));
    for (int i = 0; i < workstation.listAmount; ++i) {
      const MA_Item* recipe = workstation.itemSlot[static_cast<std::size_t>(i)]->GetInfo();
      if (recipe && recipe->ID == ordered.ID) listed = i;
    }
  }
  ASSERT_GE(listed, 0) << "a kind lists the ordered piece";
  Click(WorkstationBuilder::kRecipeSlot + std::to_string(listed));
  Click(WorkstationBuilder::kMakeButton);
  Run(4.0f);
  ASSERT_TRUE(game().CheckStock(&ordered)) << "the piece is made";
  PressKey(KeyCode::Return);  // the result closes

  // Back at the counters the piece is delivered and paid for.
  Click(HudBuilder::kHomeButton);
  Run(1.0f);
  OpenCounter(kRight);
  ASSERT_TRUE(Visible(Ui::kCompleteWindow));
  const int before = Money();
  Click(Ui::kCompleteButton);
  Run(0.5f);
  EXPECT_FALSE(game().CheckStock(&ordered)) << "delivered";
  EXPECT_GT(Money() - before, cost) << "the payment beats what the materials cost";
  EXPECT_GT(Money(), startMoney);
}

TEST_F(ShopLoopTest, ARestartWithBothCountersTakenStartsEmptyAndChargesNothing) {
  StartShop(1, 0.0f, 50, 500);
  GameObject* right = NextCustomerAt(kRight, orders().customerMinInterval + 15.0f);
  ASSERT_NE(right, nullptr);
  AcceptAt(kRight);
  GameObject* left = NextCustomerAt(kLeft, orders().customerMaxInterval + 15.0f);
  ASSERT_NE(left, nullptr);
  OpenCounter(kLeft);  // its patience runs
  ASSERT_TRUE(orders().customer_Right_onWork);
  StopGame();

  StartGame(0.5f);
  EXPECT_FALSE(game().customer_LeftOn);
  EXPECT_FALSE(game().customer_RightOn);
  EXPECT_EQ(orders().customer_Left, nullptr);
  EXPECT_EQ(orders().customer_Right, nullptr);
  EXPECT_EQ(Object(StreetBuilder::kWalkers).GetComponentsInChildren<WalkerMotion>().size(), 0u)
      << "no walker is out";
  for (const char* hidden : {Ui::kLeftDisplay, Ui::kRightDisplay, Ui::kLeftSign, Ui::kRightSign,
                             Ui::kCustomerLeft, Ui::kCustomerRight}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  // The start-up buyers come again to the empty counters; the orders lost in the restart are
  // charged nothing, then or later.
  EXPECT_NE(NextCustomerAt(kRight, orders().customerMinInterval + 15.0f), nullptr);
  Wait(600.0f);
  EXPECT_EQ(record().money, 500);
  EXPECT_EQ(record().reputation, 50);
  EXPECT_EQ(StoredRecord().reputation, 50);
}

}  // namespace
}  // namespace anvil
