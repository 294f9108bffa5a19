#include <algorithm>
#include <functional>
#include <string>

#include "GameTestFixture.h"
#include "platform/animation/Animator.h"
#include "platform/ui/SpriteRenderer.h"
#include "scenes/stations/StreetBuilder.h"
#include "shop/CustomerManager.h"
#include "shop/NPCPool.h"
#include "shop/OrderManager.h"
#include "shop/RoyalPool.h"
#include "shop/WalkerEncoding.h"
#include "shop/WalkerMotion.h"

namespace anvil {
namespace {

using Walk = WalkerEncoding;
using Phase = WalkerMotion::Phase;

// The real game scene's street, played as the orders play it: buyers are asked for at an end
// of the street, and when an order ends its buyer is sent away as the orders send it.
class StreetTest : public GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    StartGame();
    // The street hands each buyer to the orders seated on the hub.
    if (!game().orderManager) {
      game().orderManager = scene().CreateObject("OrderManager")->AddComponent<OrderManager>();
    }
    // Only the buyers a test asks for walk up: the orders' start-up arrivals are called off.
    orders().SpawnCustomer.Kill();
    street().royalSpawnChance = 0.0f;
  }

  CustomerManager& street() const { return *game().customerManager; }
  OrderManager& orders() const { return *game().orderManager; }
  static WalkerMotion& Motion(const GameObject& walker) {
    return *walker.GetComponent<WalkerMotion>();
  }

  // Asks for a buyer at an end of the street, as the orders do, and returns it.
  GameObject& SpawnBuyer(bool rightEnd) {
    street().npc = nullptr;
    street().SpawnBuyer(rightEnd, true);
    if (!street().npc) throw std::runtime_error("no buyer was spawned");
    return *street().npc;
  }

  // Runs until the condition holds, at most `seconds`; whether it did.
  bool RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float waited = 0.0f; waited < seconds; waited += 0.1f) {
      if (condition()) return true;
      session->Run(0.1f, 0.05f);
    }
    return condition();
  }

  // The order at a counter ends: its buyer leaves, as the orders send it away.
  void EndOrder(int side, std::string_view outcome) {
    GameObject*& customer = side == 0 ? orders().customer_Left : orders().customer_Right;
    if (customer) {
      customer->tag = std::string(Walk::kUntagged);
      customer->layer = Walk::kLeaving;
      customer->GetComponent<Animator>()->SetTrigger(outcome);
      customer = nullptr;
    }
    (side == 0 ? game().customer_LeftOn : game().customer_RightOn) = false;
    game().customerButton[static_cast<std::size_t>(side)]->SetActive(false);
  }

  std::size_t PoolMembers() const {
    std::size_t total = 0;
    for (const WalkerPool* pool : {static_cast<const WalkerPool*>(NPCPool::Instance()),
                                   static_cast<const WalkerPool*>(RoyalPool::Instance())}) {
      total += pool->TotalCount();
    }
    return total;
  }

  static std::size_t ObjectsUnder(const GameObject& object) {
    std::size_t count = 1;
    for (const auto& child : object.children()) count += ObjectsUnder(*child);
    return count;
  }
  std::size_t SceneObjects() const { return ObjectsUnder(scene().root()); }
};

TEST_F(StreetTest, BuyerWalksUpClaimsTheLeftCounterIsGreetedAndLeavesWhenServed) {
  GameObject& buyer = SpawnBuyer(false);
  EXPECT_EQ(buyer.tag, Walk::kBuyer);
  EXPECT_EQ(Motion(buyer).direction(), 1) << "from the left end it walks right";
  ASSERT_TRUE(RunUntil([&] { return Motion(buyer).phase() == Phase::kAtCounter; }, 20.0f));

  EXPECT_EQ(orders().customer_Left, &buyer);
  EXPECT_TRUE(game().customer_LeftOn);
  EXPECT_FALSE(game().customer_RightOn);
  EXPECT_EQ(buyer.WorldPosition().x, Motion(buyer).counterX[0]);
  EXPECT_EQ(buyer.layer, Walk::kWalking) << "greeted at the counter";
  EXPECT_TRUE(game().customerButton[0]->activeSelf());
  EXPECT_FALSE(game().customerButton[1]->activeSelf());
  EXPECT_EQ(std::count(audio.Calls().begin(), audio.Calls().end(),
                       AudioCall{AudioCall::Kind::Play, "Customer_Greeting"}),
            1);
  Run(0.2f);
  EXPECT_EQ(buyer.GetComponent<Animator>()->CurrentState(), WalkerMotion::kIdle);
  EXPECT_FALSE(buyer.GetComponent<SpriteRenderer>()->flipX) << "faces right at the left counter";

  // It waits there while the order runs, angry when its patience runs low.
  Run(30.0f);
  EXPECT_EQ(Motion(buyer).phase(), Phase::kAtCounter);
  buyer.GetComponent<Animator>()->SetTrigger(Walk::kAngry);
  Run(0.2f);
  EXPECT_EQ(buyer.GetComponent<Animator>()->CurrentState(), WalkerMotion::kAngryState);

  EndOrder(0, Walk::kSuccess);
  Run(0.2f);
  EXPECT_EQ(buyer.GetComponent<Animator>()->CurrentState(), WalkerMotion::kWalk);
  ASSERT_TRUE(RunUntil([&] { return !buyer.activeSelf(); }, 30.0f)) << "it walks out";
  EXPECT_EQ(NPCPool::Instance()->IdleCount(buyer.name) >= 1, true);
  EXPECT_EQ(buyer.tag, Walk::kUntagged);
  EXPECT_EQ(buyer.layer, Walk::kWalking) << "put away as a plain walker";
}

TEST_F(StreetTest, BuyerFromTheRightTakesTheRightCounterFacingLeft) {
  GameObject& buyer = SpawnBuyer(true);
  ASSERT_TRUE(RunUntil([&] { return Motion(buyer).phase() == Phase::kAtCounter; }, 20.0f));
  EXPECT_EQ(orders().customer_Right, &buyer);
  EXPECT_EQ(buyer.WorldPosition().x, Motion(buyer).counterX[1]);
  EXPECT_TRUE(game().customerButton[1]->activeSelf());
  EXPECT_TRUE(buyer.GetComponent<SpriteRenderer>()->flipX);
}

TEST_F(StreetTest, BuyerArrivingOnATakenSideWalksOutAndIsPooled) {
  game().customer_LeftOn = true;  // an earlier buyer holds the left counter
  GameObject& buyer = SpawnBuyer(false);
  ASSERT_TRUE(RunUntil([&] { return buyer.layer == Walk::kLeaving; }, 20.0f));
  EXPECT_EQ(orders().customer_Left, nullptr);
  EXPECT_FALSE(game().customer_RightOn) << "the right counter is not its side";
  EXPECT_EQ(buyer.tag, Walk::kUntagged);
  bool wentToACounter = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        wentToACounter = wentToACounter || Motion(buyer).phase() == Phase::kToCounter ||
                         Motion(buyer).phase() == Phase::kAtCounter;
        return !buyer.activeSelf();
      },
      30.0f))
      << "it walks on out";
  EXPECT_FALSE(wentToACounter);
  EXPECT_FALSE(game().customerButton[0]->activeSelf());
}

TEST_F(StreetTest, BuyerNoLongerServedLeavesTheCounter) {
  GameObject& buyer = SpawnBuyer(false);
  ASSERT_TRUE(RunUntil([&] { return Motion(buyer).phase() == Phase::kAtCounter; }, 20.0f));
  orders().customer_Left = nullptr;  // the orders forgot it without sending it away
  ASSERT_TRUE(RunUntil([&] { return !buyer.activeSelf(); }, 30.0f));
}

TEST_F(StreetTest, AfterARestartTheStreetStartsEmptyAndServesAgain) {
  GameObject& buyer = SpawnBuyer(false);
  ASSERT_TRUE(RunUntil([&] { return Motion(buyer).phase() == Phase::kAtCounter; }, 20.0f));
  StopGame();
  StartGame();
  if (!game().orderManager) {
    game().orderManager = scene().CreateObject("OrderManager")->AddComponent<OrderManager>();
  }
  street().royalSpawnChance = 0.0f;
  EXPECT_FALSE(game().customer_LeftOn);
  EXPECT_FALSE(game().customerButton[0]->activeSelf());
  EXPECT_EQ(Object(StreetBuilder::kWalkers).GetComponentsInChildren<WalkerMotion>().size(), 0u)
      << "no walker is out";
  // The pools of the new scene are the ones the street uses.
  GameObject& next = SpawnBuyer(false);
  EXPECT_TRUE(NPCPool::Instance()->Owns(next));
  ASSERT_TRUE(RunUntil([&] { return Motion(next).phase() == Phase::kAtCounter; }, 20.0f));
  EXPECT_EQ(orders().customer_Left, &next);
  EXPECT_TRUE(game().customerButton[0]->activeSelf());
}

TEST_F(StreetTest, RoyalBuyersComeOnlyToASmithOfRankAndReturnToTheRoyalPool) {
  struct Case {
    const char* what;
    int level;
    int reputation;
    float chance;
    bool isBuyer;
    std::string_view tag;
  };
  const int level = street().royalSpawnLevel;
  const int reputation = street().royalSpawnReputation;
  for (const Case& c : {
           Case{"of rank", level, reputation, 1.0f, true, Walk::kRoyal},
           Case{"no chance", level + 10, reputation + 1000, 0.0f, true, Walk::kBuyer},
           Case{"level too low", level - 1, reputation + 1000, 1.0f, true, Walk::kBuyer},
           Case{"reputation too low", level + 10, reputation - 1, 1.0f, true, Walk::kBuyer},
           Case{"a passer-by", level + 10, reputation + 1000, 1.0f, false, Walk::kUntagged},
       }) {
    SCOPED_TRACE(c.what);
    record().level = c.level;
    record().reputation = c.reputation;
    street().royalSpawnChance = c.chance;
    for (int i = 0; i < 5; ++i) {
      street().SpawnBuyer(i % 2 == 0, c.isBuyer);
      GameObject* walker = street().npc;
      ASSERT_NE(walker, nullptr);
      EXPECT_EQ(walker->tag, c.tag);
      EXPECT_EQ(RoyalPool::Instance()->Owns(*walker), c.tag == Walk::kRoyal);
      walker->SetActive(false);
      ASSERT_TRUE(NPCPool::Instance()->Owns(*walker)
                      ? NPCPool::Instance()->PushToPool(walker->name, *walker, nullptr)
                      : RoyalPool::Instance()->PushToPool(walker->name, *walker, nullptr));
    }
  }

  // A royal buyer served at a counter walks out into the royal pool, and the next royal buyer
  // is that walker again.
  record().level = level;
  record().reputation = reputation;
  street().royalSpawnChance = 1.0f;
  const std::size_t royals = RoyalPool::Instance()->TotalCount();
  GameObject& royal = SpawnBuyer(true);
  ASSERT_EQ(royal.tag, Walk::kRoyal);
  ASSERT_TRUE(RunUntil([&] { return Motion(royal).phase() == Phase::kAtCounter; }, 20.0f));
  EXPECT_EQ(orders().customer_Right, &royal);
  EndOrder(1, Walk::kSuccess);
  ASSERT_TRUE(RunUntil([&] { return !royal.activeSelf(); }, 30.0f));
  EXPECT_GE(RoyalPool::Instance()->IdleCount(royal.name), 1u);
  EXPECT_EQ(RoyalPool::Instance()->TotalCount(), royals);
}

TEST_F(StreetTest, PassersByWalkStraightThroughAndGoBack) {
  // Follow the first few passers-by from one end to the other.
  for (int seen = 0; seen < 3; ++seen) {
    GameObject* const before = street().npc;
    ASSERT_TRUE(RunUntil([&] { return street().npc != before && street().npc; },
                         street().spawnInterval_Max + 1.0f));
    GameObject& walker = *street().npc;
    EXPECT_EQ(walker.tag, Walk::kUntagged);
    const int direction = Motion(walker).direction();
    const float startX = street().spawnPosition[direction > 0 ? 0 : 1].x;
    float furthest = startX;
    ASSERT_TRUE(RunUntil(
        [&] {
          if (walker.activeSelf()) furthest = walker.WorldPosition().x;
          return !walker.activeSelf();
        },
        40.0f));
    EXPECT_GT((furthest - startX) * static_cast<float>(direction), 1280.0f)
        << "it crossed the whole street";
    EXPECT_EQ(orders().customer_Left, nullptr);
    EXPECT_EQ(orders().customer_Right, nullptr);
    EXPECT_TRUE(NPCPool::Instance()->Owns(walker));
  }
}

TEST_F(StreetTest, AnHourOfWalkersKeepsThePoolsAndTheSceneBounded) {
  record().level = street().royalSpawnLevel;
  record().reputation = street().royalSpawnReputation;
  street().royalSpawnChance = 0.5f;
  int served = 0;
  int royalsServed = 0;
  int turnedAway = 0;
  std::size_t mostMembers = 0;
  std::size_t objectsAfterWarmUp = 0;
  std::size_t membersAfterWarmUp = 0;
  // Big steps keep an hour short: a walker moves 22 pixels a physics step, less than any
  // trigger area is wide or a buyer steps up to its counter.
  session->engine().fixedDeltaTime = 0.2f;
  // Every 20 s of game time: a free counter gets its next buyer; a buyer waiting at a counter
  // is served or refused every other time, and meanwhile another buyer comes to its side.
  int waited[2] = {0, 0};
  for (int tick = 0; tick < 180; ++tick) {
    for (int side = 0; side < 2; ++side) {
      GameObject* customer = side == 0 ? orders().customer_Left : orders().customer_Right;
      if (!customer) {
        SpawnBuyer(side == 1);
      } else if (Motion(*customer).phase() == Phase::kAtCounter && ++waited[side] == 1) {
        SpawnBuyer(side == 1);
        ++turnedAway;
      } else if (waited[side] > 1) {
        if (customer->tag == Walk::kRoyal) ++royalsServed;
        EndOrder(side, tick % 3 == 0 ? Walk::kFailed : Walk::kSuccess);
        ++served;
        waited[side] = 0;
      }
    }
    session->Run(20.0f, 1.6f);
    mostMembers = std::max(mostMembers, PoolMembers());
    if (tick == 60) {
      objectsAfterWarmUp = SceneObjects();
      membersAfterWarmUp = PoolMembers();
    }
  }
  ASSERT_GT(served, 100);
  ASSERT_GT(royalsServed, 20);
  ASSERT_GT(turnedAway, 20);
  // Each visit taking a walker of its own would have made hundreds.
  EXPECT_LE(mostMembers, 24u) << "walkers in both pools, at the most";
  EXPECT_LE(RoyalPool::Instance()->TotalCount(), 4u);
  // After the first twenty minutes the pools and the scene hardly grow any more, for all the
  // visits of the next forty.
  EXPECT_LE(PoolMembers(), membersAfterWarmUp + 4);
  EXPECT_LE(SceneObjects(), objectsAfterWarmUp + 4);
}

}  // namespace
}  // namespace anvil
