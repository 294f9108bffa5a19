#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "adventure/AdventureManager.h"
#include "core/GameManager.h"
#include "core/save/PlayerDataSerializer.h"
#include "items/ItemDatabase.h"
#include "scenes/features/AdventureRunBuilder.h"
#include "scenes/features/MercenaryPanelBuilder.h"
#include "scenes/features/WorldMapBuilder.h"
#include "scenes/replay/ReplayFile.h"
#include "scenes/windows/InventoryWindowBuilder.h"
#include "tests/sim/ShortRuns.h"
#include "tools/sim/Bot.h"
#include "tools/sim/ExpeditionStrategy.h"
#include "tools/sim/SimRun.h"

namespace anvil {
namespace {

// The whole bot in the shop of a level-11 smith with money to spare, who has refused an order
// for want of a venom sac (no vendor or station gives it): the mercenaries are sent after the
// forest spider, which drops it, hired, sent and met on their return through the expeditions'
// widgets alone, with the game's rules (the grids, the record and the held list in step)
// checked every game minute; the orders do not count on the party while it travels; what the
// chest brought that no order lacked is thrown away; and the run replays to the same record.
TEST(ExpeditionStrategyTest, ARefusedOrderSendsAPartyWhoseOutcomeTheBotCollects) {
  SimSettings settings = short_runs::Settings(3, 16);
  PlayerData start;
  start.level = 11;
  start.money = 300000;
  settings.startRecord = start;
  SimRun run(settings);
  run.atStart = [](Bot& bot) { bot.lost().ForMaterials({{"venom sac", 1}}); };
  int started = 0;
  int collected = 0;
  int brought = 0;
  run.atEnd = [&](const Bot& bot) {
    const auto* expeditions = static_cast<const ExpeditionStrategy*>(bot.strategy("expeditions"));
    started = expeditions->started();
    collected = expeditions->collected();
    brought = expeditions->brought();
  };
  // The orders never count on a party on its way, not even on the copper ore the spider
  // drops nine times in ten: it may come back without it.
  int travellingChecks = 0;
  run.beforeCheck = [&](GameSession&, std::int64_t minute) {
    const AdventureManager& adventure = *GameManager::Instance()->adventureManager;
    if (!adventure.isTraveling || adventure.ChestWaiting()) return;
    SCOPED_TRACE("minute " + std::to_string(minute));
    EXPECT_FALSE(
        ExpeditionStrategy::Brings(*ItemDatabase::Instance()->GetMaterialByItemName("copper ore")));
    ++travellingChecks;
  };
  const SimOutcome outcome = short_runs::Played(run);
  EXPECT_GT(travellingChecks, 0);
  ASSERT_FALSE(outcome.failure) << *outcome.failure;
  EXPECT_GE(started, 1);
  EXPECT_GE(collected, 1);
  EXPECT_GT(brought, 0) << "the outcome's goods";
  EXPECT_EQ(short_runs::Clicks(outcome, WorldMapBuilder::kAreaButton + std::string("2")), started)
      << "the forest spider's area";
  EXPECT_EQ(short_runs::Clicks(outcome, WorldMapBuilder::kStartButton), started);
  EXPECT_EQ(short_runs::Clicks(outcome, AdventureRunBuilder::kConfirmButton), collected);
  EXPECT_GE(short_runs::Clicks(outcome, InventoryWindowBuilder::kDeleteYes), 1)
      << "the spider's gel, cord and logs no order lacked";

  Result<ReplayFile> file = ReplayFile::Parse(outcome.replay.ToText());
  ASSERT_TRUE(file.ok()) << file.status().message();
  SimRun replayed(short_runs::Settings(3, 1));
  Result<SimOutcome> again = replayed.Replay(file.value());
  ASSERT_TRUE(again.ok()) << again.status().message();
  EXPECT_FALSE(again.value().failure) << *again.value().failure;
  EXPECT_EQ(again.value().recordBytes, outcome.recordBytes);
}

// A level-5 smith's best party (attack and defence 70) falls one short of the forest spider
// (strength 70): the bot gives the first member hired the spare rawhide jerkin it holds (5
// defence) on the mercenary panel before hiring the others, the verdict lets the party go,
// and the expedition uses the jerkin up.
TEST(ExpeditionStrategyTest, APartyOneShortIsEquippedFromTheSparePiecesHeld) {
  constexpr int kRawhideJerkin = 217;
  SimSettings settings = short_runs::Settings(4, 3);
  PlayerData start;
  start.level = 5;
  start.money = 300000;
  start.item = {ItemList(kRawhideJerkin, 1, 0, 0, 100)};
  settings.startRecord = start;
  SimRun run(settings);
  run.atStart = [](Bot& bot) { bot.lost().ForMaterials({{"venom sac", 1}}); };
  int started = 0;
  run.atEnd = [&started](const Bot& bot) {
    started = static_cast<const ExpeditionStrategy*>(bot.strategy("expeditions"))->started();
  };
  const SimOutcome outcome = short_runs::Played(run);
  ASSERT_FALSE(outcome.failure) << *outcome.failure;
  EXPECT_EQ(started, 1);
  EXPECT_EQ(short_runs::Clicks(outcome, WorldMapBuilder::kStartButton), 1);
  const auto onArmour = std::count_if(outcome.replay.inputs.begin(), outcome.replay.inputs.end(),
                                      [](const PlayerInputEvent& input) {
                                        return input.onto == MercenaryPanelBuilder::kArmorSlot;
                                      });
  EXPECT_EQ(onArmour, 1);
  Result<PlayerData> end = PlayerDataSerializer::Deserialize(outcome.recordBytes);
  ASSERT_TRUE(end.ok()) << end.status().message();
  for (const ItemList& entry : end.value().item) {
    EXPECT_NE(entry.itemID, kRawhideJerkin) << "the expedition took the jerkin";
  }
}

}  // namespace
}  // namespace anvil
