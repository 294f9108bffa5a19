/*
 * Tests a running game session against rules that must hold at any moment and describes the first
 * one broken in a sentence, or returns nothing. Item counts, money ranges and counters are judged
 * from the present state alone. The checks on walkers, scene objects and memory compare with what
 * earlier calls recorded, so one Invariants object has to follow one session, with game time that
 * moves forward. Resident memory is read from the operating system, with the simulator's own share
 * taken off.
 */
#include "tools/sim/Invariants.h"

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

#include "core/DataController.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "crafting/EnchantManager.h"
#include "crafting/SelectMaterialPanel.h"
#include "items/Assign.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scenes/GameSession.h"
#include "shop/NPCPool.h"
#include "shop/OrderManager.h"
#include "shop/RoyalPool.h"
#include "shop/WalkerMotion.h"

namespace anvil {
namespace {

// What one side holds of each item: materials by their count, other goods by their pieces.
using Holdings = std::map<int, std::int64_t>;

// An item missing from a side reads as 0, so a missing entry and a differing count are reported in
// the same way.
std::string Describe(const Holdings& holdings, int id) {
  const auto found = holdings.find(id);
  return std::to_string(found == holdings.end() ? 0 : found->second);
}

// The object counts itself, so a root with two childless children gives 3.
std::size_t CountObjects(const GameObject& object) {
  std::size_t count = 1;
  for (const auto& child : object.children()) count += CountObjects(*child);
  return count;
}

// 90 seconds reads as "1.5 game minutes".
std::string Minutes(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f game minutes", seconds / 60.0);
  return text;
}

}  // namespace

// The first broken rule ends the check, so the later ones neither run nor update their records in
// that call. The memory check comes last and runs only when checkMemory is set.
std::optional<std::string> Invariants::Check(GameSession& session, double now,
                                             std::size_t simBytes) {
  if (auto broken = CheckItems(session)) return broken;
  if (auto broken = CheckRanges(session)) return broken;
  if (auto broken = CheckCounters()) return broken;
  if (auto broken = CheckWalkers(session, now)) return broken;
  if (auto broken = CheckLeaks(session)) return broken;
  if (checkMemory) return CheckMemory(now, simBytes);
  return std::nullopt;
}

// Tallies every item three times, from the grids, from the record's item list and from the
// database's held list, and demands equal totals. Goods lying on the enchanting table or in the
// material panel are added to the grids' side, since they are still in the record.
std::optional<std::string> Invariants::CheckItems(GameSession& session) const {
  const GameManager* game = GameManager::Instance();
  const ItemDatabase* database = ItemDatabase::Instance();
  if (!game || !game->dataController || !database) return "the game has no item database";
  Holdings grids;
  Holdings record;
  Holdings held;
  for (int grid = 1; grid <= kInventoryGrids; ++grid) {
    const Assign* slots = game->Grid(grid);
    if (!slots) continue;
    for (const ItemSlotManager* slot : slots->slots) {
      const MA_Item* item = slot ? slot->GetInfo() : nullptr;
      if (!item) continue;
      // Tested for each slot before adding, because a sum could hide a bad count: slots of -1 and
      // 3 would pass as 2.
      if (slot->item_Amount <= 0)
        return "counts are positive: grid " + std::to_string(grid) + " shows item " +
               std::to_string(item->ID) + " with a count of " + std::to_string(slot->item_Amount);
      grids[item->ID] += slot->item_Amount;
    }
  }
  // A piece on the enchanting table has left the grids but not the record.
  const GameObject* tableObject = session.gameScene().Find("EnchantManager");
  if (const auto* table = tableObject ? tableObject->GetComponent<EnchantManager>() : nullptr) {
    for (const ItemSlotManager* slot : {table->ItemSlot, table->enchantSlot}) {
      if (slot && slot->GetInfo()) grids[slot->GetInfo()->ID] += slot->item_Amount;
    }
  }
  // Goods dropped into the material panel have left the grid but not the record.
  const auto* panel = session.gameScene().FindObjectOfType<SelectMaterialPanel>();
  if (const ItemSlotManager* slot = panel ? panel->itemSlot : nullptr; slot && slot->GetInfo())
    grids[slot->GetInfo()->ID] += slot->item_Amount;
  // Entries with the same ID are added together, so an item split over several entries still
  // compares by its total.
  for (const ItemList& entry : game->dataController->playerData.item) {
    if (entry.itemAmount <= 0)
      return "counts are positive: the record's item list holds item " +
             std::to_string(entry.itemID) + " with a count of " + std::to_string(entry.itemAmount);
    record[entry.itemID] += entry.itemAmount;
  }
  for (const MA_Item* item : database->items) {
    if (!item) return "the held list holds an empty entry";
    // A material is one entry with a count, while other goods have one entry per piece: 5 of a
    // material add 5 from a single entry, and two equal swords add 1 each.
    if (item->IsMaterial()) {
      if (item->amount <= 0)
        return "counts are positive: the held list holds material " + std::to_string(item->ID) +
               " with a count of " + std::to_string(item->amount);
      held[item->ID] += item->amount;
    } else {
      held[item->ID] += 1;
    }
  }
  // Runes are no goods: a grid shows the record's rune count as a mirror (none while no grid
  // has room for it), and neither the item list nor the held list carries them.
  if (const auto shown = grids.find(kRuneID); shown != grids.end()) {
    const int runes = game->dataController->playerData.runes;
    if (shown->second != runes)
      return "the runes shown in the grids are the record's: " + std::to_string(shown->second) +
             " shown, " + std::to_string(runes) + " in the record";
    // Taken out once compared, since the lists below carry no runes. A rune entry in either list
    // would still fail there, because the grids' side then reads 0.
    grids.erase(shown);
  }
  // IDs are gathered from all three sides, so an item that only one of them knows is compared too.
  // An ID may appear up to three times, which merely repeats the comparison.
  std::vector<int> ids;
  for (const Holdings* side : {&grids, &record, &held}) {
    for (const auto& [id, count] : *side) ids.push_back(id);
  }
  for (const int id : ids) {
    const std::string inGrids = Describe(grids, id);
    const std::string inRecord = Describe(record, id);
    const std::string inHeld = Describe(held, id);
    // Two comparisons cover all three sides: 3 in the grids, 3 in the record and 2 held fails on
    // the second.
    if (inGrids != inRecord || inRecord != inHeld)
      return "the grids, the record's item list and the held list agree: item " +
             std::to_string(id) + " is " + inGrids + " in the grids, " + inRecord +
             " in the record and " + inHeld + " in the held list";
  }
  return std::nullopt;
}

// Both limits are inclusive, so holding exactly kMostMoney or kMostRunes passes.
std::optional<std::string> Invariants::CheckRanges(GameSession& session) const {
  const PlayerData& data = session.dataController().playerData;
  if (data.money < 0 || data.money > kMostMoney)
    return "money stays in 0.." + std::to_string(kMostMoney) + ": it is " +
           std::to_string(data.money);
  if (data.runes < 0 || data.runes > kMostRunes)
    return "runes stay in 0.." + std::to_string(kMostRunes) + ": they are " +
           std::to_string(data.runes);
  if (data.skillPoint < 0)
    return "skill points are never negative: " + std::to_string(data.skillPoint);
  return std::nullopt;
}

// Only one direction is tested: a counter marked taken needs an active buyer, while a buyer at a
// counter not marked taken passes. Without an order manager both buyers are null, so a taken
// counter is reported.
std::optional<std::string> Invariants::CheckCounters() const {
  const GameManager* game = GameManager::Instance();
  if (!game) return std::nullopt;
  const OrderManager* orders = game->orderManager;
  const std::array<std::pair<bool, const GameObject*>, 2> sides{
      std::pair{game->customer_LeftOn, orders ? orders->customer_Left : nullptr},
      std::pair{game->customer_RightOn, orders ? orders->customer_Right : nullptr}};
  for (std::size_t side = 0; side < sides.size(); ++side) {
    const auto& [taken, buyer] = sides[side];
    if (taken && (!buyer || !buyer->activeInHierarchy()))
      return std::string("a counter with no buyer is free: the ") + (side == 0 ? "left" : "right") +
             " counter is taken with no buyer at it";
  }
  return std::nullopt;
}

// Measures each walker's stay from the first check that saw it. The map is rebuilt from the
// walkers seen now, so one absent from a check is forgotten and starts from zero if it returns. A
// walker first seen at 600 s has stayed 300 s at 900 s, reported as 5.0 minutes if that is over
// the limit.
std::optional<std::string> Invariants::CheckWalkers(GameSession& session, double now) {
  std::map<const GameObject*, double> seen;
  for (const WalkerMotion* walker : session.gameScene().ComponentsInTree<WalkerMotion>()) {
    const GameObject* object = &walker->gameObject();
    const auto before = onStreetSince_.find(object);
    const double since = before == onStreetSince_.end() ? now : before->second;
    if (now - since > kLongestVisitSeconds)
      return "no walker waits for ever: " + object->name + " has been on the street for " +
             Minutes(now - since);
    seen.emplace(object, since);
  }
  onStreetSince_ = std::move(seen);
  return std::nullopt;
}

std::optional<std::string> Invariants::CheckLeaks(GameSession& session) {
  Engine& engine = session.engine();
  const std::size_t routines = engine.Routines().RunningCount();
  if (routines > kMostRoutines)
    return "routines do not leak: " + std::to_string(routines) + " are running";
  const std::size_t tweens = engine.Tweens().ActiveCount();
  if (tweens > kMostTweens) return "tweens do not leak: " + std::to_string(tweens) + " are live";
  std::size_t walkers = 0;
  if (NPCPool::Instance()) walkers += NPCPool::Instance()->TotalCount();
  if (RoyalPool::Instance()) walkers += RoyalPool::Instance()->TotalCount();
  if (walkers > kMostWalkers)
    return "pooled walkers do not leak: the pools hold " + std::to_string(walkers);
  const std::size_t objects = CountObjects(session.gameScene().root());
  // The first count stays the baseline for good, so slow growth adds up over the run instead of
  // being forgiven from one check to the next.
  if (!firstObjectCount_) firstObjectCount_ = objects;
  if (objects > *firstObjectCount_ + kMostNewObjects)
    return "scene objects do not leak: " + std::to_string(objects) + " against " +
           std::to_string(*firstObjectCount_) + " at the first check";
  return std::nullopt;
}

std::optional<std::string> Invariants::CheckMemory(double now, std::size_t simBytes) {
  const std::size_t process = ResidentBytes();
  // ResidentBytes gives 0 when it gets no reading, and the check is then passed over.
  if (process == 0) return std::nullopt;
  // The sizes are unsigned, so a simBytes larger than the process would wrap round to a huge
  // number; it is held at 0 instead.
  const std::size_t resident = process > simBytes ? process - simBytes : 0;
  lastResident_ = resident;
  if (now < 3600.0) return std::nullopt;  // the first hour settles the caches
  // The first check at or after 3600 s sets the baseline and cannot fail; later ones are measured
  // against it.
  if (!memoryBaseline_) {
    memoryBaseline_ = resident;
    return std::nullopt;
  }
  // The allowance is a share of the baseline plus a fixed slack, so a small baseline still leaves
  // room for ordinary swings.
  const double limit = static_cast<double>(*memoryBaseline_) * (1.0 + kMemoryGrowth) +
                       static_cast<double>(kMemorySlackBytes);
  if (static_cast<double>(resident) > limit)
    return "resident memory stays flat: the game holds " + std::to_string(resident >> 10) +
           " KiB against " + std::to_string(*memoryBaseline_ >> 10) +
           " KiB after the first game hour (the sim's own " + std::to_string(simBytes >> 10) +
           " KiB left out)";
  return std::nullopt;
}

std::size_t Invariants::ResidentBytes() {
  // The allocator keeps pages freed after a passing peak (a save, a chest opened) and gives them
  // back only when asked: asked first, what stays resident is what the game holds.
  malloc_trim(0);
  // The first two fields of statm are the total and the resident size, both in pages, so the first
  // is read only to reach the second. With pages of 4096 bytes, 25600 resident pages make 100 MiB.
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  std::size_t resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace anvil
