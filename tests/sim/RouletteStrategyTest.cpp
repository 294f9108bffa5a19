#include <gtest/gtest.h>

#include <string>

#include "core/save/PlayerDataSerializer.h"
#include "scenes/replay/ReplayFile.h"
#include "scenes/stations/RouletteBuilder.h"
#include "tests/sim/ShortRuns.h"
#include "tools/sim/Bot.h"
#include "tools/sim/RouletteStrategy.h"
#include "tools/sim/SimRun.h"

namespace anvil {
namespace {

// The bot at the treasure roulette with money to spare: it pays, throws, opens what it won and
// takes it, through the roulette's widgets, with the game's rules checked every game minute;
// and the run replays to the same record.
TEST(RouletteStrategyTest, TheBotPaysThrowsAndTakesItsChestThroughTheRoulettesWidgets) {
  constexpr int kMoney = 200000;
  SimSettings settings = short_runs::Settings(5, 2);
  settings.startRecord = PlayerData{};
  settings.startRecord->money = kMoney;
  SimRun run(settings);
  int games = 0;
  int chests = 0;
  run.atStart = [](Bot& bot) {
    // Alone in the shop: the orders and the other purchases would spend the money it counts.
    for (const char* name : {"orders", "workstation", "enchanting", "grids", "vendor"}) {
      bot.LeaveOut(name);
    }
  };
  run.atEnd = [&games, &chests](const Bot& bot) {
    const auto* roulette = static_cast<const RouletteStrategy*>(bot.strategy("roulette"));
    games = roulette->games();
    chests = roulette->chests();
  };
  const SimOutcome outcome = short_runs::Played(run);
  ASSERT_FALSE(outcome.failure) << *outcome.failure;
  EXPECT_EQ(games, 1) << "one game an hour";
  EXPECT_EQ(short_runs::Clicks(outcome, RouletteBuilder::kPayMoneyButton), 1);
  EXPECT_EQ(short_runs::Clicks(outcome, RouletteBuilder::kManager), 1) << "one throw";
  Result<PlayerData> end = PlayerDataSerializer::Deserialize(outcome.recordBytes);
  ASSERT_TRUE(end.ok()) << end.status().message();
  EXPECT_EQ(end.value().money, kMoney - 10000);
  int goods = 0;
  for (const ItemList& entry : end.value().item) goods += entry.itemAmount;
  goods += end.value().runes;
  if (chests > 0) {
    EXPECT_GE(goods, 1);
    EXPECT_LE(goods, 4);
  } else {
    EXPECT_EQ(goods, 0);
  }

  Result<ReplayFile> file = ReplayFile::Parse(outcome.replay.ToText());
  ASSERT_TRUE(file.ok()) << file.status().message();
  SimRun replayed(short_runs::Settings(5, 1));
  Result<SimOutcome> again = replayed.Replay(file.value());
  ASSERT_TRUE(again.ok()) << again.status().message();
  EXPECT_FALSE(again.value().failure) << *again.value().failure;
  EXPECT_EQ(again.value().recordBytes, outcome.recordBytes);
}

}  // namespace
}  // namespace anvil
