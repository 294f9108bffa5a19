/*
 * Tells when an autoplay run has stopped gaining and writes out the state it stopped in. Stalled
 * compares the record with the one from its previous call; Describe uses none of that memory and
 * reads the shop afresh.
 */
#include "tools/sim/DeadEnd.h"

#include <sstream>

#include "core/GameManager.h"
#include "core/save/PlayerData.h"
#include "items/ItemDatabase.h"
#include "items/catalogue/MA_Item.h"
#include "shop/OrderManager.h"
#include "tools/sim/BotView.h"
#include "tools/sim/Counters.h"
#include "tools/sim/LostOrders.h"

namespace anvil {

bool DeadEnd::Stalled(double now, const PlayerData& record) {
  // The first call has nothing to compare with, so it counts as progress and starts the wait at
  // its own time.
  const bool progress =
      !seen_ || record.level > level_ || record.exp > experience_ || record.money > money_;
  seen_ = true;
  // The baseline follows losses too: money going 500, 300, 310 counts as progress on the third
  // call.
  level_ = record.level;
  experience_ = record.exp;
  money_ = record.money;
  if (progress) lastProgress_ = now;
  // Zero or negative hours switch the watch off; 2 hours mean a stall after 7200 seconds without a
  // gain.
  return hours_ > 0.0 && now - lastProgress_ >= hours_ * 3600.0;
}

std::string DeadEnd::Describe(const BotView& view, MaterialSupply::Stations stations,
                              const LostOrders& lost) {
  std::ostringstream out;
  const PlayerData& record = view.record();
  out << "level " << record.level << ", experience " << record.exp << ", money " << record.money
      << ", reputation " << record.reputation << "\n";
  const MaterialSupply supply(view, stations);
  const OrderManager* orders = view.game().orderManager;
  for (int side = 0; side < Counters::kSides; ++side) {
    // Read directly rather than through Taken, so that an order not yet taken is listed as well.
    const MA_Item* piece = orders ? orders->OrderedItem(side) : nullptr;
    out << (side == 0 ? "the left counter: " : "the right counter: ");
    if (!piece) {
      out << "no buyer\n";
      continue;
    }
    out << piece->itemName << (Counters::Taken(view, side) ? " (taken)" : " (not taken)")
        << "; it asks";
    out << " " << supply.For({piece}).Describe() << "\n";
  }
  if (!lost.last().empty()) out << "the last order refused: " << lost.last() << "\n";
  out << "held:";
  bool any = false;
  const ItemDatabase* database = ItemDatabase::Instance();
  for (const ItemList& entry : record.item) {
    const MA_Item* item = database ? database->GetByItemID(entry.itemID) : nullptr;
    out << (any ? ", " : " ") << entry.itemAmount << " "
        << (item ? item->itemName : "#" + std::to_string(entry.itemID));
    any = true;
  }
  out << (any ? "\n" : " nothing\n");
  out << lost.Lines();
  return out.str();
}

}  // namespace anvil
