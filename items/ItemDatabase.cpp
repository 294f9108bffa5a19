/*
 * Tracks the goods the player holds as pointers into the catalogue lists, so grade, enchantment
 * and amount are written onto the catalogue entries themselves. Awake fetches those lists and has
 * to come before any restore, lookup or draw. LoadData starts a routine that walks the player
 * record once per list and feeds AddItem, which also passes the goods to the inventory through the
 * game manager. GetRandomItem collects candidate IDs in randomList, picks one and resolves it with
 * GetByItemID. The level match at the end shows catalogue entries in slots and leaves the held
 * list alone.
 */
#include "items/ItemDatabase.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/math/ClampedInt.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace anvil {

namespace {

constexpr float kRestoreDelaySeconds = 0.2f;
constexpr float kRareMaterialChance = 0.05f;
// Like the chance for Rare, this is rolled per catalogue entry for a place among the candidates;
// it is not the chance of receiving such a material.
constexpr float kEpicMaterialChance = 0.01f;
constexpr float kWeaponShare = 0.5f;

// The skill whose limit opens each rarity above Common.
constexpr int kUncommonSkill = 2;
constexpr int kRareSkill = 4;
constexpr int kEpicSkill = 7;
constexpr int kLegendarySkill = 9;

// A list that was never fetched behaves like an empty one, so lookups work without a catalogue and
// simply find nothing.
MA_Item* FindIn(MA_ItemList* list, int ID) { return list ? list->FindByID(ID) : nullptr; }

MA_Item* FindNamedIn(MA_ItemList* list, const std::string& name) {
  return list ? list->FindByName(name) : nullptr;
}

}  // namespace

void ItemDatabase::Awake() {
  // An object that does not become the instance stops here and keeps its list pointers null.
  if (!ClaimInstance(*this)) return;
  if (MA_ItemListsManager* lists = MA_ItemListsManager::instance()) {
    _ArmorList = lists->ListAt(MA_ItemListsManager::kArmorList);
    _WeaponList = lists->ListAt(MA_ItemListsManager::kWeaponList);
    _MaterialList = lists->ListAt(MA_ItemListsManager::kMaterialList);
  } else {
    spdlog::warn("the item database started without a catalogue");
  }
}

void ItemDatabase::OnDestroy() { Release(*this); }

GameManager* ItemDatabase::gameManager() const { return GameManager::Instance(); }

PlayerData* ItemDatabase::record() const {
  DataController* saves = DataController::Instance();
  // This points at the live record and is not a copy, so changes to the record show through it at
  // once.
  return saves ? &saves->playerData : nullptr;
}

// ---- restore ------------------------------------------------------------------------------

void ItemDatabase::LoadData() { StartRoutine(RestoreRoutine()); }

Routine ItemDatabase::RestoreRoutine() {
  co_await Wait(kRestoreDelaySeconds);
  // Only materials take their amount from the record; each weapon or armour entry stands for one
  // piece. The rune count is synced last, after the restored goods have been placed.
  RestoreFromList(_MaterialList, true);
  RestoreFromList(_WeaponList, false);
  RestoreFromList(_ArmorList, false);
  if (GameManager* game = gameManager()) game->SyncRuneAmount();
}

void ItemDatabase::RestoreFromList(MA_ItemList* list, bool withAmount) {
  const PlayerData* player = record();
  if (!list || !player) return;
  // Copied: placing goods may change the record's entries while we walk them.
  const std::vector<ItemList> entries = player->item;
  for (const ItemList& entry : entries) {
    for (MA_Item& item : list->itemList) {
      // An entry whose ID is not in this list is passed over here and left to the pass over the
      // list that has it.
      if (item.ID != entry.itemID) continue;
      AddItem(&item, entry.itemGrade, entry.itemEnchant, entry.slotPosition,
              withAmount ? entry.itemAmount : 1, true);
    }
  }
}

// ---- the held list ------------------------------------------------------------------------

void ItemDatabase::AddItem(MA_Item* _Item, int grade, int enchant, int slotPosition, int amount,
                           bool inventory) {
  if (!_Item) return;
  if (_Item->IsMaterial()) {
    // A material has one entry however often it is added: adding 3 and then 2 leaves a single
    // entry with amount 5. The grade is set only by the first addition, and ClampedAdd guards the
    // sum against overflow.
    if (std::find(items.begin(), items.end(), _Item) == items.end()) {
      items.push_back(_Item);
      _Item->grade = grade;
      _Item->amount = amount;
    } else {
      _Item->amount = ClampedAdd(_Item->amount, amount);
    }
  } else {
    // Other goods get one entry per piece, so two equal swords are two entries pointing to the
    // same catalogue object.
    items.push_back(_Item);
    _Item->grade = grade;
    _Item->enchantment = enchant;
    _Item->amount = 1;
  }
  if (!inventory) return;
  GameManager* game = gameManager();
  // The held list has already grown by now, whether or not the grids take the goods.
  if (game && game->CheckInventoryEmpty()) {
    // userData is false because the goods are already in the held list; true would record them a
    // second time.
    game->AddItem(_Item, amount, grade, false, enchant, slotPosition);
  }
}

void ItemDatabase::DeleteItem(MA_Item* _item, int amount, int grade) {
  if (!_item) return;
  if (_item->IsMaterial()) {
    const auto held = std::find(items.begin(), items.end(), _item);
    if (held == items.end()) return;
    // With 5 held, removing 3 leaves 2, while removing 5 or more drops the entry. The amount goes
    // back to 1 because the catalogue object lives on after leaving the list.
    if (amount >= _item->amount) {
      _item->amount = 1;
      items.erase(held);
    } else {
      _item->amount -= amount;
    }
    return;
  }
  deleteAmount = amount;
  // The index moves on only past entries that do not match, because erasing shifts the next entry
  // into the current place. Removing 2 from three equal single pieces erases at index 0 twice,
  // then stops with one left.
  for (std::size_t i = 0; i < items.size() && deleteAmount > 0;) {
    MA_Item* entry = items[i];
    if (entry != _item || (grade != kAnyGrade && entry->grade != grade)) {
      ++i;
      continue;
    }
    // An entry holding more than is still owed is only reduced, and that settles the removal.
    if (entry->amount > deleteAmount) {
      entry->amount -= deleteAmount;
      break;
    }
    deleteAmount -= entry->amount;
    entry->amount = 1;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void ItemDatabase::SetEnchant(const MA_Item* _Item, int grade, int enchant) {
  for (MA_Item* entry : items) {
    // Only the first entry that matches in both object and grade is changed.
    if (entry == _Item && entry->grade == grade) {
      entry->enchantment = enchant;
      return;
    }
  }
}

MA_Item* ItemDatabase::Get(int index) const {
  // An index is good only until the next removal, since DeleteItem closes the gaps it makes.
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return nullptr;
  return items[static_cast<std::size_t>(index)];
}

bool ItemDatabase::SearchItem(int ID) const {
  return std::any_of(items.begin(), items.end(), [ID](const MA_Item* i) { return i->ID == ID; });
}

int ItemDatabase::GetAmountItem(const std::string& name) const {
  int total = 0;
  for (const MA_Item* entry : items) {
    // Weapons and armour add nothing, even if their name matches.
    if (entry->itemName == name && entry->IsMaterial()) total = ClampedAdd(total, entry->amount);
  }
  return total;
}

MA_Item* ItemDatabase::GetItemByName(const std::string& name) const {
  const auto found = std::find_if(items.begin(), items.end(),
                                  [&name](const MA_Item* i) { return i->itemName == name; });
  return found == items.end() ? nullptr : *found;
}

MA_Item* ItemDatabase::GetItem(const MA_Item* item) const {
  if (!item) return nullptr;
  const auto found = std::find_if(items.begin(), items.end(),
                                  [item](const MA_Item* i) { return i->ID == item->ID; });
  return found == items.end() ? nullptr : *found;
}

// ---- catalogue lookups --------------------------------------------------------------------

MA_Item* ItemDatabase::GetByItemID(int ID) const {
  if (MA_Item* material = FindIn(_MaterialList, ID)) return material;
  if (MA_Item* weapon = FindIn(_WeaponList, ID)) return weapon;
  return FindIn(_ArmorList, ID);
}

MA_Item* ItemDatabase::GetMaterialByItemName(const std::string& name) const {
  if (MA_Item* material = FindNamedIn(_MaterialList, name)) return material;
  if (MA_Item* weapon = FindNamedIn(_WeaponList, name)) return weapon;
  return FindNamedIn(_ArmorList, name);
}

std::optional<std::string> ItemDatabase::GetMaterialNameByItemName(const std::string& name) const {
  const MA_Item* material = FindNamedIn(_MaterialList, name);
  if (!material) return std::nullopt;
  // The text returned is the material's explanation, not its name. Weapons and armour are not
  // searched.
  return material->explanation;
}

// ---- random rewards -----------------------------------------------------------------------

MA_Item* ItemDatabase::GetRandomItem(bool material, bool isOnlyPoorCommon) {
  // Clearing comes before the checks, so a failed draw leaves no candidates from an earlier one.
  randomList.clear();
  if (!services.random) {
    spdlog::error("the item database has no random source; no reward is drawn");
    return nullptr;
  }
  if (material) {
    DrawMaterials(isOnlyPoorCommon);
  } else {
    DrawEquipment();
  }
  if (randomList.empty()) {
    spdlog::warn("no {} qualifies for a random reward", material ? "material" : "piece");
    return nullptr;
  }
  // The upper bound must be excluded: with 4 candidates the valid picks are 0 to 3.
  const int pick = services.random->Range(0, static_cast<int>(randomList.size()));
  return GetByItemID(randomList[static_cast<std::size_t>(pick)]);
}

void ItemDatabase::DrawMaterials(bool isOnlyPoorCommon) {
  if (!_MaterialList) return;
  for (const MA_Item& entry : _MaterialList->itemList) {
    // Materials that cannot be sold are never given as a reward, whatever their quality.
    if (!entry.isSellable) continue;
    bool take = false;
    // With the flag set, Poor and Common materials all qualify and nothing else does. Without it
    // they are left out: Uncommon qualifies outright, while Rare and Epic need a lucky roll, so a
    // roll of 0.03 admits a Rare entry but not an Epic one.
    if (isOnlyPoorCommon) {
      take = entry.Quality == ItemQuality::Poor || entry.Quality == ItemQuality::Common;
    } else if (entry.Quality == ItemQuality::Uncommon) {
      take = true;
    } else if (entry.Quality == ItemQuality::Rare) {
      take = services.random->Value() < kRareMaterialChance;
    } else if (entry.Quality == ItemQuality::Epic) {
      take = services.random->Value() < kEpicMaterialChance;
    }
    if (take) randomList.push_back(entry.ID);
  }
}

void ItemDatabase::DrawEquipment() {
  // One roll chooses the list for the whole draw. If nothing in it qualifies, the other list is
  // not tried and GetRandomItem returns null.
  const bool weapons = services.random->Value() > kWeaponShare;
  const MA_ItemList* list = weapons ? _WeaponList : _ArmorList;
  const PlayerData* player = record();
  if (!list || !player) return;
  for (const MA_Item& entry : list->itemList) {
    // The comparison is strict: a player of level 5 can draw pieces of smith level 4 at most.
    if (entry.smithLevel < player->level && RarityAllowed(entry)) randomList.push_back(entry.ID);
  }
}

bool ItemDatabase::RarityAllowed(const MA_Item& item) const {
  switch (item.Quality) {
    case ItemQuality::Poor:
    case ItemQuality::Common:
      return true;
    case ItemQuality::Uncommon:
      return SkillAtLimit(kUncommonSkill);
    case ItemQuality::Rare:
      return SkillAtLimit(kRareSkill);
    case ItemQuality::Epic:
      return SkillAtLimit(kEpicSkill);
    case ItemQuality::Legendary:
      return SkillAtLimit(kLegendarySkill);
  }
  // A quality not listed above is refused.
  return false;
}

bool ItemDatabase::SkillAtLimit(int skill) const {
  const GameManager* game = gameManager();
  // Without a game manager no skill counts as being at its limit, so equipment draws are limited
  // to Poor and Common.
  return game && game->SkillAtLimit(skill);
}

// ---- level match --------------------------------------------------------------------------

std::int64_t ItemDatabase::TargetLevel(bool isMercenary) const {
  const PlayerData* player = record();
  // Without a record the player counts as level 1. The mercenary bonus also needs a game manager:
  // level 7 with a bonus of 2 gives 9, or 7 if there is none.
  const std::int64_t level = player ? player->level : 1;
  const GameManager* game = gameManager();
  return isMercenary && game ? level + game->HowManyByLevelPlus() : level;
}

bool ItemDatabase::MatchLevelItem(const MA_ItemList& _ItemList, bool isMercenary) const {
  const std::int64_t target = TargetLevel(isMercenary);
  return std::any_of(_ItemList.itemList.begin(), _ItemList.itemList.end(),
                     [target](const MA_Item& entry) { return entry.smithLevel == target; });
}

void ItemDatabase::SetSlotMatchLevel(std::span<ItemSlotManager* const> slotManagers,
                                     MA_ItemList& _ItemList, bool isMercenary) const {
  const std::int64_t target = TargetLevel(isMercenary);
  const auto firstFree = std::find_if(slotManagers.begin(), slotManagers.end(),
                                      [](const ItemSlotManager* s) { return !s->IsAssigned(); });
  // Filling starts at the first free slot, so with slots 0 and 1 taken out of 5 there is room for
  // three entries. If every slot is taken it starts at 0.
  std::size_t slot = firstFree == slotManagers.end()
                         ? 0
                         : static_cast<std::size_t>(firstFree - slotManagers.begin());
  for (MA_Item& entry : _ItemList.itemList) {
    if (entry.smithLevel != target) continue;
    if (slot >= slotManagers.size()) {
      spdlog::warn("too few slots to show every entry of level {}", target);
      return;
    }
    ItemSlotManager* shown = slotManagers[slot];
    shown->gameObject().SetActive(true);
    // A slot that already shows something keeps it but still uses up this entry's turn. Slots are
    // not emptied here, so a list that is already full is only made visible again.
    if (!shown->IsAssigned()) shown->Assign(&entry, 1);
    ++slot;
  }
}

}  // namespace anvil
