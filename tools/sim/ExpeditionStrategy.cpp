/*
 * Plans and plays one mercenary expedition at a time, spread over many calls. Wants picks up
 * unfinished business first, then at intervals asks Choose for a plan that brings materials
 * refused orders lacked. Act sends a trip under way or a waiting chest to Collect, a plan or its
 * cancelling to SetUp, and otherwise closes leftover windows and throws away unneeded spoils.
 * plan_, givingUp_, throwing_ and unwanted_ carry the state between calls, while the visible
 * windows tell which step comes next. Brings lets the material supply count on a rolled chest
 * before it is opened.
 */
#include "tools/sim/ExpeditionStrategy.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <string>

#include "adventure/AdventureManager.h"
#include "adventure/HireMercenaryManager.h"
#include "adventure/MercenaryInfo.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "core/save/PlayerData.h"
#include "items/Assign.h"
#include "items/Inventory.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/MercenaryWeaponRule.h"
#include "items/catalogue/MA_Item.h"
#include "items/catalogue/MA_ItemList.h"
#include "platform/clock/DeviceClock.h"
#include "platform/engine/KeyCode.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIWindow.h"
#include "scenes/features/AdventureBuilder.h"
#include "scenes/features/AdventureRunBuilder.h"
#include "scenes/features/MercenaryPanelBuilder.h"
#include "scenes/features/WorldMapBuilder.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/windows/InventoryWindowBuilder.h"
#include "scenes/windows/NotificationBoxBuilder.h"
#include "tools/sim/BotView.h"
#include "tools/sim/Counters.h"
#include "tools/sim/LostOrders.h"
#include "tools/sim/StationWalk.h"
#include "visitors/StoredRequest.h"

namespace anvil {
namespace {

using Map = WorldMapBuilder;
using Run = AdventureRunBuilder;
using Panel = MercenaryPanelBuilder;

bool Visible(const UIWindow* window) { return window && window->IsVisible(); }

int Strength(const MA_Item& mercenary) {
  return mercenary.itemStats.damage + mercenary.itemStats.armor;
}

// A mercenary for hire as the hire list shows it.
struct ForHire {
  // Index into the adventure's slots, not into the filtered rows. Hidden rows leave gaps, and the
  // names of the hire buttons are built from this number.
  int row = 0;
  int strength = 0;
  int price = 0;
  int mercenaryClass = 0;
};

// A party of at most three rows of the hire list.
struct Party {
  std::vector<int> members;  // indices into the rows for hire
  int strength = 0;
  int price = 0;
};

// Every party of one to three mercenaries for hire that costs at most `budget`, weakest first.
std::vector<Party> PartiesWithin(const std::vector<ForHire>& rows, int budget) {
  std::vector<Party> parties;
  const int n = static_cast<int>(rows.size());
  const auto add = [&](std::vector<int> members) {
    Party party;
    for (const int m : members) {
      party.strength += rows[static_cast<std::size_t>(m)].strength;
      party.price += rows[static_cast<std::size_t>(m)].price;
    }
    party.members = std::move(members);
    if (party.price <= budget) parties.push_back(std::move(party));
  };
  // Rising indices a < b < c build each set of members once. Four rows give 4 singles, 6 pairs and
  // 4 trios, 14 parties before the budget is applied.
  for (int a = 0; a < n; ++a) {
    add({a});
    for (int b = a + 1; b < n; ++b) {
      add({a, b});
      for (int c = b + 1; c < n; ++c) add({a, b, c});
    }
  }
  // Choose runs a binary search over the strengths, so this order must hold. Among equal strengths
  // the cheaper party comes first.
  std::sort(parties.begin(), parties.end(), [](const Party& x, const Party& y) {
    return x.strength != y.strength ? x.strength < y.strength : x.price < y.price;
  });
  return parties;
}

// A weapon or armour the smith holds and no one has asked for.
struct SparePiece {
  const MA_Item* item = nullptr;
  int bonus = 0;
};

// The pieces held that neither an order taken nor the visitor's request asks for, strongest
// first.
std::vector<SparePiece> SparePieces(const BotView& view, bool weapons) {
  std::set<int> asked;
  for (int side = 0; side < Counters::kSides; ++side) {
    if (const MA_Item* piece = Counters::Taken(view, side)) asked.insert(piece->ID);
  }
  if (const PreferenceStore* preferences = view.game().services.preferences) {
    const StoredRequest request = StoredRequest::Read(*preferences);
    for (int i = 0; i < request.count && i < 3; ++i) {
      // The request names pieces by ID, so orders and request are gathered as IDs in one set; the
      // limit of three in the loop keeps the index within the range read here.
      asked.insert(request.ids[static_cast<std::size_t>(i)]);
    }
  }
  std::vector<SparePiece> spare;
  const Inventory* inventory = view.game().inventory;
  if (!inventory) return spare;
  for (int grid = 1; grid <= kInventoryGrids; ++grid) {
    const Assign* slots = inventory->Grid(grid);
    // A grid whose tab cannot be used is skipped, because the bot could not open it to drag the
    // piece out.
    if (!slots || !inventory->GridTabUsable(grid)) continue;
    for (const ItemSlotManager* slot : slots->slots) {
      const MA_Item* item = slot ? slot->GetInfo() : nullptr;
      if (!item || asked.contains(item->ID)) continue;
      if (item->sort != (weapons ? MA_Item::kSortWeapon : MA_Item::kSortArmor)) continue;
      const int bonus = weapons ? item->itemStats.damage : item->itemStats.armor;
      // A piece without the matching bonus would not strengthen the party and is left out. There
      // is one entry for each slot, so two copies of a piece appear twice.
      if (bonus > 0) spare.push_back({item, bonus});
    }
  }
  std::stable_sort(spare.begin(), spare.end(),
                   [](const SparePiece& a, const SparePiece& b) { return a.bonus > b.bonus; });
  return spare;
}

// The grid and slot holding `item`, or none.
std::pair<int, const ItemSlotManager*> Holding(const BotView& view, const MA_Item* item) {
  // Returns the first match in grid order. The grid number goes with the slot because callers
  // click that tab when the slot is not shown.
  const Inventory* inventory = view.game().inventory;
  if (!inventory || !item) return {0, nullptr};
  for (int grid = 1; grid <= kInventoryGrids; ++grid) {
    const Assign* slots = inventory->Grid(grid);
    if (!slots || !inventory->GridTabUsable(grid)) continue;
    for (const ItemSlotManager* slot : slots->slots) {
      if (slot && slot->GetInfo() == item) return {grid, slot};
    }
  }
  return {0, nullptr};
}

}  // namespace

ExpeditionStrategy::ExpeditionStrategy(MaterialSupply::Stations& stations, const LostOrders& lost)
    : lost_(lost) {
  // Brings is static and takes just the material, so it can be handed over as a plain function; it
  // reaches the game through GameManager::Instance instead of a view.
  stations.expeditions = &ExpeditionStrategy::Brings;
}

AdventureManager* ExpeditionStrategy::Adventure(const BotView& view) {
  return view.game().adventureManager;
}

bool ExpeditionStrategy::Brings(const MA_Item& material) {
  const GameManager* game = GameManager::Instance();
  const AdventureManager* adventure = game ? game->adventureManager : nullptr;
  if (!adventure || !adventure->ChestWaiting() || !adventure->travelingMonster) return false;
  // The chest is rolled: it holds what it holds.
  const Stats& drops = adventure->travelingMonster->itemStats;
  for (int line = 1; line <= Stats::kLineCount; ++line) {
    if (drops.MaterialName(line) == material.itemName &&
        adventure->isReward[static_cast<std::size_t>(line - 1)])
      return true;
  }
  return false;
}

bool ExpeditionStrategy::CanSend(const BotView& view) {
  // Sending needs money above the reserve and free inventory room for the goods, and no earlier
  // trip may still be travelling or have its chest unopened.
  const AdventureManager* adventure = Adventure(view);
  return adventure && adventure->ButtonOpen() && !adventure->isTraveling &&
         !adventure->ChestWaiting() && view.record().money > kReserve &&
         view.game().CheckInventoryEmptyByAmount(kRoom);
}

bool ExpeditionStrategy::Arrived(const BotView& view) {
  const AdventureManager* adventure = Adventure(view);
  const DeviceClock* clock = view.game().services.clock;
  // The arrival is measured on the device clock, which goalTime is compared with; the retry times
  // elsewhere in this class use view.now().
  return adventure && adventure->isTraveling && clock && clock->Now() >= adventure->goalTime;
}

bool ExpeditionStrategy::WindowOpen(const BotView& view) {
  const AdventureManager* adventure = Adventure(view);
  return adventure &&
         (Visible(adventure->worldMapWindow) || Visible(adventure->selectDifficutyWindow) ||
          Visible(adventure->progressWindow) || Visible(adventure->mercenaryInfoWindow));
}

// Adds up, over the monster's drop lines, how often refused orders lacked the material times its
// drop rate times the pieces expected. Materials already stocked up to kStockKept add nothing.
double ExpeditionStrategy::Worth(const BotView& view, const MA_Item& monster) const {
  const ItemDatabase* database = ItemDatabase::Instance();
  if (!database) return 0.0;
  double worth = 0.0;
  for (int line = 1; line <= Stats::kLineCount; ++line) {
    const auto lacked = lost_.byMaterial().find(monster.itemStats.MaterialName(line));
    if (lacked == lost_.byMaterial().end() || lacked->second <= 0) continue;
    const MA_Item* material = database->GetMaterialByItemName(lacked->first);
    if (!material || view.game().CheckStockAmount(material) >= kStockKept) continue;
    const int amount = monster.itemStats.MaterialAmount(line);
    // Takes the mean of 1 and the amount: an amount of 4 counts as 2.5 pieces, and below 2 it
    // counts as 1. A material lacked 3 times with amount 4 thus adds 7.5 times its drop rate.
    const double pieces = amount < 2 ? 1.0 : (1.0 + amount) / 2.0;
    worth += lacked->second * material->dropRate * pieces;
  }
  return worth;
}

// Weighs each area and difficulty by worth per minute and keeps the best one that some affordable
// party can win. Plain parties are tried first; spare weapons and armour come in when no party is
// strong enough by itself. No plan results when no material was lacked or no one can be hired.
std::optional<ExpeditionStrategy::Plan> ExpeditionStrategy::Choose(const BotView& view) const {
  AdventureManager* adventure = Adventure(view);
  if (!adventure || lost_.byMaterial().empty()) return std::nullopt;
  std::vector<ForHire> rows;
  for (std::size_t i = 0; i < adventure->slots.size(); ++i) {
    const ItemSlotManager* slot = adventure->slots[i];
    const MA_Item* mercenary = slot ? slot->GetInfo() : nullptr;
    // The rows the list shows once it opens: unlocked and not hired.
    const HireMercenaryManager* row =
        i < adventure->hireMercenaryManager.size() ? adventure->hireMercenaryManager[i] : nullptr;
    if (!mercenary || !row || !row->gameObject().activeSelf()) continue;
    rows.push_back({static_cast<int>(i), Strength(*mercenary), slot->mercenaryPrice,
                    static_cast<int>(mercenary->mercenaryClass)});
  }
  // The reserve is taken off before hiring, so a party may use up the budget and still leave
  // kReserve in hand.
  const int budget = view.record().money - kReserve;
  const std::vector<Party> parties = PartiesWithin(rows, budget);
  if (parties.empty()) return std::nullopt;
  // The cheapest party at least as strong as each place of the list, from the strongest down.
  std::vector<std::size_t> cheapestFrom(parties.size());
  // Filled from the back, each entry names the cheapest party among itself and the stronger ones.
  // Prices 50, 30, 40 in order of strength give 1, 1, 2: whoever needs the first party takes the
  // second, which is stronger and cheaper. At equal prices the later, stronger one wins.
  for (std::size_t i = parties.size(); i-- > 0;) {
    const bool next =
        i + 1 < parties.size() && parties[cheapestFrom[i + 1]].price <= parties[i].price;
    cheapestFrom[i] = next ? cheapestFrom[i + 1] : i;
  }

  // The strongest party the money buys, hired strongest first, with the spare pieces its
  // members but the last can carry (the verdict counts what is given before the last hire).
  std::vector<ForHire> strongest = rows;
  std::stable_sort(strongest.begin(), strongest.end(),
                   [](const ForHire& a, const ForHire& b) { return a.strength > b.strength; });
  std::vector<ForHire> greedy;
  int greedyPrice = 0;
  for (const ForHire& row : strongest) {
    if (greedy.size() == AdventureManager::kPartySize) break;
    // Someone too dear is passed over and the search goes on to weaker ones. With a budget of 100
    // and prices 60, 50, 40 from the strongest down, the first and third are taken.
    if (greedyPrice + row.price > budget) continue;
    greedy.push_back(row);
    greedyPrice += row.price;
  }
  const std::vector<SparePiece> weapons = SparePieces(view, true);
  const std::vector<SparePiece> armours = SparePieces(view, false);

  std::optional<Plan> best;
  // Starting at zero with a strict comparison rules out places that bring nothing the refused
  // orders lacked.
  double bestWorth = 0.0;
  for (int area = 1; area <= AdventureManager::kAreas; ++area) {
    for (int difficulty = 0; difficulty < AdventureManager::kDifficulties; ++difficulty) {
      const MA_Item* monster = AdventureManager::SelectByID(
          adventure->_MonsterList, AdventureManager::AreaMonsterID(area, difficulty));
      if (!monster) continue;
      // What it brings for each minute of travel: one expedition runs at a time.
      const int minutes = std::max(1, adventure->travelTime[static_cast<std::size_t>(difficulty)]);
      const double worth = Worth(view, *monster) / minutes;
      if (worth <= bestWorth) continue;  // of equal worth, the first met
      // The party must exceed the monster's damage, not just equal it: damage 20 calls for a
      // strength of 21.
      const int needed = monster->itemStats.damage + 1;
      Plan plan{area, difficulty, monster, {}};
      // Finds the weakest party that is strong enough; cheapestFrom then swaps it for the cheapest
      // from there up.
      const auto first = std::lower_bound(
          parties.begin(), parties.end(), needed,
          [](const Party& party, int strength) { return party.strength < strength; });
      if (first != parties.end()) {
        const Party& party =
            parties[cheapestFrom[static_cast<std::size_t>(first - parties.begin())]];
        for (const int m : party.members)
          plan.party.push_back({rows[static_cast<std::size_t>(m)].row});
      } else {
        // Equipped: weapons and armours, strongest first, until the party is strong enough.
        int strength = 0;
        for (const ForHire& row : greedy) strength += row.strength;
        std::set<const MA_Item*> given;
        for (std::size_t k = 0; k < greedy.size(); ++k) {
          plan.party.push_back({greedy[k].row});
          // The last member hired gets no pieces, so a party of one cannot be strengthened this
          // way.
          if (k + 1 == greedy.size()) continue;
          Member& member = plan.party.back();
          // Each member takes at most one weapon and one armour, and giving stops once the
          // strength suffices. Needing 25 with a party of 18, a weapon of 5 makes 23 and an armour
          // of 4 makes 27, so nothing more is given.
          for (const SparePiece& piece : weapons) {
            if (strength >= needed) break;
            if (given.contains(piece.item) ||
                !MercenaryWeaponRule::Suits(greedy[k].mercenaryClass, piece.item->EquipType))
              continue;
            member.weapon = piece.item;
            given.insert(piece.item);
            strength += piece.bonus;
            break;
          }
          for (const SparePiece& piece : armours) {
            if (strength >= needed) break;
            if (given.contains(piece.item)) continue;
            member.armor = piece.item;
            given.insert(piece.item);
            strength += piece.bonus;
            break;
          }
        }
        // Skipped without touching bestWorth, so a less worthy place that can be won may still be
        // chosen.
        if (strength < needed) continue;
      }
      best = std::move(plan);
      bestWorth = worth;
    }
  }
  return best;
}

bool ExpeditionStrategy::Wants(const BotView& view) {
  const AdventureManager* adventure = Adventure(view);
  if (!adventure) return false;
  // Business already begun keeps the turn regardless of the planning interval; otherwise windows
  // or hired members could be left standing halfway.
  if (plan_ || givingUp_ || throwing_ || !unwanted_.empty() || WindowOpen(view)) return true;
  if (Arrived(view) && view.now() >= nextCollect_) return true;
  if (view.now() < nextLook_) return false;
  // Set before the checks, so a look that finds no money, room or plan also waits the full
  // interval before the next one.
  nextLook_ = view.now() + kPlanEverySeconds;
  if (!CanSend(view)) return false;
  plan_ = Choose(view);
  // Both belong to a single plan and must start anew with it, or members would pass as equipped
  // and the input bound would run out early.
  equipped_ = {};
  inputsThisPlan_ = 0;
  return plan_.has_value();
}

void ExpeditionStrategy::Act(const BotView& view, PlayerInput& input) {
  const AdventureManager* adventure = Adventure(view);
  if (!adventure) return;
  // The trip comes before any plan: once the party has started or a chest waits, the windows
  // belong to Collect.
  if (adventure->isTraveling || adventure->ChestWaiting() || Visible(adventure->progressWindow)) {
    Collect(view, input);
  } else if (plan_ || givingUp_) {
    SetUp(view, input);
  } else if (!StepOut(view, input)) {
    ThrowAway(view, input);
  }
}

// Takes the first unwanted material, opens the inventory, turns to its tab and drags it to the
// trash, one step a call. A confirmation on screen is answered first, since it belongs to the
// previous drag. Returns false when nothing is left to do.
bool ExpeditionStrategy::ThrowAway(const BotView& view, PlayerInput& input) {
  if (view.Shown(InventoryWindowBuilder::kDeleteConfirmation)) {
    return input.Click(InventoryWindowBuilder::kDeleteYes);
  }
  // Collect lists materials before the chest is taken, including lines that may bring nothing.
  // Those not in stock by now, whether never received or already thrown away, drop out here.
  std::erase_if(unwanted_,
                [&view](const MA_Item* item) { return view.game().CheckStockAmount(item) == 0; });
  const bool open = Visible(view.game().window_Inventory);
  if (unwanted_.empty()) {
    // throwing_ tells that the bot opened the inventory itself, so a window opened for another
    // reason is not closed here. The flag is cleared on the next call, once the window is seen
    // closed.
    if (throwing_ && open) {
      input.Key(KeyCode::Escape);
      return true;
    }
    throwing_ = false;
    return false;
  }
  // The count starts at zero with each chest, so the bound covers the whole clearing out rather
  // than one material.
  if (++throwInputs_ > kMostInputsPerPlan) {
    unwanted_.clear();  // the throw-away does not take them: they are kept
    return true;
  }
  const auto [grid, held] = Holding(view, unwanted_.front());
  if (!held) {
    unwanted_.erase(unwanted_.begin());  // in a grid whose tab is locked: kept
    return true;
  }
  if (!open) {
    if (StationWalk::StepHome(view, input)) return true;
    throwing_ = true;
    return input.Click(HudBuilder::kInventoryButton);
  }
  if (view.Shown(held->gameObject().name)) {
    return input.Drag(held->gameObject().name, InventoryWindowBuilder::kTrash);
  }
  return input.Click("Tab_" + std::to_string(grid));
}

void ExpeditionStrategy::Collect(const BotView& view, PlayerInput& input) {
  const AdventureManager& adventure = *Adventure(view);
  if (view.Shown(NotificationBoxBuilder::kOk)) {
    // No room for the goods yet: the bot makes room meanwhile and comes back.
    input.Click(NotificationBoxBuilder::kOk);
    nextCollect_ = view.now() + kPlanEverySeconds;
    return;
  }
  if (!Visible(adventure.progressWindow)) {
    // Nothing is to be done while the party is still on the road, or while the wait after a
    // refusal for lack of room is running.
    if (!Arrived(view) || view.now() < nextCollect_) return;
    if (StationWalk::StepHome(view, input)) return;
    input.Click(AdventureBuilder::kAdventureButton);
    return;
  }
  if (view.Shown(Run::kRuneDialog)) {
    input.Click(Run::kRuneCancel);  // runes are kept for the roulette
  } else if (view.Shown(Run::kChest) && view.now() >= nextCollect_) {
    if (!adventure.ChestWaiting()) return;  // it opens
    // What the chest brings anew and no refused order lacked goes once it is taken.
    unwanted_.clear();
    throwInputs_ = 0;
    const ItemDatabase* database = ItemDatabase::Instance();
    for (int line = 1; line <= Stats::kLineCount && adventure.travelingMonster && database;
         ++line) {
      const std::string& name = adventure.travelingMonster->itemStats.MaterialName(line);
      const MA_Item* material = database->GetMaterialByItemName(name);
      // This must be read before the chest is clicked, while the stock still shows what was held
      // earlier. A material already held is not listed, because ThrowAway clears a listed material
      // down to zero and would take the older pieces too.
      if (material && view.game().CheckStockAmount(material) == 0 &&
          !lost_.byMaterial().contains(name))
        unwanted_.push_back(material);
    }
    input.Click(Run::kChest);
  } else if (view.Shown(Run::kConfirmButton)) {
    // The tally is taken before the click, while the result slots still show the goods. Inactive
    // or empty slots are left out.
    ++collected_;
    for (const ItemSlotManager* slot : adventure.clear_ItemSlot) {
      if (slot && slot->gameObject().activeInHierarchy() && slot->IsAssigned())
        brought_ += slot->item_Amount;
    }
    input.Click(Run::kConfirmButton);
  } else if (view.Shown(Run::kCompleteButton) && view.now() >= nextCollect_) {
    input.Click(Run::kCompleteButton);
  } else if (!adventure.isTraveling && view.Shown(Run::kClearFace)) {
    return;  // the chest opens
  } else {
    input.Click(Run::kCloseButton);  // the party is on its way, or comes back later
  }
}

// Drops the plan but leaves the hired members and open windows to SetUp, which winds them up over
// the following calls.
void ExpeditionStrategy::GiveUp() {
  plan_.reset();
  givingUp_ = true;
}

// Closes one window a call, from the mercenary panel back to the world map. False means none of
// them was open, which the callers take as the sign that everything is closed.
bool ExpeditionStrategy::StepOut(const BotView& view, PlayerInput& input) {
  const AdventureManager& adventure = *Adventure(view);
  if (view.Shown(NotificationBoxBuilder::kOk)) return input.Click(NotificationBoxBuilder::kOk);
  if (Visible(adventure.mercenaryInfoWindow)) return input.Click(Panel::kClose);
  if (Visible(adventure.progressWindow)) return input.Click(Run::kCloseButton);
  if (Visible(adventure.selectDifficutyWindow)) return input.Click(Map::kSelectionClose);
  if (Visible(adventure.worldMapWindow)) return input.Click(Map::kMapClose);
  return false;
}

void ExpeditionStrategy::SetUp(const BotView& view, PlayerInput& input) {
  const AdventureManager& adventure = *Adventure(view);
  // Counting stops mattering once the plan is dropped, so dismissing the members is not cut short
  // by this bound.
  if (plan_ && ++inputsThisPlan_ > kMostInputsPerPlan) GiveUp();
  if (view.Shown(NotificationBoxBuilder::kOk)) {
    // A hire refused (the money or a party slot): the bot sends no one this time.
    input.Click(NotificationBoxBuilder::kOk);
    GiveUp();
    return;
  }
  if (givingUp_) {
    // Each hired member is dismissed for its price on its panel, then the windows close.
    if (Visible(adventure.mercenaryInfoWindow)) {
      const ItemSlotManager* shown = adventure.PartySlot(adventure.selectedInfoNum);
      input.Click(shown && shown->IsAssigned() ? Panel::kDismiss : Panel::kClose);
      return;
    }
    int hired = -1;
    // Running downwards leaves the lowest filled place in `hired`: with places 1 and 2 filled it
    // ends at 1, and with none it stays -1.
    for (int k = AdventureManager::kPartySize - 1; k >= 0; --k) {
      const ItemSlotManager* member = adventure.PartySlot(k);
      if (member && member->IsAssigned()) hired = k;
    }
    if (hired < 0) {
      // The cancelling is over when no one is hired and no window is left to close.
      if (!StepOut(view, input)) givingUp_ = false;
    } else if (Visible(adventure.selectDifficutyWindow)) {
      input.Click(Map::kPartySlot + std::to_string(hired));
    } else if (Visible(adventure.worldMapWindow)) {
      // The way to a hired member leads through the area the adventure has selected, since the
      // dropped plan can no longer tell it.
      input.Click(Map::kAreaButton + std::to_string(adventure.m_AreaNum));
    } else if (!StationWalk::StepHome(view, input)) {
      input.Click(AdventureBuilder::kAdventureButton);
    }
    return;
  }
  // plan_ is set here, because SetUp is called with a plan or while giving up, and giving up has
  // returned above. The reference must not be used after GiveUp or a reset.
  const Plan& plan = *plan_;
  if (Visible(adventure.mercenaryInfoWindow)) {
    const int k = adventure.selectedInfoNum;
    if (k >= 0 && k < static_cast<int>(plan.party.size()) &&
        Equip(view, input, plan.party[static_cast<std::size_t>(k)]))
      return;
    // Marked once Equip finds nothing more to give, even if a piece has gone missing meanwhile.
    // Otherwise the loop below would open this panel again and again.
    if (k >= 0 && k < AdventureManager::kPartySize) equipped_[static_cast<std::size_t>(k)] = true;
    input.Click(Panel::kClose);
    return;
  }
  if (Visible(adventure.selectDifficutyWindow)) {
    if (adventure.selectedMonster != plan.monster) {
      // Another area can be picked on the map alone, so the selection closes first; within the
      // right area a difficulty tab is enough.
      if (adventure.m_AreaNum != plan.area) {
        input.Click(Map::kSelectionClose);
      } else {
        input.Click(Map::kDifficultyTab + std::to_string(plan.difficulty));
      }
      return;
    }
    // Place k must hold the plan's member k. The loop finishes one member, pieces included, before
    // it hires the next, so the pieces are given before the last hire, as Choose reckoned.
    for (std::size_t k = 0; k < plan.party.size(); ++k) {
      const Member& member = plan.party[k];
      const ItemSlotManager* slot = adventure.PartySlot(static_cast<int>(k));
      if (!slot) return;
      if (!slot->IsAssigned()) {
        Hire(view, input, member.row);
        return;
      }
      if (slot->mercenaryID != member.row) {
        GiveUp();  // a member the plan did not name
        return;
      }
      const bool pieces = member.weapon || member.armor;
      if (pieces && !equipped_[k]) {
        input.Click(Map::kPartySlot + std::to_string(k));
        return;
      }
    }
    if (view.Shown(Map::kStartButton)) {
      input.Click(Map::kStartButton);
      ++started_;
      // From here the trip is followed through isTraveling, which leads Act to Collect, so the
      // plan is no longer needed.
      plan_.reset();
    } else {
      GiveUp();  // the verdict does not let the party go
    }
    return;
  }
  if (Visible(adventure.worldMapWindow)) {
    input.Click(Map::kAreaButton + std::to_string(plan.area));
    return;
  }
  if (StationWalk::StepHome(view, input)) return;
  if (!input.Click(AdventureBuilder::kAdventureButton)) GiveUp();
}

// Clicks the hire button when the row lies within the list's visible part, and otherwise drags the
// list one step. SetUp calls again until the place is filled, so a long list is scrolled over
// several calls.
void ExpeditionStrategy::Hire(const BotView& view, PlayerInput& input, int row) {
  const std::string name = Map::kHireRow + std::to_string(row);
  const GameObject* target = view.Live(name);
  const GameObject* list = view.Live(Map::kHireList);
  if (!target || !list) {
    GiveUp();  // the row is gone from the list
    return;
  }
  const Rect seen = list->WorldRect();
  // Half a unit of slack absorbs rounding at the edges. In a list from 100 to 400, a row from 380
  // to 410 is not in view, as 410 exceeds 400.5.
  const auto inView = [&seen](const Rect& rect) {
    return rect.y >= seen.y - 0.5f && rect.y + rect.height <= seen.y + seen.height + 0.5f;
  };
  const Rect at = target->WorldRect();
  if (inView(at)) {
    input.Click(Map::kHireButton + std::to_string(row));
    return;
  }
  // The list is dragged as a player drags it: from its lowest row in view to its highest (or
  // back), which brings the rows below (or above) into view.
  std::string top;
  std::string bottom;
  float topY = 0.0f;
  float bottomY = 0.0f;
  const AdventureManager& adventure = *Adventure(view);
  for (std::size_t i = 0; i < adventure.slots.size(); ++i) {
    const std::string each = Map::kHireRow + std::to_string(i);
    const GameObject* shown = view.Live(each);
    // Just the rows in full view can serve as handles for the drag.
    if (!shown || !inView(shown->WorldRect())) continue;
    const float y = shown->WorldRect().y;
    if (top.empty() || y < topY) {
      top = each;
      topY = y;
    }
    if (bottom.empty() || y > bottomY) {
      bottom = each;
      bottomY = y;
    }
  }
  if (top.empty() || top == bottom) {
    GiveUp();  // nothing to take hold of the list by
    return;
  }
  // y grows downwards: a row below the list's top edge but out of view lies further down, so the
  // content is pulled up.
  if (at.y > seen.y) {
    input.Drag(bottom, top);
  } else {
    input.Drag(top, bottom);
  }
}

// Gives one missing piece a call, weapon before armour, and returns true while it had something to
// do. False tells SetUp that this member is finished.
bool ExpeditionStrategy::Equip(const BotView& view, PlayerInput& input, const Member& member) {
  const AdventureManager& adventure = *Adventure(view);
  const MercenaryInfo* panel =
      adventure.mercenaryInfo ? adventure.mercenaryInfo : MercenaryInfo::Instance();
  if (!panel) return false;
  const struct {
    const MA_Item* piece;
    const ItemSlotManager* onto;
    const char* ontoName;
  } places[] = {{member.weapon, panel->weaponSlot, Panel::kWeaponSlot},
                {member.armor, panel->armorSlot, Panel::kArmorSlot}};
  for (const auto& place : places) {
    // A place already filled is passed over, so the call after a successful drag moves on to the
    // armour or ends.
    if (!place.piece || !place.onto || place.onto->IsAssigned()) continue;
    const auto [grid, held] = Holding(view, place.piece);
    if (!held) continue;  // the piece went elsewhere meanwhile
    if (view.Shown(held->gameObject().name)) {
      input.Drag(held->gameObject().name, place.ontoName);
    } else {
      input.Click("Tab_" + std::to_string(grid));
    }
    return true;
  }
  return false;
}

}  // namespace anvil
