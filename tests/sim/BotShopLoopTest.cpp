#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/GameManager.h"
#include "core/save/PlayerDataSerializer.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIWindow.h"
#include "scenes/GameSession.h"
#include "scenes/features/VendorBuilder.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/stations/WorkstationBuilder.h"
#include "tests/sim/ShortRuns.h"
#include "tools/sim/Bot.h"
#include "tools/sim/SimRun.h"

namespace anvil {
namespace {

// The bot's shop loop played through the real scene: orders taken, their materials bought,
// their pieces made at the workstation and delivered for money; and a run that can make no
// progress stopped as a dead end with the state that caused it.
class BotShopLoopTest : public ::testing::Test {
 protected:
  static SimSettings Settings(std::uint32_t seed, double minutes) {
    return short_runs::Settings(seed, minutes);
  }
  static long Clicks(const SimOutcome& outcome, const std::string& widget) {
    return short_runs::Clicks(outcome, widget);
  }
  static SimOutcome Played(SimRun& run) { return short_runs::Played(run); }
};

TEST_F(BotShopLoopTest, OrdersAreTakenMadeAndDeliveredForMoneyFromAFreshRecord) {
  SimRun run(Settings(7, 12));
  const SimOutcome outcome = Played(run);
  ASSERT_FALSE(outcome.failure) << *outcome.failure;
  ASSERT_FALSE(outcome.deadEnd) << *outcome.deadEnd;
  ASSERT_EQ(outcome.balance.rows().size(), 12u);
  const BalanceReport::Row& last = outcome.balance.rows().back();

  // Every step of the loop happened through the windows: the order taken, the materials bought,
  // the piece made, the piece delivered.
  EXPECT_GT(Clicks(outcome, "BuyChooser_Confirm"), 0);
  EXPECT_GT(Clicks(outcome, "Button_Make"), 0);
  const long delivered = Clicks(outcome, "Button_CompleteOrder");
  EXPECT_GE(delivered, 3);
  // The game's own tally agrees with what the bot pressed.
  EXPECT_EQ(last.ordersCompleted, delivered);
  EXPECT_EQ(last.ordersRefused, Clicks(outcome, "Button_RefuseOrder"));
  EXPECT_GE(last.ordersTaken, last.ordersCompleted);
  EXPECT_GE(last.ordersTaken, Clicks(outcome, "Button_AcceptOrder"));
  EXPECT_EQ(last.ordersTimedOut, 0) << "a taken order of vendor materials is made in time";

  // Each delivery paid more than its materials cost, so the smith ends richer and wiser.
  EXPECT_GT(last.money, 500);
  EXPECT_GT(last.level, 1);
  Result<PlayerData> record = PlayerDataSerializer::Deserialize(outcome.recordBytes);
  ASSERT_TRUE(record.ok());
  EXPECT_EQ(record.value().money, last.money);
}

// From the enchanting level and with money to spare, the bot buys scrolls, puts each ready
// piece on the table while the chance is good, and delivers it enchanted; a piece on the table
// stays the smith's for the minute checks.
TEST_F(BotShopLoopTest, ReadyPiecesAreEnchantedBeforeTheyAreDelivered) {
  SimSettings settings = Settings(3, 10);
  PlayerData rich;
  rich.level = 5;
  rich.money = 20000;
  settings.startRecord = rich;
  SimRun run(settings);
  const SimOutcome outcome = Played(run);
  ASSERT_FALSE(outcome.failure) << *outcome.failure;
  const long attempts = Clicks(outcome, "Button_EnchantConfirm");
  EXPECT_GE(attempts, 1);
  EXPECT_EQ(Clicks(outcome, "Button_EnchantResultOk"), attempts) << "every attempt was seen out";
  // An enchanted piece was delivered: the first delivery comes after the first attempt.
  const auto& inputs = outcome.replay.inputs;
  const auto first = [&](const char* widget) {
    return std::find_if(inputs.begin(), inputs.end(),
                        [widget](const PlayerInputEvent& input) { return input.target == widget; });
  };
  ASSERT_NE(first("Button_CompleteOrder"), inputs.end());
  EXPECT_LT(first("Button_EnchantConfirm"), first("Button_CompleteOrder"));
}

// What another turn left open away from the counters is closed with the back key before the
// bot walks home to a buyer: the shop, whose window hides the HUD's arrows and home button
// under it, at once; an amount chooser, whose shade lets the home button show but catches
// its clicks, once the clicks are seen caught. The bot here only looks after the counters,
// and a broke smith refuses every order, so buyers keep coming; nothing else would close it.
TEST_F(BotShopLoopTest, WhatHidesOrCoversTheWayHomeIsClosedBeforeTheBotWalksToABuyer) {
  constexpr std::int64_t kOpenedAt = 3;
  struct Case {
    const char* name;
    std::function<void(GameSession&)> open;
    int homeClicksCaught;  // before the back key
  };
  const Case cases[] = {
      {"the shop",
       [](GameSession& session) {
         GameObject* shop = session.gameScene().Find(VendorBuilder::kShopButton);
         ASSERT_NE(shop, nullptr);
         shop->GetComponent<Button>()->onClick.Invoke();
         ASSERT_TRUE(GameManager::Instance()->window_Shop->IsVisible());
       },
       0},
      {"an amount chooser",
       [](GameSession& session) {
         GameObject* canvas = session.gameScene().Find(WorkstationBuilder::kChooserCanvas);
         ASSERT_NE(canvas, nullptr);
         canvas->FindChild(WorkstationBuilder::kChooser)->SetActive(true);
       },
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimSettings settings = Settings(7, 8);
    settings.deadEndHours = 0;
    PlayerData broke;
    broke.money = 0;
    settings.startRecord = broke;
    SimRun run(settings);
    run.atStart = [](Bot& bot) {
      for (const char* name : {"vendor", "workstation", "enchanting", "quests", "skills", "grids",
                               "roulette", "furnace", "anvil", "chopping", "grinding"}) {
        bot.LeaveOut(name);
      }
    };
    run.beforeCheck = [&c](GameSession& session, std::int64_t minute) {
      if (minute != kOpenedAt) return;
      GameManager* game = GameManager::Instance();
      ASSERT_NE(game, nullptr);
      ASSERT_EQ(game->positionNum, 0) << "the bot stays at the counters";
      game->RightButton();
      c.open(session);
    };
    const SimOutcome outcome = Played(run);
    ASSERT_FALSE(outcome.failure) << *outcome.failure;

    const auto& inputs = outcome.replay.inputs;
    const auto opened = static_cast<std::uint64_t>(std::llround(kOpenedAt * 60 / settings.step));
    auto next = std::find_if(inputs.begin(), inputs.end(),
                             [&](const PlayerInputEvent& input) { return input.frame >= opened; });
    for (int i = 0; i < c.homeClicksCaught; ++i, ++next) {
      ASSERT_NE(next, inputs.end());
      EXPECT_EQ(next->target, HudBuilder::kHomeButton);
    }
    ASSERT_NE(next, inputs.end()) << "the bot gave no input once it was opened";
    EXPECT_EQ(next->kind, PlayerInputEvent::Kind::kKey) << next->target;
    EXPECT_EQ(next->key, KeyCode::Escape);
    const auto refusedAfter = std::count_if(next, inputs.end(), [](const PlayerInputEvent& input) {
      return input.target == "Button_RefuseOrder";
    });
    EXPECT_GT(refusedAfter, 0) << "the buyers are seen to once it is closed";
  }
}

TEST_F(BotShopLoopTest, ASmithWhoCannotBuyAnythingIsStoppedAsADeadEndWithTheState) {
  SimSettings settings = Settings(5, 60);
  settings.deadEndHours = 0.25;
  PlayerData broke;
  broke.money = 0;  // every order needs the vendor's materials
  settings.startRecord = broke;
  SimRun run(settings);
  const SimOutcome outcome = Played(run);
  ASSERT_FALSE(outcome.failure) << *outcome.failure;
  ASSERT_TRUE(outcome.deadEnd) << "a quarter of an hour without progress";
  const std::string& state = *outcome.deadEnd;
  EXPECT_NE(state.find("dead end at game time 0:15:00 (seed 5): no level, experience or money "
                       "gained since 0:00:00"),
            std::string::npos)
      << state;
  EXPECT_EQ(outcome.balance.rows().size(), 15u) << "the run stops at the dead end";
  // What the orders ask, what is held, what could not be had.
  EXPECT_NE(state.find("level 1, experience 0, money 0"), std::string::npos) << state;
  EXPECT_NE(state.find("the last order refused: "), std::string::npos) << state;
  EXPECT_NE(state.find("the rest from the vendor"), std::string::npos) << state;
  EXPECT_NE(state.find("refused for lack of money (it holds 0 bronze)"), std::string::npos)
      << state;
  EXPECT_NE(state.find("held: nothing"), std::string::npos) << state;
  EXPECT_EQ(state.find("orders lost for lack of money to buy their materials: 0"),
            std::string::npos)
      << state;
  EXPECT_GT(outcome.balance.rows().back().ordersRefused, 0);
  EXPECT_EQ(outcome.balance.rows().back().ordersTaken, 0);

  // The replay of the stopped run goes as far as the run went and ends at its record.
  Result<ReplayFile> file = ReplayFile::Parse(outcome.replay.ToText());
  ASSERT_TRUE(file.ok()) << file.status().message();
  SimRun replayed(Settings(1, 1));
  Result<SimOutcome> again = replayed.Replay(file.value());
  ASSERT_TRUE(again.ok()) << again.status().message();
  EXPECT_FALSE(again.value().failure) << *again.value().failure;
  EXPECT_EQ(again.value().recordBytes, outcome.recordBytes);
}

}  // namespace
}  // namespace anvil
