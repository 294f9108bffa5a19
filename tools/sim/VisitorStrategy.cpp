/*
 * While the visitors' overlay shows, this claims the turn and answers with one click, chosen by
 * which button is visible. Delivery depends on the request kept in the preferences, compared with
 * the current stock.
 */
#include "tools/sim/VisitorStrategy.h"

#include "core/GameManager.h"
#include "items/ItemDatabase.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/features/VisitorBuilder.h"
#include "scenes/replay/PlayerInput.h"
#include "tools/sim/BotView.h"
#include "visitors/StoredRequest.h"

namespace anvil {

using Visitors = VisitorBuilder;

bool VisitorStrategy::Wants(const BotView& view) { return view.Shown(Visitors::kOverlay); }

bool VisitorStrategy::StockCoversRequest(const BotView& view) {
  const GameManager& game = view.game();
  const ItemDatabase* database = ItemDatabase::Instance();
  // Without the preferences or the database nothing can be checked, so the answer is no and the
  // visitor is declined.
  if (!game.services.preferences || !database) return false;
  const StoredRequest request = StoredRequest::Read(*game.services.preferences);
  for (int i = 0; i < request.count && i < 3; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const MA_Item* item = database->GetByItemID(request.ids[at]);
    if (!item || game.CheckStockAmount(item) < request.amounts[at]) return false;
  }
  // An empty request passes the loop untouched, so it is refused here rather than counted as
  // covered.
  return request.count > 0;
}

void VisitorStrategy::Act(const BotView& view, PlayerInput& input) {
  // With none of the three buttons visible no click is given, yet the overlay still holds the
  // turn.
  if (view.Shown(Visitors::kDeliver)) {
    input.Click(StockCoversRequest(view) ? Visitors::kDeliver : Visitors::kDecline);
  } else if (view.Shown(Visitors::kAccept)) {
    input.Click(Visitors::kAccept);
  } else if (view.Shown(Visitors::kNext)) {
    input.Click(Visitors::kNext);
  }
}

}  // namespace anvil
