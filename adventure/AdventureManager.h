#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "items/catalogue/ItemQuality.h"
#include "platform/clock/DeviceClock.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "platform/services/LocalNotification.h"

namespace anvil {

class Button;
class DifficultySwitch;
class GameManager;
class GameObject;
class HireMercenaryManager;
class Image;
class ItemSlotManager;
class MercenaryInfo;
class PartyEquipment;
class Slider;
class Text;
class UIWindow;
struct MA_Item;
struct MA_ItemList;

// The expeditions: from the smith level `adventureLimitLevel` on, up to three hired mercenaries
// can be sent against a monster of the world map. This half is the set-up: the HUD's expedition
// button (greyed and not clickable below the limit), the world map with its seven areas, the
// five difficulties of an area (each names one monster), the hire list with its rolled prices
// and the rows each level unlocks (a mercenary is hireable once its level is below the smith's
// level + `howManyByLevelPlus`), the party of three with the equipment the mercenary panel gives
// it, and the verdict that decides whether the start button shows. Seated on the game manager,
// which calls its set-up in the restore; the level manager opens the button at the level-up
// that reaches the limit, announces the mercenaries a level brings, and asks it to show the rows
// after every level-up; the item database reads `howManyByLevelPlus` through the game manager;
// the hire rows and the mercenary panel call its handlers.
class AdventureManager : public Component {
 public:
  // The tint of the expedition button while expeditions are closed, and once they are open.
  static constexpr Color kClosedTint{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr Color kOpenTint{0.87f, 0.87f, 0.87f, 1.0f};

  static constexpr int kAreas = 7;
  static constexpr int kDifficulties = 5;
  static constexpr int kPartySize = 3;
  static constexpr int kDrops = 5;
  static constexpr int kNone = 999;  // no row pressed yet, no drops shown yet

  // The monster of each area (rows 1 to 7) and difficulty (columns 0 to 4), by its ID.
  static constexpr std::array<std::array<int, kDifficulties>, kAreas> kAreaMonsters{{
      {10, 3, 30, 21, 9},
      {5, 4, 16, 27, 11},
      {23, 1, 8, 6, 32},
      {26, 35, 24, 34, 28},
      {7, 31, 13, 12, 33},
      {17, 14, 29, 15, 18},
      {22, 25, 20, 19, 2},
  }};

  // The party's chance against the monster, as the selection window says it.
  enum class Verdict { Possible, NotSure, Impossible };
  // `attack` and `defence` of the party against a monster of `strength`: Possible when they
  // beat it by at least one, Not sure when 85 % of what the defence leaves of the strength is
  // below the attack, Impossible otherwise.
  static Verdict Judge(int attack, int defence, int strength);
  // The verdict's text key (also its English text).
  static const char* VerdictKey(Verdict verdict);
  // The monster ID of an area (1-7) and difficulty (0-4); 0 outside the table.
  static int AreaMonsterID(int area, int difficulty);

  // Scene settings.
  int adventureLimitLevel = 1;  // the smith level at which expeditions open
  int howManyByLevelPlus = 0;   // hireable when a mercenary's level < smith level + this
  float hirePriceRatio = 1.5f;  // a hire price is rolled between level³ and level³ × this

  // The catalogue's materials, monsters and mercenaries, taken when the manager is created.
  MA_ItemList* _MaterialList = nullptr;
  MA_ItemList* _MonsterList = nullptr;
  MA_ItemList* _MercenaryList = nullptr;

  // What the player has chosen and hired (kept only while the game runs).
  int m_AreaNum = 1;                   // the area last chosen on the map, 1-7
  MA_Item* selectedMonster = nullptr;  // the monster of the chosen area and difficulty
  int dropID = kNone;                  // the ID of the monster whose drops are shown
  int selectedSlot = kNone;            // the hire row last pressed
  int mercenaryTotalDamage = 0;        // the party's own attack and defence
  int mercenaryTotalArmor = 0;
  int equippedWeapon = 0;  // attack of the weapons and defence of the armours given to the party
  int equippedArmor = 0;
  int selectedInfoNum = 0;  // the party slot (0-2) the mercenary panel shows

  // Whether an expedition is on its way: the map button then opens its progress window.
  bool isTraveling = false;

  // Set in the scene: the game manager (the live one when unset), the expedition button on the
  // HUD and its picture, the world map, the selection window with the difficulty selector and
  // the five difficulty marks, the expedition's progress window, the monster's display and its
  // drop slots, the verdict and the start button, the hire rows (`slots`, one per entry of
  // `_MercenaryList` in list order, collected under `slotParent` when unset, and their row
  // components), the three party slots with their level texts, the party's totals, and the
  // mercenary panel with its window (the panel's instance when unset).
  GameManager* gameManager = nullptr;
  Button* adventureButton = nullptr;
  Image* adventureButtonImage = nullptr;
  UIWindow* worldMapWindow = nullptr;
  UIWindow* selectDifficutyWindow = nullptr;
  UIWindow* progressWindow = nullptr;
  DifficultySwitch* switchSelect = nullptr;
  std::array<GameObject*, kDifficulties> areaDifficulty{};
  ItemSlotManager* monsterSlot = nullptr;
  Text* monsterName = nullptr;
  Text* monsterLevel = nullptr;
  Text* monsterDamage = nullptr;
  std::array<ItemSlotManager*, kDrops> DropItemSlot{};
  Text* probability = nullptr;
  GameObject* adventureStartButton = nullptr;
  GameObject* slotParent = nullptr;
  std::vector<ItemSlotManager*> slots;
  std::vector<HireMercenaryManager*> hireMercenaryManager;
  ItemSlotManager* mercenarySlot_1 = nullptr;
  ItemSlotManager* mercenarySlot_2 = nullptr;
  ItemSlotManager* mercenarySlot_3 = nullptr;
  std::array<Text*, kPartySize> mercenaryLevel{};
  Text* totalMercenaryDamageText = nullptr;
  Text* totalMercenaryArmorText = nullptr;
  MercenaryInfo* mercenaryInfo = nullptr;
  UIWindow* mercenaryInfoWindow = nullptr;
  // The weapons and armours handed to the party, used up when an expedition starts.
  PartyEquipment* partyEquipment = nullptr;

  // Set-up, in the restore and when the level reaches the limit: the button greyed while the
  // smith is below the limit, every hire row filled with its mercenary and a newly rolled price
  // and hidden, then the rows the level unlocks shown.
  void InitSetting();
  // Shows every hidden hire row whose mercenary the smith's level makes hireable; never hides a
  // row. Called at the end of the set-up and after every level-up.
  void GetMercenaries();
  // The expedition button: clickable and in its open tint, or greyed and not clickable.
  void SetButtonOpen(bool open);
  bool ButtonOpen() const;

  // The world map and the selection window: the expedition button's click (the progress
  // window while an expedition is on its way, else the map), an area of the map (the easiest
  // monster of the area; the start button hides until the next verdict), the difficulty
  // selector's change (its own index counts, not the argument), the monster of an area and
  // difficulty (stored as the difficulty last chosen), and the drops button.
  void OpenMap();
  void SelectArea(int areaNum);
  void SelectSwitch(int difficulty);
  void SelectDifficulty(int area, int difficulty);
  void DropItemInfo();
  // The first entry of `list` with that ID, or none.
  static MA_Item* SelectByID(MA_ItemList* list, int ID);

  // Hiring: a hire row's press (remember the row, then hire), the party slots in order, the
  // sums and the verdict recomputed (after a hire and a dismissal), a party slot's press (its
  // mercenary on the panel), and the panel's dismiss button (the full price back, the row shown
  // again, the panel's equipment back into the inventory).
  void SelectMercenary(int ID);
  void HireButton();
  ItemSlotManager* PartySlot(int index) const;  // 0-2; none otherwise
  void RefreshPowerSum();
  void SelectMercenaryInfo(int mercenaryNum);
  void CancelHireButton();

  // The start button: sends the party against the chosen monster (the run's half). Nothing
  // happens while an expedition runs, without a monster, or for a stored difficulty outside 0
  // to 4.
  void StartAdventure();

  // What the expedition button says when pointed at, in the player's language: its name, or
  // the level at which expeditions open.
  std::string ButtonHint() const;

  // Whether a mercenary of that level is hireable by a smith of that level.
  bool Hireable(int levelOfMercenary, int smithLevel) const;

  // ---- the run: travel, its countdown, runes and the outcome ------------------------------
  // (AdventureManagerRun.cpp)

  // Preference keys of the running expedition.
  static constexpr const char* kTravelingKey = "isTraveling";
  static constexpr const char* kSelectedMonsterKey = "SelectedMonster";
  static constexpr const char* kNotSureKey = "isNotSure";
  static constexpr const char* kDifficultyKey = "AdventureDiff";
  // The id of the end-of-travel notice, so a new expedition's notice replaces the last one.
  static constexpr const char* kNotificationId = "expedition";
  // The travel bar's handle while travelling, in the fight (its last tenth) and arrived.
  static constexpr const char* kHandleNormal = "art/UI/State_Normal";
  static constexpr const char* kHandleFighting = "art/UI/State_Fighting";
  static constexpr const char* kHandleClear = "art/UI/State_Clear";
  // The quest a successful expedition of difficulty 0 achieves; each harder one the next.
  static constexpr int kFirstDifficultyQuest = 23;

  // Scene settings.
  std::array<int, 5> travelTime{5, 10, 20, 40, 60};  // travel minutes per difficulty
  float probabilityValue = 0.6f;                     // success chance of a "Not sure" expedition
  float rune_DropChance = 0.05f;                     // chance of a rune with a success
  int rune_MinuteByRune = 5;                         // minutes of travel one rune saves
  int rewardPricePercent_Min = 80;                   // money reward range, in percent of the
  int rewardPricePercent_Max = 120;                  // monster's worth

  // The running expedition (besides `isTraveling`).
  MA_Item* travelingMonster = nullptr;
  DeviceClock::TimePoint goalTime{};
  std::chrono::seconds compareTime{0};  // goalTime - now, refreshed every second
  int setTimer = 0;                     // travel length in seconds
  int timer = 0;                        // whole seconds left
  std::string lastTime;                 // the goal time as text

  // The chest: per drop of the monster whether it dropped and how many, the best rarity among
  // them, and whether a rune comes with it.
  std::array<bool, 5> isReward{};
  std::array<int, 5> reward_Amount{};
  ItemQuality iItemQuality = ItemQuality::Poor;
  MA_Item* reward_Item = nullptr;
  std::string reward_MaterialName;
  int rewardNum = 0;
  bool runeChance = false;
  float rune_DropChanceValue = 0.0f;
  // The rune dialog.
  int rune_NeedAmount = 0;
  bool forRuneUse = false;
  // The money reward split for display.
  int gold = 0;
  int silver = 0;
  int bronze = 0;
  Vector3 runeOriginPos;
  Vector3 backLightRot{0.0f, 0.0f, 180.0f};

  // Set in the scene: the progress window's two faces (the travel and the result), the
  // travel display, the result's chest, slots and coins, the rune's flight and the rune dialog.
  ItemSlotManager* progress_MonsterSlot = nullptr;
  Text* progress_MonsterName = nullptr;
  Text* progress_Difficulty = nullptr;
  Text* progress_state = nullptr;
  Slider* progress_Slider = nullptr;
  Image* sliderHandleImage = nullptr;
  GameObject* skullImage = nullptr;
  GameObject* x_Sign = nullptr;
  GameObject* completedText = nullptr;
  GameObject* completeButton = nullptr;
  GameObject* cancelButton = nullptr;
  GameObject* rune_Button = nullptr;
  GameObject* timer_Canvas = nullptr;
  Text* timer_Minute = nullptr;
  Text* timer_Second = nullptr;
  GameObject* title_Progress = nullptr;
  GameObject* title_Clear = nullptr;
  Text* title_ClearText = nullptr;
  GameObject* window_Progress = nullptr;
  GameObject* window_Clear = nullptr;
  GameObject* reward_Items = nullptr;
  GameObject* reward_Currencies = nullptr;
  GameObject* reward_ComfirmButton = nullptr;
  Image* reward_Chest = nullptr;
  Image* glowImage = nullptr;
  std::array<std::string, 6> reward_GradeChests;  // one chest picture per rarity
  std::array<ItemSlotManager*, 5> clear_ItemSlot{};
  std::array<Text*, 3> rewardPrice{};  // gold, silver, bronze
  GameObject* rune_Parent = nullptr;
  GameObject* rune_BackLight = nullptr;
  GameObject* rune_TextParent = nullptr;
  Text* rune_Notice = nullptr;
  Text* rune_Value = nullptr;
  GameObject* runeDialog = nullptr;

  // Sets the goal time `minute` minutes on (one second in test mode), stores it and the
  // travel length in the record, starts the countdown and schedules the notice.
  void TravelTimer(int minute);
  // The countdown, one step a second until the goal time has come.
  Routine Timer();
  // The progress window's monster display.
  void SetInfo(MA_Item* monster);
  // Resets the progress window for the next expedition and stops the countdown.
  void Initialize();
  // The restore's step: a running expedition counts on against its stored goal time, or shows
  // itself arrived when that has passed. A goal time that does not read counts as passed; a
  // monster the catalogue does not know ends the expedition (both are logged).
  void RestoreTravel();

  // The progress window's buttons: cancel the travel (nothing is refunded), complete an
  // arrived expedition (the success roll and its outcome), open the chest, close the result.
  void CancelAdventureButton();
  void CompleteAdventureButton();
  void ChestButton();
  void ConfirmButton();
  // The outcome: on success the chest's drops are rolled, on failure a few cheap materials
  // are given at once. One drop slot of the chest.
  void GetReward(MA_Item* monster, bool isSuccess = true);
  void GetItem(const std::string& name, int amount, int slotNum);
  // Grants `amount` of the material `name` and shows it in `itemSlot`.
  void SupplyRewardItem(MA_Item* monster, ItemSlotManager* itemSlot, const std::string& name,
                        int amount);
  // Shows a money reward in gold, silver and bronze.
  void SetCurrencies(int price);

  // The rune dialog: opening it (the runes the rest of the travel needs), confirming it and
  // cancelling it.
  void SetRuneAmount();
  void UseRune();
  void UseRune_Cancel();

  // The end-of-travel notice: scheduled for `triggerDate`, in the player's language.
  void ScheduleLocalNotification(DeviceClock::TimePoint triggerDate);
  LocalNotification PrepareNotificationContent() const;

  // Whether the chest of a successful expedition waits to be opened.
  bool ChestWaiting() const { return chestWaiting_; }
  // The countdown's text of a number of seconds: minutes, and seconds with a leading 0.
  static std::string MinuteText(int seconds);
  static std::string SecondText(int seconds);

 protected:
  void Awake() override;

 private:
  GameManager* Manager() const;
  MercenaryInfo* Panel() const;
  int SmithLevel() const;
  GameObject& Row(std::size_t index) const;
  void SetUpRows();
  void ShowVerdict();
  void Play(const char* sound) const;

  // The run's helpers (AdventureManagerRun.cpp).
  void TakeRunLists();
  MA_Item* MonsterByID(int ID) const;
  int StoredDifficulty() const;
  bool StoredNotSure() const;
  void SetTraveling(bool traveling);
  void ShowArrived();
  void ShowTravelFace();
  void ShowHandle(const char* picture);
  void UseUpEquipment();
  void ReleaseParty();
  void ShowChestPicture();
  void PlayChestOpening();
  void PlayRuneFlight();
  void PlaySound(const char* sound) const;
  std::string Translate(const char* key) const;
  DeviceClock::TimePoint Now() const;

  RoutineHandle countdown_;
  bool chestWaiting_ = false;
};

}  // namespace anvil
