#include <gtest/gtest.h>

#include <string>

#include "scenes/features/AdventureRunBuilder.h"
#include "scenes/features/WorldMapBuilder.h"
#include "scenes/replay/ReplayFile.h"
#include "tests/sim/ShortRuns.h"
#include "tools/sim/Bot.h"
#include "tools/sim/ExpeditionStrategy.h"
#include "tools/sim/SimRun.h"

namespace anvil {
namespace {

constexpr int kMapleTree = 49;
constexpr int kBearPelt = 4;

// The whole bot in the shop of a level-11 smith with money to spare: an order refused for a
// material no vendor or station gives sends the mercenaries after a monster that drops it,
// hired, sent and met on their return through the expeditions' widgets alone, with the game's
// rules (the grids, the record and the held list in step) checked every game minute; and the
// run replays to the same record.
TEST(ExpeditionStrategyTest, ARefusedOrderSendsAPartyWhoseOutcomeTheBotCollects) {
  SimSettings settings = short_runs::Settings(3, 50);
  PlayerData start;
  start.level = 11;
  start.money = 300000;
  // Stocked with the logs and pelts of the longer expeditions, the smith sends the quick one.
  start.item = {ItemList(kMapleTree, 8, 0, 0, 100), ItemList(kBearPelt, 8, 0, 0, 101)};
  settings.startRecord = start;
  SimRun run(settings);
  int started = 0;
  int collected = 0;
  int brought = 0;
  bool lacked = false;
  run.atEnd = [&](const Bot& bot) {
    const auto* expeditions = static_cast<const ExpeditionStrategy*>(bot.strategy("expeditions"));
    started = expeditions->started();
    collected = expeditions->collected();
    brought = expeditions->brought();
    lacked = !bot.lost().byMaterial().empty();
  };
  const SimOutcome outcome = short_runs::Played(run);
  ASSERT_FALSE(outcome.failure) << *outcome.failure;
  ASSERT_TRUE(lacked) << "an order lacked what only an expedition brings";
  EXPECT_GE(started, 1);
  EXPECT_GE(collected, 1);
  EXPECT_GT(brought, 0) << "the outcome's goods";
  EXPECT_EQ(short_runs::Clicks(outcome, WorldMapBuilder::kStartButton), started);
  EXPECT_GE(short_runs::Clicks(outcome, AdventureRunBuilder::kCompleteButton), collected);
  EXPECT_EQ(short_runs::Clicks(outcome, AdventureRunBuilder::kConfirmButton), collected);
  Result<ReplayFile> file = ReplayFile::Parse(outcome.replay.ToText());
  ASSERT_TRUE(file.ok()) << file.status().message();
  SimRun replayed(short_runs::Settings(3, 1));
  Result<SimOutcome> again = replayed.Replay(file.value());
  ASSERT_TRUE(again.ok()) << again.status().message();
  EXPECT_FALSE(again.value().failure) << *again.value().failure;
  EXPECT_EQ(again.value().recordBytes, outcome.recordBytes);
}

}  // namespace
}  // namespace anvil
