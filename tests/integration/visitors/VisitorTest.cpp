#include <algorithm>
#include <chrono>
#include <string>

#include "items/ItemDatabase.h"
#include "items/catalogue/MA_Item.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/LevelManager.h"
#include "scenes/features/VisitorBuilder.h"
#include "scenes/stations/WorkstationBuilder.h"
#include "tests/integration/GameTestFixture.h"
#include "visitors/EventDialogManager.h"

namespace anvil {
namespace {

using Ui = VisitorBuilder;
using namespace std::chrono_literals;

constexpr int kBow = 165;   // the goblin asks for five copper banded bows
constexpr int kAmber = 72;  // and gives a piece of amber

// The special visitors in the real game scene: the goblin's story after the level-up that
// brings him, his request accepted, the wait against the device clock across a restart, his
// return and the deal, paid through the game manager's goods and money; a request the smith
// cannot fill, a return that came while the game was closed, and stored requests that do not
// read.
class VisitorTest : public GameTestFixture {
 protected:
  void StartAt(int level, float exp = 0.0f, int money = 1000) {
    PlayerData stored;
    stored.level = level;
    stored.exp = exp;
    stored.money = money;
    StoreRecord(stored);
    notifications.SetConsent(true);
    StartGame(1.5f);
  }

  EventDialogManager& visitors() const { return *game().eventDialogManager; }
  MA_Item* Item(int id) const { return ItemDatabase::Instance()->GetByItemID(id); }
  bool Shown(const std::string& name) const {
    const GameObject* object = scene().Find(name);
    return object && object->activeInHierarchy();
  }
  std::string TextOf(const std::string& name) const {
    return Object(name).GetComponent<Text>()->text();
  }
  // What the record, the grids and the held list each say the player has of an item.
  int Recorded(int id) const {
    int pieces = 0;
    for (const ItemList& entry : record().item) {
      if (entry.itemID == id) pieces += entry.itemAmount;
    }
    return pieces;
  }
  int Held(int id) const {
    const ItemDatabase& database = *ItemDatabase::Instance();
    return static_cast<int>(std::count(database.items.begin(), database.items.end(), Item(id)));
  }

  // The level-up to 3 brings the goblin once its wait is over; his three story lines lead to
  // the request.
  void MeetTheGoblin() {
    StartAt(2, 169.0f);
    game().levelManager->GetExp(1);
    Run(game().levelManager->eventQuestDelay + 1.0f);
  }
  void ReachTheRequest() {
    for (int line = 0; line < 3; ++line) {
      Click(Ui::kNext);
      Run(4.0f);
    }
  }

  // A request stored as the game stores it, waiting for the visitor's return.
  void StoreWaitingRequest(int id, int amount, const std::string& goalTime) {
    preferences.SetBool("Request", true);
    preferences.SetInt("NPCSelect", 0);
    preferences.SetInt("RequestItem_Amount", 1);
    preferences.SetInt("RequestItem_1_ID", id);
    preferences.SetInt("RequestItem_1_Amount", amount);
    preferences.SetInt("RewardItemID", kAmber);
    preferences.SetString("GoalTime", goalTime);
    preferences.SetInt("TotalSeconds", 420);
  }
};

TEST_F(VisitorTest, TheGoblinTellsHisStoryLineByLine) {
  MeetTheGoblin();
  ASSERT_TRUE(Shown(Ui::kBox));
  EXPECT_TRUE(preferences.GetBool("EventDialog", false));
  EXPECT_EQ(visitors().CurrentLineKey(), "EventDialog_Goblin_00");
  EXPECT_EQ(TextOf(Ui::kName), "Stranger") << "not yet introduced";
  Run(3.0f);
  EXPECT_EQ(TextOf(Ui::kLine), localization.Translate("EventDialog_Goblin_00")) << "typed out";
  EXPECT_FALSE(Shown(Ui::kAccept));

  Click(Ui::kNext);
  EXPECT_EQ(visitors().CurrentLineKey(), "EventDialog_Goblin_01");
  EXPECT_EQ(TextOf(Ui::kName), "Hobbs");
  Run(0.1f);
  const std::string typing = TextOf(Ui::kLine);
  EXPECT_LT(typing.size(), localization.Translate("EventDialog_Goblin_01").size())
      << "the line comes letter by letter";

  Click(Ui::kNext);
  Click(Ui::kNext);
  EXPECT_EQ(visitors().CurrentLineKey(), "EventDialog_Goblin_03");
  EXPECT_TRUE(Shown(Ui::kRequestPanel)) << "the request comes with the last line";
  EXPECT_TRUE(Shown(Ui::kAccept));
  EXPECT_TRUE(Shown(Ui::kRefuse));
  EXPECT_FALSE(Shown(Ui::kNext));
  EXPECT_TRUE(Shown(std::string(Ui::kRequestSlot) + "0"));
  EXPECT_FALSE(Shown(std::string(Ui::kRequestSlot) + "1"));
  EXPECT_EQ(preferences.GetInt("RequestItem_Amount", 0), 1);
  EXPECT_EQ(preferences.GetInt("RequestItem_1_ID", 0), kBow);
  EXPECT_EQ(preferences.GetInt("RequestItem_1_Amount", 0), 5);
  EXPECT_EQ(preferences.GetInt("RewardItemID", 0), kAmber);
}

// A visitor who comes in while an amount chooser is open (the smith counting ore into the
// furnace) talks in front of it: the conversation's buttons take the clicks, and the chooser
// is still there once the visit is over.
TEST_F(VisitorTest, AVisitorTalksInFrontOfAnOpenAmountChooser) {
  StartAt(2, 169.0f);
  GameObject& chooser =
      *Object(WorkstationBuilder::kChooserCanvas).FindChild(WorkstationBuilder::kChooser);
  chooser.SetActive(true);
  game().levelManager->GetExp(1);
  Run(game().levelManager->eventQuestDelay + 1.0f);
  ASSERT_TRUE(Shown(Ui::kBox));
  Click(Ui::kNext);
  EXPECT_EQ(visitors().CurrentLineKey(), "EventDialog_Goblin_01") << "the click reached the box";
  Click(Ui::kNext);
  Click(Ui::kNext);
  Click(Ui::kRefuse);
  Click(Ui::kNext);
  EXPECT_FALSE(Shown(Ui::kOverlay));
  EXPECT_TRUE(chooser.activeInHierarchy());
}

TEST_F(VisitorTest, ARefusedRequestEndsTheVisit) {
  MeetTheGoblin();
  ReachTheRequest();
  Click(Ui::kRefuse);
  EXPECT_EQ(visitors().CurrentLineKey(), "EventDialog_Goblin_Refusal");
  EXPECT_FALSE(preferences.GetBool("EventDialog", true));
  EXPECT_FALSE(preferences.GetBool("Request", true));
  EXPECT_FALSE(Shown(Ui::kRequestPanel));
  Click(Ui::kNext);
  EXPECT_FALSE(Shown(Ui::kOverlay)) << "the box closes after the reply";
  EXPECT_FALSE(Shown(Ui::kWaiting));
}

TEST_F(VisitorTest, AnAcceptedRequestWaitsAcrossARestartAndIsPaidOnTheReturn) {
  MeetTheGoblin();
  ReachTheRequest();
  const auto accepted = clock.Now();
  Click(Ui::kAccept);
  EXPECT_EQ(visitors().CurrentLineKey(), "EventDialog_Goblin_Accept");
  EXPECT_TRUE(preferences.GetBool("Request", false));
  EXPECT_FALSE(preferences.GetBool("EventDialog", true));
  EXPECT_EQ(preferences.GetInt("TotalSeconds", 0), 7 * 60) << "5 minutes + half of 5 pieces";
  EXPECT_EQ(clock.ParseDateTime(preferences.GetString("GoalTime")), accepted + 7min);
  ASSERT_EQ(notifications.Pending().size(), 1u) << "the return is announced";
  EXPECT_EQ(notifications.Pending()[0].fireTime, accepted + 7min);
  Click(Ui::kNext);
  EXPECT_FALSE(Shown(Ui::kOverlay));
  EXPECT_TRUE(Shown(Ui::kWaiting));

  // Two minutes pass with the game closed.
  StopGame();
  clock.Advance(2min);
  StartGame(1.5f);
  ASSERT_TRUE(Shown(Ui::kWaiting)) << "the wait goes on after the restart";
  const Slider& bar = *Object(Ui::kWaitingBar).GetComponent<Slider>();
  EXPECT_EQ(bar.maxValue(), 420.0f);
  EXPECT_NEAR(bar.value(), 300.0f, 3.0f) << "five minutes left";
  Click(Ui::kWaiting);
  EXPECT_TRUE(Shown(std::string(Ui::kListItem) + "0")) << "the request list opens";
  EXPECT_FALSE(Shown(std::string(Ui::kListItem) + "1"));
  Run(1.0f);  // slid out from behind the picture
  Click(std::string(Ui::kListItem) + "0");
  Run(2.0f);
  EXPECT_TRUE(Shown(std::string(Ui::kNameTag) + "0"));
  EXPECT_EQ(visitors().request_ItemName[0]->text(), localization.Translate(Item(kBow)->itemName));
  Click(Ui::kWaiting);
  EXPECT_FALSE(Shown(std::string(Ui::kListItem) + "0")) << "closing the list hides its items";
  EXPECT_FALSE(Shown(std::string(Ui::kNameTag) + "0"));

  // The smith makes the bows meanwhile; the clock runs past the return.
  game().AddItem(Item(kBow), 5);
  ASSERT_EQ(game().CheckStockAmount(Item(kBow)), 5);
  clock.Advance(5min + 1s);
  Run(4.5f);  // the clock is looked at every 2 s
  EXPECT_FALSE(Shown(Ui::kWaiting));
  ASSERT_TRUE(Shown(Ui::kDeliver)) << "the goblin is back";
  EXPECT_TRUE(Shown(Ui::kDecline));
  EXPECT_EQ(visitors().CurrentLineKey(), "EventDialog_Goblin_04");
  EXPECT_EQ(TextOf(Ui::kName), "Hobbs");
  EXPECT_TRUE(notifications.Pending().empty());

  const int money = record().money;
  Click(Ui::kDeliver);
  // 5 x floor(1.3 x 240) = 1560, plus his 10 % bonus floored in single precision: 155. The
  // bonus does not survive the restart, and the default is also 10 %.
  constexpr int kPaid = 5 * 312 + 155;
  EXPECT_EQ(record().money, money + kPaid);
  EXPECT_EQ(visitors().rewardPrice, kPaid);
  EXPECT_EQ(visitors().silver, 1);
  EXPECT_EQ(visitors().bronze, 715);
  EXPECT_TRUE(Shown(Ui::kRewardPanel));
  EXPECT_EQ(game().CheckStockAmount(Item(kBow)), 0);
  EXPECT_EQ(Recorded(kBow), 0);
  EXPECT_EQ(Held(kBow), 0);
  EXPECT_EQ(game().CheckStockAmount(Item(kAmber)), 1) << "the reward item";
  EXPECT_EQ(Recorded(kAmber), 1);
  EXPECT_FALSE(preferences.GetBool("Request", true));
  EXPECT_EQ(visitors().CurrentLineKey(), "EventDialog_Goblin_05");
  Click(Ui::kNext);
  EXPECT_FALSE(Shown(Ui::kOverlay));
}

TEST_F(VisitorTest, MissingGoodsLoseTheRequestAndKeepEverything) {
  StoreWaitingRequest(kBow, 5, clock.FormatDateTime(clock.Now() + 1min));
  StartAt(5);
  game().AddItem(Item(kBow), 4);  // one short
  clock.Advance(2min);
  Run(4.5f);  // the clock is looked at every 2 s
  ASSERT_TRUE(Shown(Ui::kDeliver));
  const int money = record().money;
  Click(Ui::kDeliver);
  EXPECT_EQ(visitors().CurrentLineKey(), "EventDialog_Goblin_Refusal");
  EXPECT_EQ(record().money, money);
  EXPECT_EQ(game().CheckStockAmount(Item(kBow)), 4);
  EXPECT_EQ(Recorded(kBow), 4);
  EXPECT_EQ(game().CheckStockAmount(Item(kAmber)), 0);
  EXPECT_FALSE(preferences.GetBool("Request", true));
}

TEST_F(VisitorTest, AReturnThatCameWhileTheGameWasClosedBeginsSevenSecondsAfterStartUp) {
  StoreWaitingRequest(kBow, 5, clock.FormatDateTime(clock.Now() - 1h));
  StartAt(5);
  EXPECT_TRUE(Shown(Ui::kWaiting)) << "the visitor's picture shows at once";
  EXPECT_FALSE(Shown(Ui::kDeliver));
  Run(visitors().returnDelay - 1.5f);
  EXPECT_FALSE(Shown(Ui::kDeliver));
  Run(1.0f);
  EXPECT_TRUE(Shown(Ui::kDeliver));
  // What he came for stands beside his question: the one item asked, no empty places.
  EXPECT_TRUE(Shown(std::string(Ui::kRequestSlot) + "0"));
  EXPECT_FALSE(Shown(std::string(Ui::kRequestSlot) + "1"));
  EXPECT_FALSE(Shown(std::string(Ui::kRequestSlot) + "2"));
}

TEST_F(VisitorTest, AStoredRequestThatDoesNotReadLosesNothing) {
  struct Case {
    const char* what;
    int id;
    std::string goalTime;
  };
  const Case cases[] = {
      {"an item the catalogue lacks", 99999, "2026-12-23 11:00:00 +0000"},
      {"a return time that cannot be read", kBow, "next tuesday"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreWaitingRequest(c.id, 5, c.goalTime);
    StartAt(5);
    game().AddItem(Item(kBow), 5);
    Run(visitors().returnDelay);
    ASSERT_TRUE(Shown(Ui::kDeliver)) << "the visitor still comes back";
    const int money = record().money;
    Click(Ui::kDeliver);
    if (c.id == kBow) {
      EXPECT_EQ(record().money, money + 5 * 312 + 155) << "the request itself was whole";
    } else {
      EXPECT_EQ(record().money, money) << "nothing is paid for what cannot be served";
      EXPECT_EQ(game().CheckStockAmount(Item(kBow)), 5) << "nothing is taken";
      EXPECT_EQ(preferences.GetInt("RequestItem_1_ID", 0), c.id) << "the stored request stays";
    }
    StopGame();
  }
}

TEST_F(VisitorTest, ARandomVisitorDropsInOnceTheSmithIsExperienced) {
  StartAt(12);
  EventDialogManager& manager = visitors();
  EXPECT_FALSE(manager.inConversation);
  manager.randomIntervalMinute = 1;
  manager.StartRandomQuestTimer();
  Run(61.0f);
  ASSERT_TRUE(manager.inConversation);
  EXPECT_TRUE(manager.randomRequesting);
  EXPECT_TRUE(Shown(Ui::kAccept));
  const int count = preferences.GetInt("RequestItem_Amount", 0);
  EXPECT_GE(count, 1);
  EXPECT_LE(count, 3);
  for (int i = 1; i <= count; ++i) {
    const int id = preferences.GetInt("RequestItem_" + std::to_string(i) + "_ID", 0);
    ASSERT_NE(Item(id), nullptr);
    EXPECT_FALSE(Item(id)->IsMaterial()) << "a piece the smith makes";
    const int pieces = preferences.GetInt("RequestItem_" + std::to_string(i) + "_Amount", 0);
    EXPECT_GE(pieces, 1);
    EXPECT_LE(pieces, manager.randomItemAmount);
  }
  EXPECT_GE(manager.rewardPercent, 10);
  EXPECT_LE(manager.rewardPercent, 20);
}

}  // namespace
}  // namespace anvil
