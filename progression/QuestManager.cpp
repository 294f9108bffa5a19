/*
 * Follows each quest from open through achieved to claimed, in two flag sets kept apart: achieved
 * flags in `questList`, stored in the preferences, and claimed flags in the player record. Set-up
 * reads the first set and ties rows to quests by position. SyncQuestState then fits the rows to
 * both sets, AchieveQuest sets a flag and lifts the row to the top, and CompleteQuest claims it
 * and hands out the items. `order_` holds the order of the rows and LayOut turns it into
 * positions, so it has to run after a change of order or visibility.
 */
#include "progression/QuestManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_ItemList.h"
#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "progression/Quest.h"

namespace anvil {

namespace {

constexpr float kBlinkStep = 0.5f;
constexpr const char* kAchievedSound = "PUZZLE_Success_Brass_Fanfare_Wet_stereo";
constexpr const char* kClaimedSound = "Tribal Win 2";
// What the preferences give for a key that holds no text.
constexpr std::string_view kNotAText = "\x01";
constexpr std::size_t kShownDamage = 64;  // characters of a damaged value written to the log

using Item = QuestManager::RewardItem;
constexpr Item kNone{QuestManager::kNoItem, 1};

// What each quest pays: up to three items with their amounts.
constexpr std::array<std::array<Item, 3>, QuestManager::kQuests> kRewards = {{
    {{{12, 1}, {41, 1}, kNone}},    // an Uncommon piece made
    {{{42, 1}, {30, 1}, kNone}},    // a Rare piece
    {{{22, 1}, {33, 1}, kNone}},    // an Epic piece
    {{{25, 1}, {43, 3}, {52, 1}}},  // a Legendary piece
    {{{13, 1}, {4, 3}, kNone}},     // three royal orders
    {{{38, 1}, {39, 1}, {40, 1}}},  // reputation 1000
    {{{41, 1}, {42, 357}, {100, 1}}}, {{{20, 1}, {21, 1}, {22, 1}}},
    {{{12, 3}, {13, 1}, {14, 1}}},    {{{23, 1}, {15, 1}, {33, 1}}},
    {{{5, 3}, {6, 2}, {7, 1}}},       {{{16, 1}, {25, 1}, {70, 1}}},  // reputation 7000
    {{{357, 3}, {2, 5}, kNone}},                                      // an enchantment to +2
    {{{357, 5}, {18, 10}, kNone}},    {{{357, 10}, {19, 5}, kNone}},
    {{{357, 30}, {29, 1}, kNone}},    {{{357, 50}, {77, 1}, {51, 1}}},
    {{{357, 100}, {4, 5}, {13, 1}}},  {{{5, 3}, {14, 1}, {22, 1}}},
    {{{6, 3}, {15, 1}, {23, 1}}},     {{{33, 3}, {51, 10}, {67, 10}}},
    {{{7, 3}, {16, 3}, {25, 1}}},     {{{26, 3}, {16, 5}, {34, 5}}},  // an enchantment to +12
    {{{50, 3}, {28, 3}, {12, 1}}},  // the chest of an expedition of difficulty 0
    {{{13, 1}, {21, 5}, {31, 3}}},    {{{69, 5}, {82, 1}, {98, 10}}},
    {{{14, 1}, {24, 1}, {43, 5}}},    {{{16, 1}, {25, 1}, {34, 5}}},  // difficulty 4
}};

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

QuestManager::Reward QuestManager::RewardOf(int questNum) {
  Reward reward;
  if (questNum < 0 || questNum >= kQuests) {
    reward.items = {kNone, kNone, kNone};
    return reward;
  }
  reward.items = kRewards[static_cast<std::size_t>(questNum)];
  // Counts places in use, not amounts: quest 3 pays one, three and one of its three items and
  // needs 3 slots, while quest 0 needs 2.
  reward.slotsNeeded =
      static_cast<int>(std::count_if(reward.items.begin(), reward.items.end(),
                                     [](const Item& item) { return item.id != kNoItem; }));
  return reward;
}

// ---- set-up -------------------------------------------------------------------------------

void QuestManager::Awake() { SetUp(); }

void QuestManager::SetUp() {
  // SyncQuestState and AchieveQuest run this as well as Awake, so whichever comes first does the
  // work and later calls return here.
  if (setUp_) return;
  setUp_ = true;
  if (!_QuestList) {
    if (MA_ItemListsManager* lists = MA_ItemListsManager::instance()) {
      _QuestList = lists->ListAt(MA_ItemListsManager::kQuestList);
    }
  }
  // The quest list is looked up before this, because its length sets the number of flags.
  ReadAchievements();
  if (quests.empty() && contentsParent) {
    quests = contentsParent->GetComponentsInChildren<Quest>(true);
  }
  // Filled before AssignQuest, whose LayOut walks this order.
  order_ = quests;
  AssignQuest();
}

GameManager* QuestManager::Manager() const {
  return gameManager ? gameManager : GameManager::Instance();
}

PlayerData* QuestManager::Record() const {
  const GameManager* game = Manager();
  DataController* saves =
      game && game->dataController ? game->dataController : DataController::Instance();
  return saves ? &saves->playerData : nullptr;
}

PreferenceStore* QuestManager::Preferences() const {
  const GameManager* game = Manager();
  return game ? game->services.preferences : nullptr;
}

// The stored set is outside input: a shorter one counts the quests it lacks as open, a longer
// one loses only flags of quests the game does not have, and a damaged text keeps every flag
// that can still be read.
void QuestManager::ReadAchievements() {
  const std::size_t count = _QuestList ? _QuestList->itemList.size() : kQuests;
  questList.assign(count, false);
  const PreferenceStore* prefs = Preferences();
  if (!prefs || !prefs->HasKey(kPreferenceKey)) return;
  const std::string text = prefs->GetString(kPreferenceKey, kNotAText);
  if (text == kNotAText) {
    spdlog::warn(
        "the stored quest achievements (\"{}\") are not a list of flags; only the quests "
        "already claimed count as achieved",
        kPreferenceKey);
    // Every flag stays open here; SyncQuestState then sets those of claimed quests from the
    // record.
    return;
  }
  std::vector<bool> stored = prefs->GetBoolArray(kPreferenceKey);
  // An undamaged text has one character per flag, so differing lengths show damage. The text is
  // then read character by character, which keeps the positions: "10?1" gives achieved, open,
  // open, achieved.
  if (stored.size() != text.size()) {
    spdlog::warn(
        "the stored quest achievements (\"{}\") are damaged: \"{}\"; only the quests marked "
        "'1' in it, and the quests already claimed, count as achieved",
        kPreferenceKey, text.substr(0, kShownDamage));
    stored.clear();
    for (const char flag : text) stored.push_back(flag == '1');
  }
  // A stored set of 3 flags for 5 quests fills the first 3, and the other two keep the false from
  // assign.
  for (std::size_t i = 0; i < count && i < stored.size(); ++i) questList[i] = stored[i];
}

void QuestManager::StoreAchievements() const {
  if (PreferenceStore* prefs = Preferences()) prefs->SetBoolArray(kPreferenceKey, questList);
}

// ---- the two flag sets --------------------------------------------------------------------

bool QuestManager::Achieved(int questNum) const {
  // A number out of range, such as the -1 of an unfilled row, counts as not achieved.
  return questNum >= 0 && static_cast<std::size_t>(questNum) < questList.size() &&
         questList[static_cast<std::size_t>(questNum)];
}

bool QuestManager::Claimed(int questNum) const {
  const PlayerData* record = Record();
  return record && questNum >= 0 && static_cast<std::size_t>(questNum) < record->quest.size() &&
         record->quest[static_cast<std::size_t>(questNum)];
}

// ---- the rows -----------------------------------------------------------------------------

void QuestManager::AssignQuest() {
  for (std::size_t i = 0; i < quests.size(); ++i) {
    Quest* row = quests[i];
    if (!row) continue;
    MA_Item* entry =
        _QuestList && i < _QuestList->itemList.size() ? &_QuestList->itemList[i] : nullptr;
    if (row->slot) {
      row->slot->Assign(entry, 1);
      // The row's position becomes the number that QuestNum reports, so the order of `quests` has
      // to match that of the quest list.
      row->slot->slotNum = static_cast<int>(i);
    }
    SetShown(row->achieveText, false);
    // A row the list has no quest for stays out of sight.
    SetShown(&row->gameObject(), entry != nullptr);
  }
  LayOut();
}

void QuestManager::SyncQuestState() {
  SetUp();
  // Claimed implies achieved, also when the preferences were lost.
  bool mended = false;
  for (std::size_t i = 0; i < questList.size(); ++i) {
    if (!questList[i] && Claimed(static_cast<int>(i))) {
      questList[i] = true;
      mended = true;
    }
  }
  if (mended) StoreAchievements();

  // Claimed rows go; achieved ones come first, in the order of their numbers.
  std::vector<Quest*> achieved;
  std::vector<Quest*> open;
  // Rows got their numbers by position in AssignQuest, so walking `quests` keeps both groups in
  // number order. With rows 0 to 4, quest 1 claimed and quest 3 achieved, `order_` ends as 3, 0,
  // 2, 4, 1.
  for (Quest* row : quests) {
    if (!row) continue;
    const int n = row->QuestNum();
    if (n < 0) continue;
    if (Claimed(n)) {
      row->ShowAchieved(false);
      SetShown(&row->gameObject(), false);
    } else if (Achieved(n)) {
      ShowAchieved(*row);
      achieved.push_back(row);
    } else {
      row->ShowAchieved(false);
      open.push_back(row);
    }
  }
  order_ = achieved;
  order_.insert(order_.end(), open.begin(), open.end());
  // Claimed and unfilled rows go to the end, so that `order_` still holds every row; LayOut passes
  // over them while they are hidden.
  for (Quest* row : quests) {
    if (row && std::find(order_.begin(), order_.end(), row) == order_.end()) order_.push_back(row);
  }
  if (!achieved.empty()) {
    StartBlink();
    SetShown(exclamationMark, true);
  }
  LayOut();
}

void QuestManager::AchieveQuest(int questNum) {
  SetUp();
  if (questNum < 0 || static_cast<std::size_t>(questNum) >= questList.size()) {
    spdlog::warn("quest {} was reported achieved, but the game has no such quest", questNum);
    return;
  }
  // Stopping a repeated report here keeps the sound, the blink and the move to the top to the
  // first one.
  if (Achieved(questNum)) return;
  questList[static_cast<std::size_t>(questNum)] = true;
  StoreAchievements();
  StartBlink();
  SetShown(exclamationMark, true);
  const GameManager* game = Manager();
  if (game && game->services.audio) game->services.audio->Play(kAchievedSound);
  Quest* row = RowOf(questNum);
  // A claimed quest keeps its row hidden, even if its achieved flag was set only now.
  if (!row || Claimed(questNum)) return;
  MoveToTop(*row);
  ShowAchieved(*row);
  LayOut();
}

void QuestManager::CompleteQuest(Quest& quest) {
  const int n = quest.QuestNum();
  // Only an achieved quest not yet claimed pays (its button is shut otherwise).
  if (!Achieved(n) || Claimed(n)) return;
  const Reward reward = RewardOf(n);
  GameManager* game = Manager();
  PlayerData* record = Record();
  if (!game || !record) return;
  // Tested before anything changes: with too few free slots the quest stays achieved and can be
  // claimed later.
  if (!game->CheckInventoryEmptyByAmount(reward.slotsNeeded)) {
    game->Notification(Noti::Deficient_Slot);
    return;
  }
  if (record->quest.size() < static_cast<std::size_t>(kQuests)) {
    record->quest.resize(kQuests, false);
  }
  // Set before AnyClaimable is asked, which would otherwise still count this quest, and before the
  // items are handed out, so a second call stops at the test above.
  record->quest[static_cast<std::size_t>(n)] = true;
  quest.ShowAchieved(false);
  SetShown(&quest.gameObject(), false);
  SetShown(rewardPanel, true);
  // Place 0 is left out because every entry of the reward table uses it; ShowReward brings back
  // the others as needed.
  for (std::size_t place = 1; place < rewardSlots.size(); ++place) {
    if (rewardSlots[place]) SetShown(&rewardSlots[place]->gameObject(), false);
  }
  // The mark stays while another quest waits to be claimed.
  const bool waiting = AnyClaimable();
  // A blink still running would switch the mark on again after it was hidden.
  if (!waiting) StopRoutine(blink_);
  SetShown(exclamationMark, waiting);
  LayOut();
  const auto& items = reward.items;
  GiveReward(items[0].id, items[0].amount, items[1].id, items[1].amount, items[2].id,
             items[2].amount);
  if (game->services.audio) game->services.audio->Play(kClaimedSound);
}

void QuestManager::GiveReward(int rewardItemNum_1, int rewardItemAmount_1, int rewardItemNum_2,
                              int rewardItemAmount_2, int rewardItemNum_3, int rewardItemAmount_3) {
  ShowReward(0, rewardItemNum_1, rewardItemAmount_1);
  ShowReward(1, rewardItemNum_2, rewardItemAmount_2);
  ShowReward(2, rewardItemNum_3, rewardItemAmount_3);
}

void QuestManager::ShowReward(std::size_t place, int id, int amount) {
  ItemSlotManager* slot = rewardSlots[place];
  // Refers to the member for this place. Clearing it first leaves null, not the previous reward,
  // when the place is empty or the item is not found.
  MA_Item*& given = place == 0 ? rewardItem_1 : place == 1 ? rewardItem_2 : rewardItem_3;
  given = nullptr;
  if (place > 0 && id == kNoItem) {
    if (slot) SetShown(&slot->gameObject(), false);
    return;
  }
  GameManager* game = Manager();
  const ItemDatabase* database = ItemDatabase::Instance();
  MA_Item* item = database ? database->GetByItemID(id) : nullptr;
  if (!item || !game) {
    spdlog::error("a quest reward names item {}, which the catalogue does not have", id);
    if (slot) SetShown(&slot->gameObject(), false);
    return;
  }
  given = item;
  // The item is handed over even when no slot is set to show it; the slot is only the display.
  game->AddItem(item, amount, 0, true, 0, kAnySlot);
  if (!slot) return;
  SetShown(&slot->gameObject(), true);
  slot->Assign(item, amount);
}

std::vector<int> QuestManager::ListedOrder() const {
  std::vector<int> listed;
  for (const Quest* row : order_) {
    // Hidden rows, such as those of claimed quests, and rows without a quest do not count as
    // listed.
    if (row && row->gameObject().activeSelf() && row->QuestNum() >= 0) {
      listed.push_back(row->QuestNum());
    }
  }
  return listed;
}

Quest* QuestManager::RowOf(int questNum) const {
  for (Quest* row : quests) {
    // Unfilled rows report -1, so the number asked for has to be 0 or more.
    if (row && row->QuestNum() == questNum) return row;
  }
  return nullptr;
}

void QuestManager::MoveToTop(Quest& row) {
  // Taken out before it is put in front, so that a row is not listed twice: 0, 1, 2, 3 with row 2
  // moved becomes 2, 0, 1, 3.
  const auto at = std::find(order_.begin(), order_.end(), &row);
  if (at != order_.end()) order_.erase(at);
  order_.insert(order_.begin(), &row);
}

void QuestManager::ShowAchieved(Quest& row) {
  row.ShowAchieved(true);
  SetShown(&row.gameObject(), true);
}

bool QuestManager::AnyClaimable() const {
  for (std::size_t i = 0; i < questList.size(); ++i) {
    if (questList[i] && !Claimed(static_cast<int>(i))) return true;
  }
  return false;
}

// The listed rows one under the other, top of the list first; the list is as tall as they are.
void QuestManager::LayOut() {
  std::vector<GameObject*> listed;
  for (Quest* row : order_) {
    if (row && row->gameObject().activeSelf()) listed.push_back(&row->gameObject());
  }
  const float height = rowHeight * static_cast<float>(listed.size());
  GameObject* parent = contentsParent;
  // The parent's height comes first, as the positions of its rows below are worked out from it.
  if (parent) parent->transform.size.y = height;
  float top = 0.0f;
  for (GameObject* object : listed) {
    // Rows are placed from their parent's pivot, by their own centre.
    const float origin =
        object->parent() ? object->parent()->transform.size.y * object->parent()->transform.pivot.y
                         : 0.0f;
    // Later rows get a larger y. With a rowHeight of 100, three rows 80 high directly under a
    // parent whose pivot is 0.5, the parent is 300 high, the origin is 150, and the centres lie at
    // -110, -10 and 90. The 20 left over in each step is the gap between rows.
    object->transform.localPosition.y = top + object->transform.size.y * 0.5f - origin;
    top += rowHeight;
  }
  if (scrollView) scrollView->Refresh();
}

void QuestManager::StartBlink() {
  // Two blinks at once would switch the mark against each other.
  StopRoutine(blink_);
  blink_ = StartRoutine(Blink());
}

// The mark on the HUD's quest button: on, off, on, off, and on it stays.
Routine QuestManager::Blink() {
  for (int i = 0; i < 2; ++i) {
    SetShown(exclamationMark, true);
    co_await Wait(kBlinkStep);
    SetShown(exclamationMark, false);
    co_await Wait(kBlinkStep);
  }
  // Asked afresh, because quests may have been claimed during the 2 seconds of blinking.
  SetShown(exclamationMark, AnyClaimable());
}

}  // namespace anvil
