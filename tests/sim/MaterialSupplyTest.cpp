/*
 * Checks how a plan traces the materials of a list of pieces back to the vendor, a station, the
 * roulette, an expedition or nowhere, and what the vendor's share costs. A table pairs pieces and
 * usable stations with the expected plan lines. The plans can only be reckoned against a live
 * scene, so a one-minute run is played and the whole table is checked in its callback before the
 * minute check. A flag set at the callback's end shows that the table was worked through.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "items/ItemDatabase.h"
#include "items/catalogue/MA_Item.h"
#include "scenes/GameSession.h"
#include "tools/sim/BotView.h"
#include "tools/sim/MaterialSupply.h"
#include "tools/sim/SimRun.h"

namespace anvil {
namespace {

using Source = MaterialSupply::Source;

// Where the bot reckons the materials of a piece come from, on the real catalogue and the
// vendor's real shelves, for a smith who holds nothing (no money: the bot buys nothing).
TEST(MaterialSupplyTest, EachMaterialComesFromTheVendorAStationTheBotWorksOrNowhere) {
  struct Expected {
    std::string material;
    int needed;
    Source source;
  };
  // One row of the table. The lines are compared by position, so their order matters: a made
  // material is followed by what it is made from, unless that already has a line. With the anvil,
  // piece 192 lists the blade, then both ingots, then the plate with no second ingot line.
  struct Case {
    const char* what;
    std::vector<int> pieces;
    MaterialSupply::Stations stations;
    std::vector<Expected> lines;
    // Only lines bought at the vendor add to this: the hatchet pays 35 for ore and 35 for wood,
    // while its head and ingot cost nothing more.
    int vendorCost;
  };
  // The two predicates default to null, which stands for no roulette or expedition strategy
  // bringing anything.
  const auto stations = [](bool furnace, bool anvil, bool choppingBlock,
                           MaterialSupply::Brings roulette = nullptr,
                           MaterialSupply::Brings expeditions = nullptr) {
    MaterialSupply::Stations these;
    these.furnace = furnace;
    these.anvil = anvil;
    these.choppingBlock = choppingBlock;
    these.roulette = std::move(roulette);
    these.expeditions = std::move(expeditions);
    return these;
  };
  const MaterialSupply::Stations kNone = stations(false, false, false);
  const MaterialSupply::Stations kAll = stations(true, true, true);
  const auto venomSac = [](const MA_Item& material) { return material.itemName == "venom sac"; };
  // Accepting every material is what shows the precedence: ingots, ore and hilt keep their earlier
  // sources, and only the venom sac falls through to the expedition.
  const auto anything = [](const MA_Item&) { return true; };
  const std::vector<Case> cases = {
      {"a copper shortsword from the vendor's ingots and straps",
       {101},
       kNone,
       {{"copper ingot", 2, Source::kVendor}, {"leather straps", 1, Source::kVendor}},
       2 * 35 + 15},
      {"two of them need twice as much",
       {101, 101},
       kNone,
       {{"copper ingot", 4, Source::kVendor}, {"leather straps", 2, Source::kVendor}},
       4 * 35 + 2 * 15},
      {"a copper partisan's blade and plate without the anvil",
       {192},
       kNone,
       {{"copper blade", 1, Source::kNowhere}, {"copper plate", 1, Source::kNowhere}},
       0},
      {"with the anvil, hammered from the vendor's ingots",
       {192},
       stations(false, true, false),
       {{"copper blade", 1, Source::kAnvil},
        {"copper ingot", 2, Source::kVendor},
        {"copper plate", 1, Source::kAnvil}},
       2 * 35},
      {"an iron hatchet's head melted from the vendor's ore and hammered; its wood bought",
       {117},
       kAll,
       {{"iron head", 1, Source::kAnvil},
        {"iron ingot", 1, Source::kFurnace},
        {"iron ore", 1, Source::kVendor},
        {"oak wood", 1, Source::kVendor}},
       35 + 35},
      {"an iron knight's sword's venom sac comes from no station",
       {105},
       kAll,
       {{"iron blade", 1, Source::kAnvil},
        {"iron ingot", 2, Source::kFurnace},
        {"iron ore", 2, Source::kVendor},
        {"iron hilt", 1, Source::kAnvil},
        {"venom sac", 1, Source::kNowhere}},
       2 * 35},
      {"a roulette strategy that brings venom sacs gives it; the rest comes as before",
       {105},
       stations(true, true, true, venomSac),
       {{"iron blade", 1, Source::kAnvil},
        {"iron ingot", 2, Source::kFurnace},
        {"iron ore", 2, Source::kVendor},
        {"iron hilt", 1, Source::kAnvil},
        {"venom sac", 1, Source::kRoulette}},
       2 * 35},
      {"an expedition strategy comes after the vendor and the stations",
       {105},
       stations(true, true, true, nullptr, anything),
       {{"iron blade", 1, Source::kAnvil},
        {"iron ingot", 2, Source::kFurnace},
        {"iron ore", 2, Source::kVendor},
        {"iron hilt", 1, Source::kAnvil},
        {"venom sac", 1, Source::kExpedition}},
       2 * 35},
  };
  SimSettings settings;
  settings.seed = 2;
  // One game minute, enough to reach the first minute check, before which the callback runs.
  settings.hours = 1.0 / 60.0;
  settings.contentDir = ANVILHEART_DEFAULT_CONTENT_DIR;
  settings.checkMemory = false;
  settings.deadEndHours = 0.0;
  PlayerData broke;
  broke.money = 0;
  settings.startRecord = broke;
  SimRun run(settings);
  bool checked = false;
  // The callback holds references to the table and the flag, so both must outlive the run.
  run.beforeCheck = [&](GameSession& session, std::int64_t) {
    const BotView view(session, Hand::kGood);
    const ItemDatabase& database = *ItemDatabase::Instance();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      std::vector<const MA_Item*> pieces;
      // An id listed twice puts the same piece in twice, which is how {101, 101} comes to need 4
      // ingots instead of 2.
      for (const int id : c.pieces) pieces.push_back(database.GetByItemID(id));
      const MaterialSupply::Plan plan = MaterialSupply(view, c.stations).For(pieces);
      // The loop below indexes both lists with one counter, so a different length has to stop
      // here.
      ASSERT_EQ(plan.lines.size(), c.lines.size());
      for (std::size_t i = 0; i < c.lines.size(); ++i) {
        EXPECT_EQ(plan.lines[i].material->itemName, c.lines[i].material);
        EXPECT_EQ(plan.lines[i].needed, c.lines[i].needed) << c.lines[i].material;
        EXPECT_EQ(plan.lines[i].held, 0);
        EXPECT_EQ(plan.lines[i].source, c.lines[i].source) << c.lines[i].material;
      }
      EXPECT_EQ(plan.vendorCost, c.vendorCost);
      // The expected shortage is derived from the table's own lines. Without the anvil, piece 192
      // lacks one copper blade and one copper plate, so it is not obtainable; the hatchet lacks
      // nothing and is.
      std::map<std::string, int> lacking;
      for (const Expected& line : c.lines) {
        if (line.source == Source::kNowhere) lacking[line.material] = line.needed;
      }
      EXPECT_EQ(plan.Lacking(), lacking);
      EXPECT_EQ(plan.Obtainable(), lacking.empty());
    }
    checked = true;
  };
  Result<SimOutcome> outcome = run.Play();
  ASSERT_TRUE(outcome.ok()) << outcome.status().message();
  // A failed ASSERT inside the callback returns from the callback alone, so the flag stays false;
  // it also stays false if the callback was never called.
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace anvil
