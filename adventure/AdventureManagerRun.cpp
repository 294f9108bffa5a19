// The run half of the expeditions: the start with the chosen monster and party, the travel
// countdown against the device clock, its restore at start-up, the end-of-travel notice, runes
// that shorten the travel, cancelling, and the outcome (the chest, its money, a rune and the
// difficulty quests, or the consolation materials of a failure).
#include <spdlog/spdlog.h>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "adventure/AdventureManager.h"
#include "adventure/PartyEquipment.h"
#include "core/DataController.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "core/MoneyDisplay.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "items/catalogue/MA_ItemList.h"
#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/math/ClampedInt.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/services/LocalNotifications.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"

namespace anvil {

namespace {

// The texts of the run.
constexpr const char* kRuneNoticeKey = "Expedition_RuneNotice";
// PrepareNotificationContent translates the three notice texts when the notice is scheduled, not
// when it appears.
constexpr const char* kNoticeTitleKey = "Expedition_NoticeTitle";
constexpr const char* kNoticeSubtitleKey = "Expedition_NoticeSubtitle";
constexpr const char* kNoticeBodyKey = "Expedition_NoticeBody";
constexpr const char* kStateDoneKey = "Expedition_StateDone";
constexpr const char* kStateTravelingKey = "Expedition_StateTraveling";
constexpr const char* kResultKey = "Expedition_Result";
constexpr const char* kFailedKey = "Expedition_Failed";

// The last tenth of the travel is the fight.
constexpr float kFightFraction = 0.9f;
// The chest's opening and the rune's flight, in seconds.
constexpr float kGlowGrowSeconds = 1.0f;
// The glow's size at its peak, relative to its normal scale of 1, to which the end of the opening
// returns it.
constexpr float kGlowScale = 2.5f;
constexpr float kGlowFadeOutSeconds = 0.6f;
constexpr float kRuneAppearDelay = 0.7f;
constexpr float kRuneGrowSeconds = 0.5f;
constexpr float kRuneHoldSeconds = 0.5f;
constexpr float kRuneFlySeconds = 1.0f;
// A tenth of a second longer than the flight beside it, so the rune still has a little size when
// it reaches the target.
constexpr float kRuneShrinkSeconds = 1.1f;
constexpr float kBackLightTurnSeconds = 1.0f;

// Scene references may be unset, so the window code can switch every part without checking each
// one.
void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// ---- helpers ------------------------------------------------------------------------------

void AdventureManager::TakeRunLists() {
  MA_ItemListsManager* lists = MA_ItemListsManager::instance();
  if (!lists) return;
  // Only a missing list is fetched, so the restore does not depend on Awake having found it, and a
  // list already set is kept.
  if (!_MonsterList) _MonsterList = lists->ListAt(MA_ItemListsManager::kMonsterList);
  if (!_MaterialList) _MaterialList = lists->ListAt(MA_ItemListsManager::kMaterialList);
}

// Null stands both for a missing list and for an unknown ID; RestoreTravel ends the expedition in
// either case.
MA_Item* AdventureManager::MonsterByID(int ID) const {
  if (!_MonsterList) return nullptr;
  for (MA_Item& monster : _MonsterList->itemList) {
    if (monster.ID == ID) return &monster;
  }
  return nullptr;
}

int AdventureManager::StoredDifficulty() const {
  const GameManager* game = Manager();
  const PreferenceStore* prefs = game ? game->services.preferences : nullptr;
  return prefs ? prefs->GetInt(kDifficultyKey, 0) : 0;
}

// With no store or no stored value the answer is false, which means a certain success.
bool AdventureManager::StoredNotSure() const {
  const GameManager* game = Manager();
  const PreferenceStore* prefs = game ? game->services.preferences : nullptr;
  return prefs && prefs->GetBool(kNotSureKey, false);
}

// The flag and its preference change together, so that Awake and RestoreTravel find the same state
// after a restart.
void AdventureManager::SetTraveling(bool traveling) {
  isTraveling = traveling;
  if (GameManager* game = Manager(); game && game->services.preferences) {
    game->services.preferences->SetBool(kTravelingKey, traveling);
  }
}

void AdventureManager::ShowHandle(const char* picture) {
  if (sliderHandleImage) sliderHandleImage->sprite = picture;
}

void AdventureManager::PlaySound(const char* sound) const {
  if (const GameManager* game = Manager(); game && game->services.audio) {
    game->services.audio->Play(sound);
  }
}

std::string AdventureManager::Translate(const char* key) const {
  const GameManager* game = Manager();
  const Localization* texts = game ? game->services.localization : nullptr;
  return texts ? texts->Translate(key) : std::string(key);
}

// Goal times and the remaining time are both computed from this one source, which keeps them
// comparable; the system clock steps in only when there is no clock service.
DeviceClock::TimePoint AdventureManager::Now() const {
  const GameManager* game = Manager();
  return game && game->services.clock ? game->services.clock->Now()
                                      : std::chrono::system_clock::now();
}

// 125 seconds read 2 here and 05 in SecondText. Negative input counts as 0, so a goal that has
// already passed reads 0 and 00.
std::string AdventureManager::MinuteText(int seconds) {
  return std::to_string(std::max(0, seconds) / 60);
}

std::string AdventureManager::SecondText(int seconds) {
  const int rest = std::max(0, seconds) % 60;
  std::string text = std::to_string(rest);
  if (rest < 10) text.insert(text.begin(), '0');
  return text;
}

// ---- the start ----------------------------------------------------------------------------

void AdventureManager::StartAdventure() {
  GameManager* game = Manager();
  if (isTraveling || !selectedMonster || !game || !game->dataController) return;
  const int difficulty = StoredDifficulty();
  // The stored number indexes travelTime below, so a value outside the table must stop the start
  // before any window or record changes.
  if (difficulty < 0 || difficulty >= static_cast<int>(travelTime.size())) {
    spdlog::warn("an expedition cannot start: the stored difficulty {} is none of 0 to 4",
                 difficulty);
    return;
  }
  // The party sets out: the map and its selection window give way to the travel, and a result
  // closed without its OK button leaves the progress window on its travel face again.
  if (selectDifficutyWindow) selectDifficutyWindow->Hide();
  if (worldMapWindow) worldMapWindow->Hide();
  ShowTravelFace();
  if (progressWindow) progressWindow->Show();

  // The success class is judged on the strength the player sees: the party's own attack and
  // defence with the equipment handed to it, which the expedition uses up. A party that is
  // not sure to win, or even hopeless, never counts as certain.
  const std::int64_t attack = static_cast<std::int64_t>(mercenaryTotalDamage) + equippedWeapon;
  const std::int64_t defence = static_cast<std::int64_t>(mercenaryTotalArmor) + equippedArmor;
  const std::int64_t strength = selectedMonster->itemStats.damage;
  if (game->services.preferences) {
    // A draw is not enough: 50 + 20 against 70 gives 0 and is stored as not sure, while 50 + 21
    // gives 1 and is certain. ShowArrived and CompleteAdventureButton read the flag back, since
    // the party's sums are gone by then.
    game->services.preferences->SetBool(kNotSureKey, attack + defence - strength < 1);
  }

  SetTraveling(true);
  // With the default table, difficulty 2 travels for 20 minutes.
  TravelTimer(travelTime[static_cast<std::size_t>(difficulty)]);
  if (game->services.preferences) {
    // After a restart this ID is the only way back to the monster; RestoreTravel looks it up in
    // the catalogue.
    game->services.preferences->SetInt(kSelectedMonsterKey, selectedMonster->ID);
  }
  // Also sets travelingMonster, from which the outcome is worked out. It follows TravelTimer
  // because it compares the bar with the range set there.
  SetInfo(selectedMonster);
  // This call and the next set the equipment and party sums to 0, so both must stay below the
  // computation of the success class.
  UseUpEquipment();
  ReleaseParty();
  PlaySound("Adventure_Start");
  // The record's goal time and used-up equipment are kept at once, so that the record agrees
  // with the preferences that say an expedition runs, whatever happens before the next save.
  game->Save();
}

void AdventureManager::UseUpEquipment() {
  GameManager* game = Manager();
  if (partyEquipment) {
    ItemDatabase* database =
        game && game->itemDatabase ? game->itemDatabase : ItemDatabase::Instance();
    // One of each piece, matched by ID and grade, is taken from the player's record and from the
    // item database alike; dropping either call would let the two disagree.
    for (const PartyEquipment::Piece& piece : partyEquipment->HandedPieces()) {
      if (!piece.item) continue;
      if (game && game->dataController) {
        game->dataController->DeleteItem(piece.item->ID, 1, piece.grade, false);
      }
      if (database) database->DeleteItem(piece.item, 1, piece.grade);
    }
    // Only after the loop, which still needs the list of handed pieces.
    partyEquipment->ForgetHandedPieces();
  }
  equippedWeapon = 0;
  equippedArmor = 0;
}

// Empties the party without a refund: the hire prices are spent once the expedition starts. Each
// member's row is shown again, so the same mercenary can be hired for the next one.
void AdventureManager::ReleaseParty() {
  for (int k = 0; k < kPartySize; ++k) {
    ItemSlotManager* member = PartySlot(k);
    if (!member || !member->IsAssigned()) continue;
    // Read before the slot is emptied; the range check covers a slot that holds no valid row
    // index.
    const int row = member->mercenaryID;
    if (row >= 0 && static_cast<std::size_t>(row) < slots.size()) {
      Row(static_cast<std::size_t>(row)).SetActive(true);
    }
    member->Unassign();
    member->mercenaryPrice = 0;
    if (Text* level = mercenaryLevel[static_cast<std::size_t>(k)]) level->SetText("0");
  }
  mercenaryTotalDamage = 0;
  mercenaryTotalArmor = 0;
}

void AdventureManager::TravelTimer(int minute) {
  GameManager* game = Manager();
  const DeviceClock::TimePoint now = Now();
  goalTime =
      game && game->testMode ? now + std::chrono::seconds(1) : now + std::chrono::minutes(minute);
  // Keeps the full length even in test mode, where the goal is one second away, so the bar then
  // starts almost at its end.
  setTimer = minute * 60;
  // The range must be set before the routine starts, because Timer takes maxValue as the mark for
  // arrival.
  if (progress_Slider) progress_Slider->SetRange(0.0f, static_cast<float>(setTimer));
  compareTime = std::chrono::floor<std::chrono::seconds>(goalTime - now);
  lastTime =
      game && game->services.clock ? game->services.clock->FormatDateTime(goalTime) : std::string();
  if (game && game->dataController) {
    PlayerData& record = game->dataController->playerData;
    // The restore needs both values: the length for the range of the bar and the goal time for
    // what is left of the travel.
    record.OriginSetTime = setTimer;
    record.GoalTime = lastTime;
  }
  // A countdown still running would write to the same bar and texts beside the new one and
  // announce the arrival a second time.
  StopRoutine(countdown_);
  countdown_ = StartRoutine(Timer());
  ScheduleLocalNotification(goalTime);
}

// ---- the countdown ------------------------------------------------------------------------

Routine AdventureManager::Timer() {
  SetShown(timer_Canvas, true);
  // Any value of at least 1 lets the loop body run once; the real number of seconds is computed
  // inside.
  timer = 1;
  while (timer >= 1) {
    // Measured against the goal at each step instead of counted down, so time spent paused and a
    // goal moved by UseRune are both taken in at the next step.
    compareTime = std::chrono::floor<std::chrono::seconds>(goalTime - Now());
    // Limited to the range of int before the cast, because a goal far from the present would not
    // fit.
    timer = static_cast<int>(std::clamp<std::int64_t>(compareTime.count(), INT32_MIN, INT32_MAX));
    SetText(timer_Minute, MinuteText(timer));
    SetText(timer_Second, SecondText(timer));
    const float barMax =
        progress_Slider ? progress_Slider->maxValue() : static_cast<float>(setTimer);
    // With a travel of 600 seconds and 150 left, the bar stands at 450. More seconds left than the
    // whole travel, as after the device clock is set back, gives 0 instead of a negative value.
    const float value =
        std::clamp(static_cast<float>(static_cast<std::int64_t>(setTimer) - timer), 0.0f, barMax);
    if (progress_Slider) progress_Slider->SetValue(value);
    // For 600 seconds the fight starts at 540, when a minute is left, and ends just before 600,
    // where the arrival takes over.
    if (value >= kFightFraction * barMax && value < barMax) {
      ShowHandle(kHandleFighting);
      SetShown(skullImage, false);
    }
    // The bar is full only when timer is 0 or less, and that also ends the loop after the wait
    // below, so one countdown announces the arrival once.
    if (value >= barMax) {
      ShowArrived();
      // ShowArrived leaves this text alone; on the restore path SetInfo writes it.
      SetText(progress_state, Translate(kStateDoneKey));
    }
    co_await Wait(1.0f);
  }
}

void AdventureManager::ShowArrived() {
  if (GameManager* game = Manager(); game && game->services.notifications) {
    // Only the expedition's own notice: a visitor's may still be waiting.
    game->services.notifications->Cancel(kNotificationId);
  }
  // On the restore path no countdown has moved the bar, and SetInfo tells from a full bar that the
  // expedition has arrived.
  if (progress_Slider) progress_Slider->SetValue(progress_Slider->maxValue());
  ShowHandle(kHandleClear);
  SetShown(timer_Canvas, false);
  SetShown(completeButton, true);
  SetShown(completedText, true);
  SetShown(cancelButton, false);
  SetShown(rune_Button, false);
  SetShown(skullImage, false);
  // Shown here only for a certain success; the outcome of an uncertain expedition is not rolled
  // before CompleteAdventureButton.
  if (!StoredNotSure()) SetShown(x_Sign, true);
  PlaySound("Adventure_Complete");
}

// ---- the restore --------------------------------------------------------------------------

void AdventureManager::RestoreTravel() {
  TakeRunLists();
  GameManager* game = Manager();
  if (!game || !game->dataController) return;
  const PlayerData& record = game->dataController->playerData;
  PreferenceStore* prefs = game->services.preferences;
  isTraveling = prefs && prefs->GetBool(kTravelingKey, false);
  // A negative stored length would give the bar a maximum below its minimum.
  setTimer = std::max(0, record.OriginSetTime);
  // A record without a goal time yields an empty text, which goes through the same parsing below.
  lastTime = record.GoalTime.value_or(std::string());
  if (progress_Slider) progress_Slider->SetRange(0.0f, static_cast<float>(setTimer));
  if (!isTraveling) return;

  // prefs cannot be null here, because isTraveling is true only when the store was read.
  const int monsterID = prefs->GetInt(kSelectedMonsterKey, 0);
  travelingMonster = MonsterByID(monsterID);
  if (!travelingMonster) {
    // Nothing could be paid for a monster the catalogue does not know: the expedition ends,
    // and the record is left as it is.
    spdlog::warn(
        "the running expedition went against monster {}, which the catalogue does "
        "not know; it ends without an outcome",
        monsterID);
    SetTraveling(false);
    return;
  }
  const std::optional<DeviceClock::TimePoint> parsed =
      game->services.clock ? game->services.clock->ParseDateTime(lastTime) : std::nullopt;
  if (parsed) {
    goalTime = *parsed;
  } else {
    // The travel was paid for: a goal time that does not read counts as passed, so the
    // party comes home and its outcome can be collected.
    spdlog::warn("the running expedition's goal time \"{}\" does not read; it counts as arrived",
                 lastTime);
    goalTime = Now();
  }
  // Rounded down to whole seconds: 45.7 seconds left resume the countdown with 45, while half a
  // second left becomes 0 and counts as arrived.
  compareTime = std::chrono::floor<std::chrono::seconds>(goalTime - Now());
  if (compareTime.count() > 0) {
    StopRoutine(countdown_);
    countdown_ = StartRoutine(Timer());
  } else {
    ShowArrived();
  }
  // Comes after the branch because it reads the bar that ShowArrived fills; called earlier, it
  // could label an arrived expedition as still travelling.
  SetInfo(travelingMonster);
}

// ---- the progress window ------------------------------------------------------------------

void AdventureManager::SetInfo(MA_Item* monster) {
  // The outcome is worked out from this pointer, so the call does more than update the display.
  travelingMonster = monster;
  if (progress_MonsterSlot) {
    if (monster) {
      progress_MonsterSlot->Assign(monster, 1);
    } else {
      progress_MonsterSlot->Unassign();
    }
  }
  SetText(progress_MonsterName, monster ? Translate(monster->itemName.c_str()) : std::string());
  SetText(progress_Difficulty, monster ? std::to_string(monster->smithLevel) : std::string());
  // Arrival is read from the bar and not from the clock, so without a slider the text says
  // travelling.
  const bool arrived = progress_Slider && progress_Slider->value() >= progress_Slider->maxValue();
  SetText(progress_state, Translate(arrived ? kStateDoneKey : kStateTravelingKey));
}

// Resets the display and the countdown only. travelingMonster, goalTime and isTraveling keep their
// values, because CompleteAdventureButton calls this before it works out the outcome from them.
void AdventureManager::Initialize() {
  // Stopped first, so that no later step of the countdown can fill the bar again or bring back the
  // arrived look.
  StopRoutine(countdown_);
  countdown_ = {};
  SetShown(timer_Canvas, false);
  if (progress_Slider) progress_Slider->SetValue(0.0f);
  ShowHandle(kHandleNormal);
  SetShown(skullImage, true);
  SetShown(x_Sign, false);
  SetShown(adventureStartButton, false);
  SetShown(reward_ComfirmButton, false);
  SetShown(completeButton, false);
  SetShown(rune_Button, true);
  SetShown(cancelButton, true);
  if (progress_MonsterSlot) progress_MonsterSlot->Unassign();
  // Only the texts need resetting here; ReleaseParty has already set the sums behind them to 0 at
  // the start.
  SetText(totalMercenaryDamageText, "0");
  SetText(totalMercenaryArmorText, "0");
  for (Text* level : mercenaryLevel) SetText(level, "0");
  SetText(probability, std::string());
}

void AdventureManager::CancelAdventureButton() {
  Initialize();
  SetShown(timer_Canvas, false);
  SetTraveling(false);
  // An unopened chest is given up too: ChestButton does nothing once this is false.
  chestWaiting_ = false;
  if (GameManager* game = Manager(); game && game->services.notifications) {
    // Otherwise the notice would still announce the end of an expedition that no longer runs.
    game->services.notifications->Cancel(kNotificationId);
  }
  if (progressWindow) progressWindow->Hide();
}

// ---- the outcome --------------------------------------------------------------------------

void AdventureManager::CompleteAdventureButton() {
  GameManager* game = Manager();
  // Only an arrived expedition, and only once: its chest or its failure is shown already.
  if (!game || !isTraveling || chestWaiting_ || Now() < goalTime) return;
  // Checked before anything changes, so the player can make room and press the button again.
  if (!game->CheckInventoryEmpty()) {
    game->Notification(Noti::FullInventory);
    return;
  }
  game->ShowRewardAd();
  SetShown(title_Progress, false);
  SetShown(title_Clear, true);
  SetShown(window_Progress, false);
  SetShown(window_Clear, true);
  Initialize();

  // A certain expedition always succeeds; an uncertain one with the chance probabilityValue.
  const bool notSure = StoredNotSure();
  // With the default chance of 0.6, a roll of 0.59 succeeds and one of 0.6 fails. The roll is 0
  // when the success is certain or there is no random source.
  const float roll = notSure && game->services.random ? game->services.random->Value() : 0.0f;
  const bool success = !notSure || roll < probabilityValue;
  if (success) {
    GetReward(travelingMonster, true);
    // The rune is rolled separately from the success. At the default chance of 0.05 a roll of 0.04
    // brings one; without a random source the 1.0 brings none.
    rune_DropChanceValue = game->services.random ? game->services.random->Value() : 1.0f;
    runeChance = rune_DropChanceValue < rune_DropChance;
    // isTraveling stays set until ChestButton pays out, so an expedition whose chest was not
    // opened shows as arrived again after a restart.
    chestWaiting_ = true;
    PlaySound("Tribal Win 2");
    return;
  }
  GetReward(travelingMonster, false);
  // A failure has given its materials already, so the expedition ends and is saved at once,
  // without a chest.
  SetTraveling(false);
  game->Save();
  PlaySound("MUSIC_EFFECT_Solo_Xylophone_Negative_02_stereo");
}

void AdventureManager::GetReward(MA_Item* monster, bool isSuccess) {
  // Slots used for the previous result would otherwise still show its items.
  for (ItemSlotManager* slot : clear_ItemSlot) {
    if (slot) slot->gameObject().SetActive(false);
  }
  if (isSuccess) {
    SetText(title_ClearText, Translate(kResultKey));
    // Must be reset before the lines are rolled, because GetItem only ever raises it.
    iItemQuality = ItemQuality::Poor;
    ShowChestPicture();
    for (int line = 1; line <= Stats::kLineCount; ++line) {
      if (monster) {
        GetItem(monster->itemStats.MaterialName(line), monster->itemStats.MaterialAmount(line),
                line - 1);
      } else {
        // GetItem is not called without a monster, so the mark left by an earlier chest has to be
        // cleared here.
        isReward[static_cast<std::size_t>(line - 1)] = false;
      }
    }
    SetShown(reward_Items, false);
    SetShown(reward_Currencies, false);
    SetShown(reward_ComfirmButton, false);
    if (reward_Chest) reward_Chest->gameObject().SetActive(true);
    return;
  }

  SetText(title_ClearText, Translate(kFailedKey));
  SetShown(reward_Items, true);
  SetShown(reward_ComfirmButton, true);
  SetShown(reward_Currencies, false);
  if (reward_Chest) reward_Chest->gameObject().SetActive(false);
  SetShown(completedText, false);
  GameManager* game = Manager();
  Random* random = game ? game->services.random : nullptr;
  ItemDatabase* database =
      game && game->itemDatabase ? game->itemDatabase : ItemDatabase::Instance();
  // Without these the failure text and an empty list are still shown, and nothing is given.
  if (!game || !random || !database) return;
  const int count = random->Range(1, 4);
  // The second condition keeps k within the slots, whatever count was rolled.
  for (int k = 0; k < count && k < static_cast<int>(clear_ItemSlot.size()); ++k) {
    MA_Item* material = database->GetRandomItem(true, true);
    // A skipped turn is not repeated, so fewer materials than count may be given, and the slot of
    // that turn stays hidden.
    if (!material) continue;
    const int amount = random->Range(1, 6);
    // Only what finds a place is given, and only what is given is shown.
    if (!game->CheckStock(material) && !game->CheckInventoryEmpty()) continue;
    game->AddItem(material, amount, 0, true, 0, kAnySlot);
    if (ItemSlotManager* slot = clear_ItemSlot[static_cast<std::size_t>(k)]) {
      slot->gameObject().SetActive(true);
      slot->Assign(material, amount);
    }
  }
}

// Rolls one drop line of the chest into isReward and reward_Amount at slotNum. Nothing reaches the
// inventory here.
void AdventureManager::GetItem(const std::string& name, int amount, int slotNum) {
  if (slotNum < 0 || slotNum >= static_cast<int>(isReward.size())) return;
  const auto place = static_cast<std::size_t>(slotNum);
  GameManager* game = Manager();
  ItemDatabase* database =
      game && game->itemDatabase ? game->itemDatabase : ItemDatabase::Instance();
  Random* random = game ? game->services.random : nullptr;
  reward_MaterialName = name;
  reward_Item = database && !name.empty() ? database->GetMaterialByItemName(name) : nullptr;
  // Cleared before the returns below, so that a drop from the previous chest cannot be paid out
  // again.
  isReward[place] = false;
  if (!reward_Item || !random || amount < 1) return;
  // A dropRate of 0.3 drops the material on rolls below 0.3; with >= a rate of 0 gives nothing
  // even on a roll of 0.
  if (random->Value() >= reward_Item->dropRate) return;
  isReward[place] = true;
  // A line of one piece gives exactly one without a roll; a larger amount is only the upper end of
  // what may drop.
  reward_Amount[place] = amount < 2 ? 1 : random->Range(1, amount + 1);
  // The chest shows the best rarity rolled so far, so an equal or lower one leaves its picture
  // alone.
  if (reward_Item->Quality > iItemQuality) {
    iItemQuality = reward_Item->Quality;
    ShowChestPicture();
  }
}

void AdventureManager::ShowChestPicture() {
  const auto quality = static_cast<std::size_t>(iItemQuality);
  // The rarity indexes the pictures directly; one beyond the end of the array keeps the present
  // picture.
  if (!reward_Chest || quality >= reward_GradeChests.size()) return;
  if (reward_Chest->sprite != reward_GradeChests[quality]) {
    reward_Chest->sprite = reward_GradeChests[quality];
  }
}

void AdventureManager::ChestButton() {
  GameManager* game = Manager();
  if (!game || !chestWaiting_ || !game->dataController) return;
  ItemDatabase* database = game->itemDatabase ? game->itemDatabase : ItemDatabase::Instance();
  MA_Item* monster = travelingMonster;

  // Counts the inventory places needed: one for the rune and one for each dropped material not in
  // stock yet. Three drops, one of them in stock, together with a rune need 1 + 2 = 3.
  rewardNum = runeChance ? 1 : 0;
  for (int line = 1; line <= Stats::kLineCount; ++line) {
    if (!isReward[static_cast<std::size_t>(line - 1)] || !monster || !database) continue;
    const MA_Item* material =
        database->GetMaterialByItemName(monster->itemStats.MaterialName(line));
    if (material && !game->CheckStock(material)) ++rewardNum;
  }
  // On a refusal the chest is still waiting and its drops and rune stay as rolled, so the player
  // can make room and open it later.
  if (!game->CheckInventoryEmptyByAmount(rewardNum)) {
    game->Notification(Noti::FullInventory);
    return;
  }
  // Cleared before anything is granted, so a second press during the opening cannot pay twice.
  chestWaiting_ = false;
  PlayChestOpening();

  for (int line = 1; line <= Stats::kLineCount; ++line) {
    const auto place = static_cast<std::size_t>(line - 1);
    if (!isReward[place] || !monster) continue;
    SupplyRewardItem(monster, clear_ItemSlot[place], monster->itemStats.MaterialName(line),
                     reward_Amount[place]);
    isReward[place] = false;
  }
  PlayerData& record = game->dataController->playerData;
  if (runeChance) {
    PlayRuneFlight();
    // A negative stored count is treated as 0, so a record of -2 ends up with 1 rune.
    record.runes = ClampedAdd(std::max(0, record.runes), 1);
    game->SyncRuneAmount();
  }
  const int difficulty = StoredDifficulty();
  if (difficulty >= 0 && difficulty < static_cast<int>(travelTime.size())) {
    // Difficulty 0 achieves quest 23, difficulty 2 quest 25 and difficulty 4 quest 27.
    game->AchieveQuest(kFirstDifficultyQuest + difficulty);
  }
  const float worth = monster ? static_cast<float>(monster->sellValue) : 0.0f;
  // With the default percentages a monster worth 500 pays between 400 and 600.
  const float lowest = static_cast<float>(rewardPricePercent_Min) * 0.01f * worth;
  const float highest = static_cast<float>(rewardPricePercent_Max) * 0.01f * worth;
  // The fraction is cut off by the cast. Without a random source the lowest reward is paid.
  const int price = game->services.random
                        ? static_cast<int>(game->services.random->Range(lowest, highest))
                        : static_cast<int>(lowest);
  SetCurrencies(price);
  record.money = ClampedAdd(record.money, price);
  game->SyncCurrencies();

  // The travel ends only after all rewards are in the record, which is then saved in the same
  // call.
  SetTraveling(false);
  PlaySound("Open_Box");
  game->Save();
}

void AdventureManager::SupplyRewardItem(MA_Item* monster, ItemSlotManager* itemSlot,
                                        const std::string& name, int amount) {
  (void)monster;
  GameManager* game = Manager();
  ItemDatabase* database =
      game && game->itemDatabase ? game->itemDatabase : ItemDatabase::Instance();
  MA_Item* material = database ? database->GetMaterialByItemName(name) : nullptr;
  if (!game || !material) return;
  // The material is granted even when there is no slot to show it in.
  game->AddItem(material, amount, 0, true, 0, kAnySlot);
  if (itemSlot) {
    itemSlot->gameObject().SetActive(true);
    itemSlot->Assign(material, amount);
  }
}

void AdventureManager::SetCurrencies(int price) {
  // The amount is split for display only; ChestButton adds the undivided price to the record.
  const MoneyDisplay::Coins coins = MoneyDisplay::Split(price);
  gold = coins.gold;
  silver = coins.silver;
  bronze = coins.bronze;
  SetText(rewardPrice[0], std::to_string(gold));
  SetText(rewardPrice[1], std::to_string(silver));
  SetText(rewardPrice[2], std::to_string(bronze));
}

void AdventureManager::ConfirmButton() {
  ShowTravelFace();
  // Nothing is left to show once the expedition is over.
  if (progressWindow && !isTraveling) progressWindow->Hide();
}

void AdventureManager::ShowTravelFace() {
  SetShown(reward_Items, false);
  SetShown(reward_Currencies, false);
  SetShown(reward_ComfirmButton, false);
  // The rune's flight turns this on, so it has to go off before the window is used for another
  // travel.
  SetShown(rune_TextParent, false);
  SetShown(title_Progress, true);
  SetShown(window_Progress, true);
  SetShown(title_Clear, false);
  SetShown(window_Clear, false);
}

// ---- the chest's opening and the rune's flight ----------------------------------------------

void AdventureManager::PlayChestOpening() {
  SetShown(completedText, false);
  TweenManager& tweens = engine().Tweens();
  GameObject* glow = glowImage ? &glowImage->gameObject() : nullptr;
  // Exchanges the chest for its contents. It runs when the glow is at its largest and brightest,
  // or at once when there is no glow image.
  const auto reveal = [this] {
    if (reward_Chest) reward_Chest->gameObject().SetActive(false);
    SetShown(reward_Items, true);
    SetShown(reward_Currencies, true);
    SetShown(reward_ComfirmButton, true);
    PlaySound("Treasure");
  };
  if (!glow) {
    reveal();
    return;
  }
  glow->SetActive(true);
  glowImage->color.a = 0.0f;
  // Ends an opening still playing on this glow, whose callbacks would otherwise hide it in the
  // middle of the new one. It is found through the target set at the end of this method.
  tweens.KillTweensOf(glow);
  Image* image = glowImage;
  const auto alpha = [image] { return image->color.a; };
  const auto setAlpha = [image](float a) { image->color.a = a; };
  SequenceHandle sequence = tweens.NewSequence();
  // The glow grows and brightens together for 1 second, the contents appear at its peak, it fades
  // for 0.6 seconds, and at 1.6 seconds it is reset and hidden.
  sequence.Append(tweens.Scale(*glow, kGlowScale, kGlowGrowSeconds));
  sequence.Join(tweens.To(alpha, setAlpha, 1.0f, kGlowGrowSeconds));
  sequence.AppendCallback(reveal);
  sequence.Append(tweens.To(alpha, setAlpha, 0.0f, kGlowFadeOutSeconds));
  sequence.AppendCallback([glow] {
    glow->transform.localScale = Vector3::One();
    glow->SetActive(false);
  });
  sequence.SetTarget(glow);
  sequence.Play();
}

void AdventureManager::PlayRuneFlight() {
  // With no rune object to animate, the text appears at once.
  if (!rune_Parent) {
    SetShown(rune_TextParent, true);
    return;
  }
  TweenManager& tweens = engine().Tweens();
  GameObject* rune = rune_Parent;
  GameObject* light = rune_BackLight;
  tweens.KillTweensOf(rune);
  rune->transform.localScale = Vector3{};
  // Remembered because the flight carries the rune away, and the last move of the sequence brings
  // it back here.
  runeOriginPos = rune->transform.localPosition;
  rune->SetActive(true);
  const Vector3 origin = runeOriginPos;
  // Both positions are local, so the rune meets the text only if the two have the same parent or
  // parents placed alike. Without a text the rune shrinks where it stands.
  const Vector3 target = rune_TextParent ? rune_TextParent->transform.localPosition : runeOriginPos;
  const Vector3 turn = backLightRot;
  SequenceHandle sequence = tweens.NewSequence();
  sequence.AppendInterval(kRuneAppearDelay);
  if (light) {
    // Started from a callback because the turn repeats without end; as a step of the sequence it
    // would keep the following steps from being reached.
    sequence.AppendCallback([&tweens, light, turn] {
      tweens.Rotate(*light, turn, kBackLightTurnSeconds, RotateMode::Full)
          .SetEase(Ease::Linear)
          .SetLoops(-1, LoopType::Incremental)
          .SetTarget(light);
    });
  }
  sequence.Append(tweens.Scale(*rune, 1.0f, kRuneGrowSeconds));
  sequence.AppendInterval(kRuneHoldSeconds);
  sequence.Append(tweens.LocalMove(*rune, target, kRuneFlySeconds));
  sequence.Join(tweens.Scale(*rune, 0.0f, kRuneShrinkSeconds));
  sequence.AppendCallback([this] { SetShown(rune_TextParent, true); });
  // The rune has shrunk to nothing by now, so this move is not seen; it only restores the position
  // for the next flight.
  sequence.Append(tweens.LocalMove(*rune, origin, kRuneFlySeconds));
  sequence.AppendCallback([&tweens, rune, light] {
    if (light) {
      // The endless turn does not stop by itself and would go on after the rune is hidden.
      tweens.KillTweensOf(light);
      light->transform.localEulerAngles = Vector3{};
    }
    rune->SetActive(false);
  });
  sequence.SetTarget(rune);
  sequence.Play();
}

// ---- runes --------------------------------------------------------------------------------

void AdventureManager::SetRuneAmount() {
  GameManager* game = Manager();
  if (!game || !game->dataController) return;
  // Allows one UseRune, which clears the flag again, so confirming twice spends runes once.
  forRuneUse = true;
  SetText(rune_Notice, Translate(kRuneNoticeKey));
  compareTime = std::chrono::floor<std::chrono::seconds>(goalTime - Now());
  const float minutes = static_cast<float>(compareTime.count()) / 60.0f;
  // Rounded up, since runes are spent whole: 12.5 minutes left at 5 minutes a rune give 2.5, so 3
  // are needed. The inner max prevents a division by 0, and the outer one gives 0 for a goal
  // already passed.
  rune_NeedAmount = std::max(
      0, static_cast<int>(std::ceil(minutes / static_cast<float>(std::max(1, rune_MinuteByRune)))));
  const int owned = game->dataController->playerData.runes;
  // Shows what would be spent: with 3 needed, an owner of 2 sees 2. An owner of none sees the full
  // 3.
  SetText(rune_Value,
          std::to_string(owned > 0 && owned < rune_NeedAmount ? owned : rune_NeedAmount));
}

void AdventureManager::UseRune() {
  GameManager* game = Manager();
  if (!forRuneUse || !game || !game->dataController) return;
  forRuneUse = false;
  PlayerData& record = game->dataController->playerData;
  const int owned = record.runes;
  int spent = 0;
  bool used = true;
  // Owning 5 with 3 needed spends 3. Owning 2 with 3 needed spends both, which shortens the travel
  // without ending it.
  if (owned >= rune_NeedAmount) {
    spent = rune_NeedAmount;
    record.runes -= spent;
  } else if (owned > 0) {
    spent = owned;
    record.runes = 0;
  } else {
    used = false;
    // owned is 0 or less in this branch, so this only matters for a negative count, which is set
    // right to 0.
    record.runes = 0;
    game->Notification(Noti::Deficient_Runes);
  }
  if (used) {
    // Three runes at 5 minutes move the goal 15 minutes earlier. With 12.5 minutes left it then
    // lies in the past, and the next step of the countdown shows the arrival.
    goalTime -= std::chrono::minutes(static_cast<std::int64_t>(spent) * rune_MinuteByRune);
    // The shortened goal is the expedition's goal from now on, also after a restart: the
    // runes spent on it leave the record with it at the next save.
    if (game->services.clock) lastTime = game->services.clock->FormatDateTime(goalTime);
    record.GoalTime = lastTime;
    // Scheduled anew because the first notice was set for the old goal time; both carry the same
    // id.
    if (isTraveling) ScheduleLocalNotification(goalTime);
    PlaySound("Adventure_Rune");
  }
  // Also reached when no rune could be spent, since the count may have changed from negative to 0.
  game->SyncRuneAmount();
}

// The goal time and the runes are untouched; UseRune does nothing until SetRuneAmount has run
// again.
void AdventureManager::UseRune_Cancel() { forRuneUse = false; }

// ---- the end-of-travel notice ---------------------------------------------------------------

void AdventureManager::ScheduleLocalNotification(DeviceClock::TimePoint triggerDate) {
  GameManager* game = Manager();
  LocalNotifications* notifications = game ? game->services.notifications : nullptr;
  if (!notifications) return;
  LocalNotification notice = PrepareNotificationContent();
  notice.fireTime = triggerDate;
  // A notice that cannot be scheduled is only logged, because the travel itself runs on the stored
  // goal time.
  if (const Status scheduled = notifications->Schedule(notice); !scheduled) {
    spdlog::info("the expedition's notice is not scheduled: {}", scheduled.message());
  }
}

LocalNotification AdventureManager::PrepareNotificationContent() const {
  LocalNotification notice;
  // ShowArrived and CancelAdventureButton use the same id to withdraw the notice.
  notice.id = kNotificationId;
  notice.title = Translate(kNoticeTitleKey);
  notice.subtitle = Translate(kNoticeSubtitleKey);
  notice.body = Translate(kNoticeBodyKey);
  return notice;
}

}  // namespace anvil
