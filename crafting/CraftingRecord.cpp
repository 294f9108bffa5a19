/*
 * Looks the save data up afresh on each call, trying the game's own controller first and the
 * shared instance second, so callers can build a short-lived CraftingRecord around a game pointer
 * that may be null.
 */
#include "crafting/CraftingRecord.h"

#include "core/DataController.h"
#include "core/GameManager.h"
#include "items/ItemDatabase.h"
#include "items/catalogue/MA_Item.h"

namespace anvil {

PlayerData* CraftingRecord::Record() const {
  DataController* saves =
      game_ && game_->dataController ? game_->dataController : DataController::Instance();
  return saves ? &saves->playerData : nullptr;
}

int CraftingRecord::SkillPoints(int skill) const {
  const PlayerData* record = Record();
  if (!record || skill < 0 || static_cast<std::size_t>(skill) >= record->skillSet.size()) return 0;
  return record->skillSet[static_cast<std::size_t>(skill)];
}

int CraftingRecord::Level() const {
  const PlayerData* record = Record();
  return record ? record->level : 1;
}

// A null item or an amount of 0 or less changes nothing; otherwise the two stores are updated
// separately, so a missing one does not hold up the other.
void CraftingRecord::Consume(MA_Item* item, int amount, int grade) const {
  if (!item || amount <= 0) return;
  DataController* saves =
      game_ && game_->dataController ? game_->dataController : DataController::Instance();
  if (saves) saves->DeleteItem(item->ID, amount, grade, false);
  ItemDatabase* database =
      game_ && game_->itemDatabase ? game_->itemDatabase : ItemDatabase::Instance();
  if (database) database->DeleteItem(item, amount, 0);
}

}  // namespace anvil
