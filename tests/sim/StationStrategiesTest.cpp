#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/save/PlayerDataSerializer.h"
#include "scenes/replay/ReplayFile.h"
#include "scenes/windows/MaterialPanelBuilder.h"
#include "tests/sim/ShortRuns.h"
#include "tools/sim/Bot.h"
#include "tools/sim/BotStrategy.h"
#include "tools/sim/GrindingStrategy.h"
#include "tools/sim/MaterialNeeds.h"
#include "tools/sim/SimRun.h"

namespace anvil {
namespace {

// The bot at the stations' timing games: with a want planted in its MaterialNeeds it makes
// that material through the real scene (buying, walking, the material panel, the game itself)
// and nothing else; and its hand decides how often the strikes do what they are aimed at.
class StationStrategiesTest : public ::testing::Test {
 protected:
  static constexpr int kCopperOre = 18;
  static constexpr int kIronOre = 19;
  static constexpr int kCopperIngot = 308;
  static constexpr int kIronIngot = 309;
  static constexpr int kIronBlade = 320;
  static constexpr int kIronRod = 322;
  static constexpr int kOakTree = 47;
  static constexpr int kMapleTree = 49;
  static constexpr int kBranches = 46;
  static constexpr int kMapleWood = 354;

  static SimSettings Settings(Hand hand, double minutes, PlayerData start) {
    SimSettings settings = short_runs::Settings(7, minutes);
    settings.hand = hand;
    settings.startRecord = std::move(start);
    return settings;
  }

  // The stations play alone: the buyers' orders, the workstation and the enchanting table
  // would spend the goods and the time the stations' cases count on.
  static void LeaveOutTheShop(Bot& bot) {
    for (const char* name : {"orders", "workstation", "enchanting"}) bot.LeaveOut(name);
  }

  // A record holding `goods` (id, amount) and `money` bronze: 100 buys nothing at the vendor.
  static PlayerData Holding(std::vector<std::pair<int, int>> goods, int money = 100) {
    PlayerData record;
    record.money = money;
    int slot = 0;
    for (const auto& [id, amount] : goods) record.item.emplace_back(id, amount, 0, 0, 100 + slot++);
    return record;
  }

  static PlayerData WithAmountSkill(PlayerData record) {
    record.skillSet[3] = 3;
    return record;
  }

  static int CountIn(const PlayerData& record, int id) {
    int count = 0;
    for (const ItemList& entry : record.item) {
      if (entry.itemID == id) count += entry.itemAmount;
    }
    return count;
  }

  static SimOutcome Played(SimRun& run) { return short_runs::Played(run); }

  static PlayerData EndRecord(const SimOutcome& outcome) {
    Result<PlayerData> end = PlayerDataSerializer::Deserialize(outcome.recordBytes);
    if (!end) throw std::runtime_error(end.status().message());
    return std::move(end).value();
  }
};

// Each station, from a want planted at the start, ends with the wanted material in the record
// and the want counted down to nothing; the goods it was made of are used up and no more.
TEST_F(StationStrategiesTest, AWantPlantedAtEachStationEndsHeldInTheRecord) {
  struct Case {
    const char* name;
    Hand hand;
    PlayerData start;
    std::map<int, int> wants;
    std::map<int, int> held;        // pieces of each id at the end
    const char* pressed = nullptr;  // a button the bot pressed so many times on the way
    int times = 0;
  };
  const Case cases[] = {
      // The ore is bought with the money the vendor's restock leaves, exactly as much as the
      // ingots need (the restock itself would have bought ten).
      {"furnace: iron ingots from bought ore",
       Hand::kGood,
       Holding({}, 1000),
       {{kIronIngot, 2}},
       {{kIronIngot, 2}, {kIronOre, 0}}},
      // With the amount skill three pieces go in as one batch, counted out on the chooser.
      {"furnace: a batch of three",
       Hand::kGood,
       WithAmountSkill(Holding({{kIronOre, 5}})),
       {{kIronIngot, 3}},
       {{kIronIngot, 3}, {kIronOre, 2}},
       MaterialPanelBuilder::kMeltButton,
       1},
      // The anvil lacks the rod's ingot, so the furnace melts it first from the ore held.
      {"anvil: an iron rod, its ingot melted first",
       Hand::kPoor,
       Holding({{kIronOre, 1}}),
       {{kIronRod, 1}},
       {{kIronRod, 1}, {kIronIngot, 0}, {kIronOre, 0}}},
      // A perfect hand splits each log into two wood at the first swing.
      {"chopping block: maple wood",
       Hand::kPerfect,
       Holding({{kMapleTree, 2}}),
       {{kMapleWood, 4}},
       {{kMapleWood, 4}, {kMapleTree, 0}, {kBranches, 0}}},
      // Branches alone: the axe is swung wide, so one log gives two branches and no wood.
      {"chopping block: branches",
       Hand::kPerfect,
       Holding({{kOakTree, 2}}),
       {{kBranches, 2}},
       {{kBranches, 2}, {kOakTree, 1}, {307, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimRun run(Settings(c.hand, 1.5, c.start));
    std::map<int, int> left;
    run.atStart = [&c](Bot& bot) {
      LeaveOutTheShop(bot);
      for (const auto& [id, count] : c.wants) bot.needs().Want(id, count);
    };
    run.atEnd = [&left](const Bot& bot) { left = bot.needs().all(); };
    const SimOutcome outcome = Played(run);
    ASSERT_FALSE(outcome.failure) << *outcome.failure;
    const PlayerData end = EndRecord(outcome);
    for (const auto& [id, count] : c.held) EXPECT_EQ(CountIn(end, id), count) << "item " << id;
    EXPECT_TRUE(left.empty()) << "wants left: " << left.size();
    if (c.pressed) {
      EXPECT_EQ(
          std::count_if(outcome.replay.inputs.begin(), outcome.replay.inputs.end(),
                        [&c](const PlayerInputEvent& input) { return input.target == c.pressed; }),
          c.times)
          << c.pressed;
    }
  }
}

// Over a fixed seed and enough strikes, the hands' success rates keep their order at every
// station: the marker struck in the best window (chopping block, grinding wheel), the hammer
// blows that landed, and the melts per bellows tap. A perfect hand never misses a window.
TEST_F(StationStrategiesTest, ThePerfectHandStrikesBestAndThePoorHandWorst) {
  std::map<Hand, std::map<std::string, StrikeTally>> byHand;
  for (const Hand hand : {Hand::kPerfect, Hand::kGood, Hand::kPoor}) {
    SCOPED_TRACE(HandName(hand));
    SimRun run(Settings(hand, 3, Holding({{kMapleTree, 6}, {kIronIngot, 3}, {kCopperOre, 3}})));
    run.atStart = [](Bot& bot) {
      LeaveOutTheShop(bot);
      bot.needs().Want(kMapleWood, 12);  // more than six logs give: every log is chopped
      bot.needs().Want(kIronBlade, 3);
      bot.needs().Want(kCopperIngot, 3);
      auto* wheel = static_cast<GrindingStrategy*>(bot.strategy("grinding"));
      wheel->firstSpin = 0.0;  // the wheel turns whenever the stations are done
      wheel->spinEvery = 5.0;
    };
    const SimOutcome outcome = Played(run);
    ASSERT_FALSE(outcome.failure) << *outcome.failure;
    for (const auto& [station, tally] : outcome.strikes) byHand[hand][station] = tally;
    const PlayerData end = EndRecord(outcome);
    EXPECT_EQ(CountIn(end, kIronBlade), 3);
    EXPECT_EQ(CountIn(end, kCopperIngot), 3);
    EXPECT_EQ(CountIn(end, kMapleTree), 0);
  }
  for (const auto& [hand, stations] : byHand) {
    for (const auto& [station, tally] : stations) {
      std::printf("%-8s %-9s %3d of %3d\n", std::string(HandName(hand)).c_str(), station.c_str(),
                  tally.successes, tally.strikes);
    }
  }
  for (const char* station : {"furnace", "anvil", "chopping", "grinding"}) {
    SCOPED_TRACE(station);
    const StrikeTally perfect = byHand[Hand::kPerfect][station];
    const StrikeTally good = byHand[Hand::kGood][station];
    const StrikeTally poor = byHand[Hand::kPoor][station];
    ASSERT_GE(poor.strikes, 6) << "too few strikes to say anything";
    EXPECT_GE(perfect.Rate(), good.Rate());
    EXPECT_GT(good.Rate(), poor.Rate());
  }
  for (const char* station : {"anvil", "chopping", "grinding"}) {
    EXPECT_EQ(byHand[Hand::kPerfect][station].Rate(), 1.0) << station;
  }
}

// A run whose bot played every station replays to the same record bytes.
TEST_F(StationStrategiesTest, ARunAtTheStationsReplaysToItsRecord) {
  SimRun run(Settings(Hand::kPoor, 2, Holding({{kOakTree, 1}, {kIronOre, 1}})));
  run.atStart = [](Bot& bot) {
    LeaveOutTheShop(bot);
    bot.needs().Want(307, 2);
    bot.needs().Want(kIronRod, 1);
    static_cast<GrindingStrategy*>(bot.strategy("grinding"))->firstSpin = 0.0;
  };
  const SimOutcome outcome = Played(run);
  ASSERT_FALSE(outcome.failure) << *outcome.failure;
  Result<ReplayFile> file = ReplayFile::Parse(outcome.replay.ToText());
  ASSERT_TRUE(file.ok()) << file.status().message();
  SimRun replayed(Settings(Hand::kGood, 1, {}));
  Result<SimOutcome> again = replayed.Replay(file.value());
  ASSERT_TRUE(again.ok()) << again.status().message();
  EXPECT_FALSE(again.value().failure) << *again.value().failure;
  EXPECT_EQ(again.value().recordBytes, outcome.recordBytes);
  EXPECT_EQ(CountIn(EndRecord(outcome), kIronRod), 1);
}

}  // namespace
}  // namespace anvil
