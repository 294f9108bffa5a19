/*
 * Prepares an expedition up to the point where the start button may show. The set-up greys the HUD
 * button below the opening level, resumes a stored travel, fills and hides the hire rows, and then
 * shows those the level allows. Choosing an area and difficulty sets selectedMonster, while hiring
 * and dismissing change the money, the party slots and the running totals. RefreshPowerSum adds
 * the equipment to those totals, and ShowVerdict weighs them against the monster. Each party slot
 * keeps the index of its hire row, which is how a dismissal finds the row to show again.
 */
#include "adventure/AdventureManager.h"

#include <algorithm>
#include <cstdint>

#include "adventure/DifficultySwitch.h"
#include "adventure/HireMercenaryManager.h"
#include "adventure/MercenaryInfo.h"
#include "core/DataController.h"
#include "core/GameManager.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_ItemList.h"
#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"

namespace anvil {

namespace {

constexpr const char* kTitleKey = "UI_Expedition_Title";
// ButtonHint puts the opening level in place of this text's {0}.
constexpr const char* kLockedKey = "UI_Expedition_Locked";

// The texts are optional scene references, so an unset one is skipped.
void Write(Text* text, int value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

// ---- the rules ----------------------------------------------------------------------------

AdventureManager::Verdict AdventureManager::Judge(int attack, int defence, int strength) {
  // Summed in 64 bits so that large stats cannot overflow. Attack 40 and defence 30 against
  // strength 69 give a margin of 1, which is Possible; against 70 the margin is 0 and the ratio
  // below decides.
  const std::int64_t margin = static_cast<std::int64_t>(attack) + defence - strength;
  if (margin >= 1) return Verdict::Possible;
  const float left = static_cast<float>(static_cast<std::int64_t>(strength) - defence);
  // With attack 40 and defence 30, strength 75 leaves 45, and 0.85 × 45 = 38.25 is below 40, so
  // Not sure. Strength 80 leaves 50, and 42.5 is not below 40, so Impossible.
  if (0.85f * left < static_cast<float>(attack)) return Verdict::NotSure;
  return Verdict::Impossible;
}

const char* AdventureManager::VerdictKey(Verdict verdict) {
  switch (verdict) {
    case Verdict::Possible:
      return "Possible";
    case Verdict::NotSure:
      return "Not sure";
    case Verdict::Impossible:
      break;
  }
  return "Impossible";
}

int AdventureManager::AreaMonsterID(int area, int difficulty) {
  // Areas count from 1 but difficulties from 0, hence the area - 1 below: area 2 with difficulty 3
  // reads row 1, column 3, which is 27. No entry of the table is 0, so 0 can stand for "no
  // monster".
  if (area < 1 || area > kAreas || difficulty < 0 || difficulty >= kDifficulties) return 0;
  return kAreaMonsters[static_cast<std::size_t>(area - 1)][static_cast<std::size_t>(difficulty)];
}

// The result points at the list's own entry, not at a copy, so it is usable only as long as the
// list keeps that entry in place.
MA_Item* AdventureManager::SelectByID(MA_ItemList* list, int ID) {
  if (!list) return nullptr;
  for (MA_Item& item : list->itemList) {
    if (item.ID == ID) return &item;
  }
  return nullptr;
}

bool AdventureManager::Hireable(int levelOfMercenary, int smithLevel) const {
  // Strictly below: for smith level 10 and howManyByLevelPlus 3, a level 12 mercenary is hireable
  // and a level 13 one is not.
  return static_cast<std::int64_t>(levelOfMercenary) <
         static_cast<std::int64_t>(smithLevel) + howManyByLevelPlus;
}

// ---- creation and what it reaches ---------------------------------------------------------

void AdventureManager::Awake() {
  // Without a lists manager the pointers stay null, and the set-up of the rows and the ID search
  // then return early.
  if (MA_ItemListsManager* lists = MA_ItemListsManager::instance()) {
    _MaterialList = lists->ListAt(MA_ItemListsManager::kMaterialList);
    _MonsterList = lists->ListAt(MA_ItemListsManager::kMonsterList);
    _MercenaryList = lists->ListAt(MA_ItemListsManager::kMercenaryList);
  }
  // Lets OpenMap choose the right window even before the set-up; RestoreTravel reads the same key
  // again.
  if (const GameManager* game = Manager(); game && game->services.preferences) {
    isTraveling = game->services.preferences->GetBool(kTravelingKey, false);
  }
  if (probability) probability->SetText({});
}

GameManager* AdventureManager::Manager() const {
  return gameManager ? gameManager : GameManager::Instance();
}

MercenaryInfo* AdventureManager::Panel() const {
  return mercenaryInfo ? mercenaryInfo : MercenaryInfo::Instance();
}

// The game manager's own data controller comes first and the global instance second; with neither,
// the smith counts as level 1.
int AdventureManager::SmithLevel() const {
  const GameManager* game = Manager();
  const DataController* saves =
      game && game->dataController ? game->dataController : DataController::Instance();
  // A stored level below 1 counts as 1, as everywhere else.
  return saves ? std::max(1, saves->playerData.level) : 1;
}

void AdventureManager::Play(const char* sound) const {
  if (const GameManager* game = Manager(); game && game->services.audio) {
    game->services.audio->Play(sound);
  }
}

// The object that is switched on and off for a hire row. It belongs to the row component, which
// may sit on the slot's parent, and otherwise to the slot itself. The index is not checked here:
// callers must keep it below slots.size().
GameObject& AdventureManager::Row(std::size_t index) const {
  if (index < hireMercenaryManager.size() && hireMercenaryManager[index]) {
    return hireMercenaryManager[index]->gameObject();
  }
  return slots[index]->gameObject();
}

ItemSlotManager* AdventureManager::PartySlot(int index) const {
  switch (index) {
    case 0:
      return mercenarySlot_1;
    case 1:
      return mercenarySlot_2;
    case 2:
      return mercenarySlot_3;
    default:
      return nullptr;
  }
}

// ---- set-up -------------------------------------------------------------------------------

void AdventureManager::InitSetting() {
  // At or above the limit the button is left as it is; nothing here opens it.
  if (SmithLevel() < adventureLimitLevel) SetButtonOpen(false);
  RestoreTravel();
  SetUpRows();
  // Must follow SetUpRows, which hides every row it fills.
  GetMercenaries();
}

// Every row shows its mercenary with a price rolled anew and waits hidden for the level that
// unlocks it.
void AdventureManager::SetUpRows() {
  // Collected only while the list is empty, so the order that row indices rely on survives a
  // second set-up.
  if (slots.empty() && slotParent) {
    slots = slotParent->GetComponentsInChildren<ItemSlotManager>(true);
  }
  if (!_MercenaryList) return;
  // The set-up can run again, and without this the new entries would land behind the old ones and
  // no longer match slots by index.
  hireMercenaryManager.clear();
  // The shorter list decides: 20 slots and 18 mercenaries fill 18 rows and leave the last two
  // slots untouched.
  const std::size_t rows = std::min(slots.size(), _MercenaryList->itemList.size());
  for (std::size_t i = 0; i < rows; ++i) {
    ItemSlotManager* slot = slots[i];
    slot->Assign(&_MercenaryList->itemList[i], 1);
    auto* row = slot->gameObject().GetComponent<HireMercenaryManager>();
    if (!row && slot->gameObject().parent()) {
      row = slot->gameObject().parent()->GetComponent<HireMercenaryManager>();
    }
    // Pushed even when null, so that entry i still belongs to slots[i]; Row falls back to the slot
    // for a null entry.
    hireMercenaryManager.push_back(row);
    if (row) {
      row->SyncSlotInfo(hirePriceRatio);
      // The index into slots, which is also how HireButton reads the number given to
      // SelectMercenary.
      row->ID = static_cast<int>(i);
    }
    Row(i).SetActive(false);
  }
}

void AdventureManager::GetMercenaries() {
  if (!_MercenaryList) return;
  const int level = SmithLevel();
  const std::size_t rows = std::min(slots.size(), _MercenaryList->itemList.size());
  for (std::size_t i = 0; i < rows; ++i) {
    GameObject& row = Row(i);
    if (!row.activeSelf() && Hireable(_MercenaryList->itemList[i].smithLevel, level)) {
      row.SetActive(true);
    }
  }
}

// ---- the expedition button ----------------------------------------------------------------

void AdventureManager::SetButtonOpen(bool open) {
  if (adventureButton) {
    adventureButton->interactable = open;
    adventureButton->RefreshVisual();
  }
  if (adventureButtonImage) adventureButtonImage->color = open ? kOpenTint : kClosedTint;
}

// The button's own flag is the only record of this state, so without a button expeditions count as
// closed and OpenMap does nothing.
bool AdventureManager::ButtonOpen() const {
  return adventureButton && adventureButton->interactable;
}

std::string AdventureManager::ButtonHint() const {
  const GameManager* game = Manager();
  const Localization* texts = game ? game->services.localization : nullptr;
  const auto translate = [texts](const char* key) {
    return texts ? texts->Translate(key) : std::string(key);
  };
  if (ButtonOpen()) return translate(kTitleKey);
  return Localization::Fill(translate(kLockedKey), "{0}", std::to_string(adventureLimitLevel));
}

// ---- the map and the selection window -----------------------------------------------------

void AdventureManager::OpenMap() {
  if (!ButtonOpen()) return;
  // Also true for an expedition that has arrived but whose outcome is not collected yet.
  if (isTraveling) {
    if (progressWindow) progressWindow->Show();
    return;
  }
  if (!worldMapWindow) return;
  worldMapWindow->Show();
  Play("Open_Map");
}

void AdventureManager::SelectArea(int areaNum) {
  // Back to the first entry, so that the selector agrees with the difficulty 0 chosen below.
  if (switchSelect) switchSelect->SetIndex(0, false);
  m_AreaNum = areaNum;
  SelectDifficulty(areaNum, 0);
  if (adventureStartButton) adventureStartButton->SetActive(false);
}

void AdventureManager::SelectSwitch(int /*difficulty*/) {
  SelectDifficulty(m_AreaNum, switchSelect ? switchSelect->index() : 0);
}

void AdventureManager::SelectDifficulty(int area, int difficulty) {
  // A pair outside the table keeps the former monster. An ID that the list lacks sets
  // selectedMonster to null, and the display below then keeps its content.
  if (const int id = AreaMonsterID(area, difficulty); id != 0) {
    selectedMonster = SelectByID(_MonsterList, id);
  }
  if (selectedMonster) {
    if (monsterSlot) monsterSlot->Assign(selectedMonster, 1);
    if (monsterName) monsterName->SetTextKey(selectedMonster->itemName);
    Write(monsterLevel, selectedMonster->smithLevel);
    Write(monsterDamage, selectedMonster->itemStats.damage);
  }
  if (const GameManager* game = Manager(); game && game->services.preferences) {
    // StartAdventure reads this value back to choose the travel time, and ChestButton to choose
    // the quest.
    game->services.preferences->SetInt(kDifficultyKey, difficulty);
  }
  for (int d = 0; d < kDifficulties; ++d) {
    if (GameObject* mark = areaDifficulty[static_cast<std::size_t>(d)]) {
      // The marks add up: difficulty 2 shows marks 0, 1 and 2 and hides 3 and 4.
      mark->SetActive(d <= difficulty);
    }
  }
}

void AdventureManager::DropItemInfo() {
  // Asking again for the same monster does no work. The initial kNone matches no ID in
  // kAreaMonsters, so the first request always gets through.
  if (!selectedMonster || dropID == selectedMonster->ID) return;
  dropID = selectedMonster->ID;
  const GameManager* game = Manager();
  const ItemDatabase* database =
      game && game->itemDatabase ? game->itemDatabase : ItemDatabase::Instance();
  const Stats& stats = selectedMonster->itemStats;
  const std::array<const std::string*, kDrops> names = {
      &stats.material_1_name, &stats.material_2_name, &stats.material_3_name,
      &stats.material_4_name, &stats.material_5_name};
  for (std::size_t i = 0; i < kDrops; ++i) {
    ItemSlotManager* slot = DropItemSlot[i];
    if (!slot) continue;
    MA_Item* material = database ? database->GetMaterialByItemName(*names[i]) : nullptr;
    if (material) {
      slot->Assign(material, 1);
    } else {
      // Cleared so that the previous monster's drop does not stay on display.
      slot->Unassign();
    }
  }
}

// ---- hiring -------------------------------------------------------------------------------

void AdventureManager::SelectMercenary(int ID) { selectedSlot = ID; }

void AdventureManager::HireButton() {
  if (selectedSlot < 0 || static_cast<std::size_t>(selectedSlot) >= slots.size()) return;
  const auto rowIndex = static_cast<std::size_t>(selectedSlot);
  ItemSlotManager* row = slots[rowIndex];
  MA_Item* mercenary = row ? row->GetInfo() : nullptr;
  GameManager* game = Manager();
  DataController* saves =
      game && game->dataController ? game->dataController : DataController::Instance();
  // This check and the refusals below come before the first change, so a refused hire leaves
  // money, totals and slots as they were.
  if (!mercenary || !game || !saves) return;
  for (int k = 0; k < kPartySize; ++k) {
    // A party member's row can be visible again, because GetMercenaries shows every hidden row
    // that is hireable; this keeps the same mercenary from joining twice.
    if (const ItemSlotManager* party = PartySlot(k); party && party->GetInfo() == mercenary) return;
  }
  const int price = row->mercenaryPrice;
  if (saves->playerData.money < price) {
    game->Notification(Noti::Deficient_Money);
    return;
  }
  // -1 means no free slot. The search stops at the first empty one and passes over slots not set
  // in the scene.
  int free = -1;
  for (int k = 0; k < kPartySize && free < 0; ++k) {
    if (const ItemSlotManager* party = PartySlot(k); party && !party->IsAssigned()) free = k;
  }
  if (free < 0) {
    game->Notification(Noti::Deficient_Slot);
    return;
  }
  saves->playerData.money -= price;
  game->SyncCurrencies();
  mercenaryTotalDamage += mercenary->itemStats.damage;
  mercenaryTotalArmor += mercenary->itemStats.armor;
  ItemSlotManager* party = PartySlot(free);
  party->Assign(mercenary, 1);
  // The rolled price and the row index stay with the party slot: a dismissal refunds exactly this
  // price and shows exactly this row.
  party->mercenaryPrice = price;
  party->mercenaryID = selectedSlot;
  Write(mercenaryLevel[static_cast<std::size_t>(free)], mercenary->smithLevel);
  RefreshPowerSum();
  Row(rowIndex).SetActive(false);
  Play("Coin_Cling");
}

// The totals hold the mercenaries' own stats; equipment is added only when the sums are shown or
// judged.
void AdventureManager::RefreshPowerSum() {
  Write(totalMercenaryDamageText, mercenaryTotalDamage + equippedWeapon);
  Write(totalMercenaryArmorText, mercenaryTotalArmor + equippedArmor);
  ShowVerdict();
}

void AdventureManager::ShowVerdict() {
  if (!selectedMonster) return;
  const Verdict verdict =
      Judge(mercenaryTotalDamage + equippedWeapon, mercenaryTotalArmor + equippedArmor,
            selectedMonster->itemStats.damage);
  if (probability) probability->SetTextKey(VerdictKey(verdict));
  // A Not sure party may set out too; only Impossible hides the button.
  if (adventureStartButton) adventureStartButton->SetActive(verdict != Verdict::Impossible);
}

void AdventureManager::SelectMercenaryInfo(int mercenaryNum) {
  const ItemSlotManager* party = PartySlot(mercenaryNum);
  if (!party) return;
  // Stored before the check for an empty slot, because CancelHireButton acts on this number.
  selectedInfoNum = mercenaryNum;
  if (MercenaryInfo* panel = Panel()) panel->AssignMercenaryInfo(party->GetInfo(), mercenaryNum);
  if (!party->IsAssigned() || !mercenaryInfoWindow) return;
  // The panel takes its pieces from the inventory, which opens beside it.
  mercenaryInfoWindow->Show();
  if (const GameManager* game = Manager(); game && game->window_Inventory) {
    game->window_Inventory->Show();
  }
}

void AdventureManager::CancelHireButton() {
  GameManager* game = Manager();
  DataController* saves =
      game && game->dataController ? game->dataController : DataController::Instance();
  ItemSlotManager* party = PartySlot(selectedInfoNum);
  int refund = 0;
  if (party && party->IsAssigned()) {
    // The stats and the price are read before Unassign empties the slot.
    const MA_Item& mercenary = *party->GetInfo();
    mercenaryTotalDamage -= mercenary.itemStats.damage;
    mercenaryTotalArmor -= mercenary.itemStats.armor;
    refund = party->mercenaryPrice;
    if (party->mercenaryID >= 0 && static_cast<std::size_t>(party->mercenaryID) < slots.size()) {
      Row(static_cast<std::size_t>(party->mercenaryID)).SetActive(true);
    }
    party->Unassign();
    party->mercenaryPrice = 0;
  }
  if (selectDifficutyWindow && selectDifficutyWindow->IsVisible()) ShowVerdict();
  // For an empty slot the refund is still 0, so the money does not change.
  if (saves) saves->playerData.money += refund;
  if (selectedInfoNum >= 0 && selectedInfoNum < kPartySize) {
    if (Text* level = mercenaryLevel[static_cast<std::size_t>(selectedInfoNum)]) {
      level->SetText("0");
    }
  }
  // The pieces on the panel go back into the inventory; they never left the player's record.
  if (MercenaryInfo* panel = Panel()) {
    const auto giveBack = [game](ItemSlotManager* slot) {
      if (!slot || !slot->IsAssigned()) return;
      if (game) game->AddItem(slot->GetInfo(), 1, slot->grade, false, slot->enchantment, kAnySlot);
    };
    // Each piece is handed back before its slot is emptied, because giveBack reads the item, grade
    // and enchantment from the slot.
    giveBack(panel->armorSlot);
    panel->ClearStoredArmor();
    if (panel->armorSlot) panel->armorSlot->Unassign();
    giveBack(panel->weaponSlot);
    panel->ClearStoredWeapon();
    if (panel->weaponSlot) panel->weaponSlot->Unassign();
  }
  RefreshPowerSum();
  if (game) game->SyncCurrencies();
}

// ---- setting out --------------------------------------------------------------------------

// The expedition's own start takes over here once it is part of the game; until then the
// start button sends no one.
}  // namespace anvil
