#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "core/save/PlayerDataSerializer.h"
#include "items/Inventory.h"
#include "items/ItemDatabase.h"
#include "items/catalogue/MA_Item.h"
#include "scenes/GameSession.h"
#include "scenes/replay/ReplayFile.h"
#include "shop/OrderManager.h"
#include "tests/sim/ShortRuns.h"
#include "tools/sim/SimRun.h"

namespace anvil {
namespace {

// Short autoplay runs of the real game scene: what fixes a run, the replay of a recorded run,
// and the minute checks catching a state broken on purpose.
class SimRunTest : public ::testing::Test {
 protected:
  static SimSettings Settings(std::uint32_t seed, double minutes) {
    return short_runs::Settings(seed, minutes);
  }
  static bool Clicked(const SimOutcome& outcome, const std::string& widget) {
    return short_runs::Clicks(outcome, widget) > 0;
  }
  static SimOutcome Played(SimRun& run) { return short_runs::Played(run); }
};

TEST_F(SimRunTest, TheSameSettingsEndWithTheSameRecordBytes) {
  SimRun first(Settings(5, 4));
  SimRun second(Settings(5, 4));
  const SimOutcome a = Played(first);
  const SimOutcome b = Played(second);
  ASSERT_FALSE(a.failure) << *a.failure;
  ASSERT_FALSE(b.failure) << *b.failure;
  EXPECT_EQ(a.recordBytes, b.recordBytes);
  EXPECT_EQ(a.replay.inputs, b.replay.inputs);
  // The bot did play: it bought an order's materials at the vendor, so the record is no
  // fresh one.
  EXPECT_TRUE(Clicked(a, "BuyChooser_Confirm"));
  EXPECT_NE(a.recordBytes, PlayerDataSerializer::Serialize(PlayerData{}));
  ASSERT_EQ(a.balance.rows().size(), 4u) << "a row each game minute";
}

TEST_F(SimRunTest, AReplayOfARecordedRunEndsAtItsRecord) {
  SimRun recorded(Settings(9, 3));
  const SimOutcome original = Played(recorded);
  ASSERT_FALSE(original.failure) << *original.failure;
  // Through the file's text, as --record writes it and --replay reads it.
  Result<ReplayFile> file = ReplayFile::Parse(original.replay.ToText());
  ASSERT_TRUE(file.ok()) << file.status().message();
  EXPECT_EQ(file.value().inputs, original.replay.inputs);

  SimRun replayed(Settings(1, 1));  // the file's own settings hold
  Result<SimOutcome> again = replayed.Replay(file.value());
  ASSERT_TRUE(again.ok()) << again.status().message();
  EXPECT_FALSE(again.value().failure) << *again.value().failure;
  EXPECT_EQ(again.value().recordBytes, original.recordBytes);
  EXPECT_EQ(again.value().replay.inputs, original.replay.inputs);

  // A replay missing one confirmed purchase ends elsewhere, and says so.
  ReplayFile edited = file.value();
  const auto confirm = std::find_if(edited.inputs.begin(), edited.inputs.end(), [](auto& input) {
    return input.target == "BuyChooser_Confirm";
  });
  ASSERT_NE(confirm, edited.inputs.end());
  edited.inputs.erase(confirm);
  SimRun astray(Settings(1, 1));
  Result<SimOutcome> other = astray.Replay(edited);
  ASSERT_TRUE(other.ok()) << other.status().message();
  // It ends elsewhere, or goes astray sooner: the bot's later clicks find other windows.
  ASSERT_TRUE(other.value().failure);
  const std::string& failure = *other.value().failure;
  EXPECT_TRUE(failure.find("not at the recorded") != std::string::npos ||
              failure.find("the replay went astray") != std::string::npos)
      << failure;
}

// From a record with money, skill points and an achieved quest, the bot buys both grids, spends
// every point and claims the quest, all through the windows; the replay of that run, which
// carries its starting record, ends where it did.
TEST_F(SimRunTest, TheBotBuysGridsSpendsPointsAndClaimsQuestsThroughTheWindows) {
  SimSettings settings = Settings(4, 6);
  PlayerData start;
  start.level = 3;
  start.skillPoint = 2;
  start.money = 200000;
  settings.startRecord = start;
  SimRun run(settings);
  run.beforeCheck = [](GameSession&, std::int64_t minute) {
    if (minute == 1) GameManager::Instance()->AchieveQuest(0);
  };
  const SimOutcome outcome = Played(run);
  ASSERT_FALSE(outcome.failure) << *outcome.failure;
  Result<PlayerData> end = PlayerDataSerializer::Deserialize(outcome.recordBytes);
  ASSERT_TRUE(end.ok()) << end.status().message();
  const PlayerData& record = end.value();
  EXPECT_TRUE(record.purchase_Inventory1);
  EXPECT_TRUE(record.purchase_Inventory2);
  EXPECT_EQ(record.skillPoint, 0);
  int spent = 0;
  for (const int points : record.skillSet) spent += points;
  EXPECT_GE(spent, 2) << "the two points given, and any the orders' level-ups brought";
  EXPECT_TRUE(record.quest[0]) << "the achieved quest is claimed";
  // Both grids were paid for: the money fell by their price at least (the orders the bot
  // filled meanwhile paid it back a little).
  std::int64_t paid = 0;
  std::int64_t before = start.money;
  for (const BalanceReport::Row& row : outcome.balance.rows()) {
    if (row.money < before) paid += before - row.money;
    before = row.money;
  }
  EXPECT_GE(paid, 2 * 50000);
  EXPECT_TRUE(Clicked(outcome, "Button_Skill"));
  EXPECT_TRUE(Clicked(outcome, "Button_Claim_0"));
  EXPECT_TRUE(Clicked(outcome, "Button_BagMoney_2"));

  Result<ReplayFile> file = ReplayFile::Parse(outcome.replay.ToText());
  ASSERT_TRUE(file.ok()) << file.status().message();
  ASSERT_TRUE(file.value().start);
  EXPECT_EQ(*file.value().start, start);
  SimRun replayed(Settings(1, 1));
  replayed.beforeCheck = run.beforeCheck;  // the game reports the same quest at the same time
  Result<SimOutcome> again = replayed.Replay(file.value());
  ASSERT_TRUE(again.ok()) << again.status().message();
  EXPECT_FALSE(again.value().failure) << *again.value().failure;
  EXPECT_EQ(again.value().recordBytes, outcome.recordBytes);
}

TEST_F(SimRunTest, AReplayWhoseWidgetIsNotThereStopsWithItsGameTime) {
  ReplayFile file;
  file.seed = 2;
  file.frames = 600;
  file.recordDigest = 1;
  file.recordSize = 1;
  PlayerInputEvent click;
  click.frame = 50;
  click.target = "Button_NoSuchThing";
  file.inputs.push_back(click);
  SimRun run(Settings(2, 1));
  Result<SimOutcome> outcome = run.Replay(file);
  ASSERT_TRUE(outcome.ok()) << outcome.status().message();
  ASSERT_TRUE(outcome.value().failure);
  EXPECT_NE(outcome.value().failure->find("game time 0:00:05 (frame 50)"), std::string::npos)
      << *outcome.value().failure;
  EXPECT_NE(outcome.value().failure->find("Button_NoSuchThing"), std::string::npos);
}

TEST_F(SimRunTest, AHeldItemDroppedFromTheListIsCaughtWithItsGameTimeAndSeed) {
  SimRun run(Settings(17, 8));
  // From the first minute the bot holds materials (bought for an order), one held entry goes
  // missing behind the grids' and the record's backs.
  std::int64_t dropped = 0;
  run.beforeCheck = [&dropped](GameSession&, std::int64_t minute) {
    std::vector<MA_Item*>& held = ItemDatabase::Instance()->items;
    if (dropped != 0 || held.empty()) return;
    held.pop_back();
    dropped = minute;
  };
  const SimOutcome outcome = Played(run);
  ASSERT_NE(dropped, 0) << "the bot held something within the run";
  ASSERT_TRUE(outcome.failure);
  const std::string& failure = *outcome.failure;
  const std::string when = "at game time 0:0" + std::to_string(dropped) + ":00 (seed 17)";
  EXPECT_NE(failure.find(when), std::string::npos) << failure;
  EXPECT_NE(failure.find("the grids, the record's item list and the held list agree"),
            std::string::npos)
      << failure;
  EXPECT_EQ(outcome.balance.rows().size(), static_cast<std::size_t>(dropped))
      << "the run stopped at the broken minute";
}

// Each rule of the minute check, broken on purpose at minute 2, stops the run there.
TEST_F(SimRunTest, EachBrokenRuleStopsTheRunWithItsGameTimeAndSeed) {
  struct Case {
    const char* rule;
    std::function<void(GameSession&)> breakIt;
  };
  const Case cases[] = {
      {"money stays in", [](GameSession& s) { s.dataController().playerData.money = -1; }},
      {"runes stay in", [](GameSession& s) { s.dataController().playerData.runes = -5; }},
      {"counts are positive: the record's item list",
       [](GameSession& s) { s.dataController().playerData.item.emplace_back(19, 0, 0, 0); }},
      {"a counter with no buyer is free: the right counter",
       [](GameSession&) {
         GameManager::Instance()->customer_RightOn = true;
         GameManager::Instance()->orderManager->customer_Right = nullptr;
       }},
  };
  for (const Case& c : cases) {
    SimRun run(Settings(3, 3));
    run.beforeCheck = [&](GameSession& session, std::int64_t minute) {
      if (minute == 2) c.breakIt(session);
    };
    const SimOutcome outcome = Played(run);
    ASSERT_TRUE(outcome.failure) << c.rule;
    const std::string expected = std::string("at game time 0:02:00 (seed 3): ") + c.rule;
    EXPECT_NE(outcome.failure->find(expected), std::string::npos)
        << "expected \"" << expected << "\", got \"" << *outcome.failure << "\"";
  }
}

// Runes show in a grid as the record's rune count, no goods of the item list: a mirror that
// agrees passes the minute check, one left behind the record stops the run.
TEST_F(SimRunTest, TheRunesShownInAGridMustBeTheRecordsCount) {
  for (const bool leftBehind : {false, true}) {
    SCOPED_TRACE(leftBehind);
    SimRun run(Settings(3, 3));
    run.beforeCheck = [leftBehind](GameSession& session, std::int64_t minute) {
      PlayerData& record = session.dataController().playerData;
      if (minute == 1) {
        record.runes = 2;
        GameManager::Instance()->inventory->SyncRuneAmount();
      }
      if (minute == 2 && leftBehind) record.runes = 5;
    };
    const SimOutcome outcome = Played(run);
    if (!leftBehind) {
      EXPECT_FALSE(outcome.failure) << *outcome.failure;
      continue;
    }
    ASSERT_TRUE(outcome.failure);
    EXPECT_NE(outcome.failure->find("at game time 0:02:00 (seed 3): the runes shown in the grids "
                                    "are the record's: 2 shown, 5 in the record"),
              std::string::npos)
        << *outcome.failure;
  }
}

}  // namespace
}  // namespace anvil
