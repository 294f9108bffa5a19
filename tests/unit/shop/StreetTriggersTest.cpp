/*
 * Drives pooled walkers through three trigger areas and checks what each area changes: the
 * walker's layer and tag, its animator, the recorded sounds, and the counters shared by the game
 * and order managers. The fixture builds the scene, Walker takes a walker out of a pool and leaves
 * it outside the areas, and Step moves it and advances the engine once. The walker's layer carries
 * it from stage to stage: the buyer area moves it from walking to claimed or leaving, and the
 * greeting area puts a claimed one back on walking. A greeting test must therefore step through
 * the buyer area first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "items/catalogue/MA_ItemList.h"
#include "platform/animation/Animator.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/engine/Engine.h"
#include "platform/physics/TriggerVolume.h"
#include "platform/scene/GameObject.h"
#include "shop/BuyerTrigger.h"
#include "shop/CustomerNotification.h"
#include "shop/NPCExitTrigger.h"
#include "shop/NPCManager.h"
#include "shop/NPCPool.h"
#include "shop/OrderManager.h"
#include "shop/RoyalPool.h"
#include "shop/WalkerEncoding.h"

namespace anvil {
namespace {

using Walk = WalkerEncoding;

// A street without motion: the game manager with a new smith's record, the orders with one
// piece a new smith is asked for, both pools of plain walkers (a box, an animator, the reset)
// and the three kinds of area, each far from the others. A test puts a walker into an area and
// runs one physics step.
class StreetTriggersTest : public ::testing::Test {
 protected:
  static constexpr float kLineX = 640.0f;  // the buyer area's middle line
  // The areas lie 300 apart and are 40 high, so a walker's 20 by 10 box can touch only one of them
  // at a time.
  static constexpr float kBuyerY = 700.0f;
  static constexpr float kGreetingY = 400.0f;
  static constexpr float kExitY = 100.0f;

  StreetTriggersTest() {
    // Created before the scene is loaded, because the scene builder below hands this pointer to
    // the game manager.
    saves = engine.persistentScene().CreateObject("Saves")->AddComponent<DataController>();
    MA_Item knife;
    knife.ID = 152;
    knife.itemName = "copper knife";
    knife.smithLevel = 1;
    knife.sellValue = 80;
    wares.itemList.push_back(knife);
    // The builder captures the fixture and fills its pointers, so game, orders, the pools and the
    // areas can be used only once LoadSceneNow has run.
    engine.RegisterScene("Street", [this](Scene& scene) {
      game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
      game->dataController = saves;
      game->services.audio = &audio;
      orders = scene.CreateObject("OrderManager")->AddComponent<OrderManager>();
      game->orderManager = orders;
      for (int side = 0; side < 2; ++side) {
        GameObject* button = scene.CreateObject("CustomerButton" + std::to_string(side));
        // Both buttons start hidden, so a button found active in a test was shown by the greeting.
        button->SetActive(false);
        game->customerButton[static_cast<std::size_t>(side)] = button;
      }
      villagers = scene.CreateObject("NPCPool")->AddComponent<NPCPool>();
      villagers->AddPoolItem("farmer", Template(), 1);
      royals = scene.CreateObject("RoyalPool")->AddComponent<RoyalPool>();
      royals->AddPoolItem("king", Template(), 0);

      buyers = Area(scene, "BuyerArea", {kLineX, kBuyerY}, {600.0f, 40.0f})
                   ->AddComponent<BuyerTrigger>();
      buyers->gameManager = game;
      buyers->orderManager = orders;
      greeting = Area(scene, "GreetingArea", {kLineX, kGreetingY}, {600.0f, 40.0f})
                     ->AddComponent<CustomerNotification>();
      greeting->gameManager = game;
      greeting->orderManager = orders;
      marker = scene.CreateObject("Marker");
      marker->SetActive(false);
      greeting->noti_Customer = marker;
      exit = Area(scene, "Exit", {kLineX, kExitY}, {600.0f, 40.0f})->AddComponent<NPCExitTrigger>();
      // Far outside all three areas, so a walker parked here cannot set off another trigger.
      exit->initPos = {-500.0f, -500.0f, 0.0f};
    });
    engine.LoadSceneNow("Street");
    engine.Advance(0.0f);  // every component starts
    orders->_ArmorList = &wares;
    orders->_WeaponList = &wares;
  }

  // Gives the pools a recipe instead of a walker: it is called with the parent object and creates
  // the new walker in that parent's scene. NPCManager is the part that makes a walker plain again
  // when it is put away.
  static WalkerPool::Template Template() {
    return [](GameObject& parent) {
      GameObject* walker = parent.scene().CreateObject("walker", &parent);
      walker->layer = Walk::kWalking;
      walker->AddComponent<TriggerVolume>()->SetBox({20.0f, 10.0f});
      walker->AddComponent<Animator>();
      walker->AddComponent<NPCManager>();
      return walker;
    };
  }

  // Returns the object, not the volume, so that the caller can attach the behaviour of its area.
  // The object has no parent, so its local position is also its world position.
  static GameObject* Area(Scene& scene, const char* name, Vector2 centre, Vector2 size) {
    GameObject* area = scene.CreateObject(name);
    area->transform.localPosition = {centre.x, centre.y, 0.0f};
    area->AddComponent<TriggerVolume>()->SetBox(size);
    return area;
  }

  // A walker of that pool entry, tagged and on a layer, placed far from every area.
  GameObject& Walker(WalkerPool& pool, const char* entry, std::string_view tag, int layer) {
    GameObject* walker = pool.PopFromPool(entry, nullptr);
    EXPECT_NE(walker, nullptr);
    // A popped walker is inactive. It is moved away before it is activated, or it could wake up
    // inside an area.
    walker->SetWorldPosition({-2000.0f, -2000.0f, 0.0f});
    walker->SetActive(true);
    walker->tag = std::string(tag);
    walker->layer = layer;
    // One step passes with the walker outside, so the next move into an area counts as an entry.
    engine.Advance(0.02f);
    return *walker;
  }

  // Moves the walker to a point and lets one physics step find where it is.
  void Step(GameObject& walker, float x, float y) {
    walker.SetWorldPosition({x, y, 0.0f});
    engine.Advance(0.02f);
  }

  // A count instead of a yes or no, so a trigger fired twice fails a test just as one never fired
  // does.
  static int Enters(const GameObject& walker) {
    return walker.GetComponent<Animator>()->TimesTriggered(Walk::kEnter);
  }

  // Compares whole recorded calls, so only Play calls that name exactly this group are counted.
  int Plays(const std::string& group) const {
    return static_cast<int>(std::count(audio.Calls().begin(), audio.Calls().end(),
                                       AudioCall{AudioCall::Kind::Play, group}));
  }

  Engine engine;
  RecordingAudio audio;
  DataController* saves = nullptr;
  MA_ItemList wares;
  // Null until the scene builder has run.
  GameManager* game = nullptr;
  OrderManager* orders = nullptr;
  NPCPool* villagers = nullptr;
  RoyalPool* royals = nullptr;
  BuyerTrigger* buyers = nullptr;
  CustomerNotification* greeting = nullptr;
  NPCExitTrigger* exit = nullptr;
  GameObject* marker = nullptr;
};

// Where a buyer meets the buyer area and which counters are taken, and what becomes of it.
struct Arrival {
  const char* what;
  float x;  // relative to the area's middle line
  bool leftTaken;
  bool rightTaken;
  // 0 is the left counter and 1 the right one, the same order as in customerButton.
  int counter;  // -1: no counter, it leaves
};

// Runs the arrival rows on the street fixture, each row with a newly built scene.
class BuyerArrivalTest : public StreetTriggersTest,
                         public ::testing::WithParamInterface<Arrival> {};

TEST_P(BuyerArrivalTest, ClaimsItsSidesFreeCounterOrLeaves) {
  const Arrival& arrival = GetParam();
  // A taken counter is simulated by its flag alone. The customer pointers stay null, so in those
  // rows the pointer checks below still expect that this buyer was not stored.
  game->customer_LeftOn = arrival.leftTaken;
  game->customer_RightOn = arrival.rightTaken;
  GameObject& buyer = Walker(*villagers, "farmer", Walk::kBuyer, Walk::kWalking);
  // An offset of -150 puts the buyer at x = 640 - 150 = 490, left of the middle line.
  Step(buyer, kLineX + arrival.x, kBuyerY);

  // Checked in the rows without a counter too: Enter is triggered before the buyer is sent off or
  // kept, whichever it turns out to be.
  EXPECT_EQ(Enters(buyer), 1) << "every claimed buyer hears Enter";
  EXPECT_EQ(buyers->animator, buyer.GetComponent<Animator>());
  const bool left = arrival.counter == 0;
  const bool right = arrival.counter == 1;
  EXPECT_EQ(orders->customer_Left == &buyer, left);
  EXPECT_EQ(orders->customer_Right == &buyer, right);
  // A flag that was set must stay set, and only the claimed side may be newly set. With the left
  // counter taken and a buyer from the left, the left flag stays true and the right one stays
  // false although that counter is free.
  EXPECT_EQ(game->customer_LeftOn, arrival.leftTaken || left);
  EXPECT_EQ(game->customer_RightOn, arrival.rightTaken || right);
  if (arrival.counter < 0) {
    EXPECT_EQ(buyer.layer, Walk::kLeaving) << "a buyer with no counter walks out";
    EXPECT_EQ(buyer.tag, Walk::kUntagged);
  } else {
    EXPECT_EQ(buyer.layer, Walk::kClaimed);
    EXPECT_EQ(buyer.tag, Walk::kBuyer);
    // Only a buyer at the right counter is mirrored.
    EXPECT_EQ(buyer.GetComponent<Animator>()->GetBool(Walk::kMirror), right);
  }
}

// The two rows with one counter taken show that a buyer does not cross over to the other side.
// Offset 0 belongs to neither side, so that buyer leaves even though both counters are free. The
// names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Arrivals, BuyerArrivalTest,
                         ::testing::Values(Arrival{"FromTheLeft", -150.0f, false, false, 0},
                                           Arrival{"FromTheRight", 150.0f, false, false, 1},
                                           Arrival{"LeftTakenRightFree", -150.0f, true, false, -1},
                                           Arrival{"RightTakenLeftFree", 150.0f, false, true, -1},
                                           Arrival{"OnTheMiddleLine", 0.0f, false, false, -1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

// A claim needs both the tag and the layer. The first case has the walking layer without a buyer's
// tag, the other two have the tag on a layer that marks a buyer already dealt with.
TEST_F(StreetTriggersTest, BuyerAreaIgnoresPassersByLeaversAndClaimedBuyers) {
  struct Case {
    std::string_view tag;
    int layer;
  };
  for (const Case& c : {Case{Walk::kUntagged, Walk::kWalking}, Case{Walk::kBuyer, Walk::kClaimed},
                        Case{Walk::kBuyer, Walk::kLeaving}}) {
    SCOPED_TRACE(std::string(c.tag) + " on layer " + std::to_string(c.layer));
    GameObject& walker = Walker(*villagers, "farmer", c.tag, c.layer);
    Step(walker, kLineX - 150.0f, kBuyerY);
    EXPECT_EQ(walker.layer, c.layer);
    EXPECT_EQ(Enters(walker), 0);
    EXPECT_FALSE(game->customer_LeftOn);
    EXPECT_EQ(orders->customer_Left, nullptr);
    // Given back so that the next round pops this idle walker instead of making another one.
    ASSERT_TRUE(villagers->PushToPool("farmer", walker, nullptr));
  }
}

TEST_F(StreetTriggersTest, RoyalBuyerClaimsACounterAndIsGreetedWithTheFanfare) {
  GameObject& royal = Walker(*royals, "king", Walk::kRoyal, Walk::kWalking);
  // x = 740 lies right of the line at 640, hence the right counter. This step also puts the royal
  // on the claimed layer, without which the greeting area would ignore it.
  Step(royal, kLineX + 100.0f, kBuyerY);
  EXPECT_EQ(orders->customer_Right, &royal);
  Step(royal, kLineX + 100.0f, kGreetingY);
  EXPECT_EQ(royal.layer, Walk::kWalking);
  EXPECT_EQ(Plays(CustomerNotification::kRoyalSound), 1);
  // The fanfare replaces the ordinary greeting sound and is not played on top of it.
  EXPECT_EQ(Plays(greeting->playAudio), 0);
}

TEST_F(StreetTriggersTest, GreetingBlinksTheMarkerOnceAndShowsTheOccupiedCountersButton) {
  GameObject& first = Walker(*villagers, "farmer", Walk::kBuyer, Walk::kWalking);
  Step(first, kLineX - 100.0f, kBuyerY);
  Step(first, kLineX - 100.0f, kGreetingY);
  EXPECT_EQ(first.layer, Walk::kWalking) << "greeted, the buyer is on the walking layer again";
  EXPECT_EQ(first.GetComponent<Animator>()->TimesTriggered(Walk::kGreeting), 1);
  EXPECT_EQ(Plays(greeting->playAudio), 1);
  EXPECT_TRUE(game->customerButton[0]->activeSelf());
  EXPECT_FALSE(game->customerButton[1]->activeSelf()) << "the right counter is empty";

  // Shown, hidden, shown, hidden, shown, each for noti_time, then hidden: looked at in the
  // middle of each stretch.
  engine.AdvanceBy(greeting->noti_time * 0.5f, 0.01f);
  std::vector<bool> seen;
  // Takes the sample first and then moves on by one full stretch, so consecutive calls look at
  // consecutive stretches.
  const auto look = [&] {
    seen.push_back(marker->activeSelf());
    engine.AdvanceBy(greeting->noti_time, 0.01f);
  };
  look();
  look();
  // A second buyer greeted meanwhile does not start the blinking again.
  GameObject& second = Walker(*villagers, "farmer", Walk::kBuyer, Walk::kWalking);
  // The second buyer takes three steps of 0.02 s, one in Walker and two here. The later samples
  // therefore fall 0.06 s after the middle of their stretches, which works as long as noti_time is
  // well above 0.12 s.
  Step(second, kLineX + 100.0f, kBuyerY);
  Step(second, kLineX + 100.0f, kGreetingY);
  EXPECT_TRUE(game->customerButton[1]->activeSelf());
  for (int i = 0; i < 4; ++i) look();
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false, true, false}));
  // By now about 6.5 stretches have passed since the first greeting but only about 4 since the
  // second. A blink of five stretches started again by the second buyer would still be running.
  EXPECT_FALSE(greeting->customerEnter);
}

TEST_F(StreetTriggersTest, GreetingAwayFromHomeShowsNoButton) {
  // The buyer is still claimed and greeted at this position, as the layer check shows; only the
  // button is held back.
  game->positionNum = 3;
  GameObject& buyer = Walker(*villagers, "farmer", Walk::kBuyer, Walk::kWalking);
  Step(buyer, kLineX - 100.0f, kBuyerY);
  Step(buyer, kLineX - 100.0f, kGreetingY);
  EXPECT_EQ(buyer.layer, Walk::kWalking);
  EXPECT_FALSE(game->customerButton[0]->activeSelf());
}

// The buyer skips the buyer area, so it reaches the greeting on the walking layer and not on the
// claimed one.
TEST_F(StreetTriggersTest, GreetingIgnoresWalkersNotClaimed) {
  GameObject& walker = Walker(*villagers, "farmer", Walk::kBuyer, Walk::kWalking);
  Step(walker, kLineX - 100.0f, kGreetingY);
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_EQ(Plays(greeting->playAudio), 0);
}

// Both kinds of walker use the same exit, so the exit has to find the right pool for each. A
// walker is done when it is untagged and on the leaving layer.
TEST_F(StreetTriggersTest, ExitParksEveryDoneWalkerInThePoolThatMadeIt) {
  GameObject& villager = Walker(*villagers, "farmer", Walk::kUntagged, Walk::kLeaving);
  GameObject& royal = Walker(*royals, "king", Walk::kUntagged, Walk::kLeaving);
  // None is idle while the royal is out, so the count of 1 below can only come from the exit.
  EXPECT_EQ(royals->IdleCount("king"), 0u);
  Step(villager, kLineX, kExitY);
  Step(royal, kLineX, kExitY);
  for (GameObject* walker : {&villager, &royal}) {
    EXPECT_FALSE(walker->activeSelf());
    EXPECT_EQ(walker->WorldPosition(), exit->initPos);
  }
  EXPECT_EQ(villagers->IdleCount("farmer"), 1u);
  EXPECT_EQ(royals->IdleCount("king"), 1u) << "a royal walker goes back to the royal pool";
  // The next royal buyer is the same walker again, not a new one.
  EXPECT_EQ(royals->PopFromPool("king", nullptr), &royal);
  // The walker has just been popped again and still counts, so members include walkers in use.
  EXPECT_EQ(royals->MemberCount("king"), 1u);
}

TEST_F(StreetTriggersTest, ExitLetsClaimedBuyersAndOtherObjectsPass) {
  GameObject& claimed = Walker(*villagers, "farmer", Walk::kBuyer, Walk::kClaimed);
  Step(claimed, kLineX, kExitY);
  EXPECT_TRUE(claimed.activeSelf());
  GameObject* crate = engine.activeScene()->CreateObject("Crate");
  // The crate shares the walking layer and a trigger box with the walkers but has no NPCManager,
  // so layer and box alone must not get an object taken back.
  crate->layer = Walk::kWalking;
  crate->AddComponent<TriggerVolume>()->SetBox({10.0f, 10.0f});
  Step(*crate, kLineX, kExitY);
  EXPECT_TRUE(crate->activeSelf()) << "only walkers are taken back";
}

TEST_F(StreetTriggersTest, APutAwayWalkerIsAPlainWalkerAgain) {
  // Starts with a tag and a layer that both differ from the plain ones, so each check proves a
  // change. Deactivating is enough; no pool is called.
  GameObject& walker = Walker(*royals, "king", Walk::kRoyal, Walk::kClaimed);
  walker.SetActive(false);
  EXPECT_EQ(walker.tag, Walk::kUntagged);
  EXPECT_EQ(walker.layer, Walk::kWalking);
}

TEST_F(StreetTriggersTest, PoolsHandOutIdleWalkersFirstAndRefuseUnknownEntries) {
  GameObject* parent = engine.activeScene()->CreateObject("Walkers");
  ASSERT_NE(villagers->GetPoolItem("farmer"), nullptr);
  // The king entry exists in the royal pool, but entries belong to one pool and are not looked up
  // in the other.
  EXPECT_EQ(villagers->GetPoolItem("king"), nullptr);
  EXPECT_EQ(villagers->PopFromPool("king", parent), nullptr);
  GameObject* first = villagers->PopFromPool("farmer", parent);
  GameObject* second = villagers->PopFromPool("farmer", parent);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second) << "an empty entry makes a new walker";
  EXPECT_EQ(second->parent(), parent);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(second->name, "farmer");
  EXPECT_FALSE(villagers->PushToPool("king", *second, nullptr));
  EXPECT_EQ(second->parent(), parent) << "refused, nothing changes";
  EXPECT_TRUE(villagers->PushToPool("farmer", *second, nullptr));
  // With no parent given, a returned walker is filed under the pool's own object.
  EXPECT_EQ(second->parent(), &villagers->gameObject());
  // The first walker is still out, so the second is the idle one that has to come back.
  EXPECT_EQ(villagers->PopFromPool("farmer", parent), second);
  // Ownership holds while the walker is handed out, not just while it is idle.
  EXPECT_TRUE(villagers->Owns(*second));
  EXPECT_FALSE(royals->Owns(*second));
}

}  // namespace
}  // namespace anvil
