#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/MoneyDisplay.h"
#include "platform/clock/DeviceClock.h"
#include "platform/math/Color.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"
#include "visitors/ConversationNPC.h"
#include "visitors/StoredRequest.h"

namespace anvil {

class GameManager;
class GameObject;
class Image;
class ItemSlotManager;
class PreferenceStore;
class Slider;
class Text;
class Toggle;
struct MA_Item;

// The special visitors: a goblin, a dwarf, a woman and a sorcerer come at their levels, tell
// their story line by line in the dialogue box and ask for items with a promised reward; the
// player accepts or refuses. An accepted request sends the visitor away until a return time on
// the device clock, counted down by the waiting bar on the HUD with the visitor's picture (its
// request list opens beside it); back, the visitor takes the goods and pays their order price
// plus a bonus and a reward item, or leaves when anything is missing. Once the smith is
// experienced enough the visitors also drop in at random. The request survives restarts in the
// preference store (StoredRequest). Seated on the game manager, which starts the visitors of a
// level (at a level-up and at the restore) and calls its restore step; the visitors' builder
// makes its widgets and wires its buttons.
class EventDialogManager : public Component {
 public:
  static constexpr int kNoItem = VisitorRules::kNoItem;
  static constexpr int kButtons = 5;  // continue, accept, refuse, deliver, decline

  // Scene settings.
  std::vector<int> questLevel_Goblin;
  std::vector<int> questLevel_Dwarf;
  std::vector<int> questLevel_Woman;
  std::vector<int> questLevel_Sorcerer;
  int minute = 5;          // base wait of an accepted request
  int rewardPercent = 10;  // the bonus of the deal; requests set it, the deal restores it
  int randomLimitLevel = 11;
  int randomItemAmount = 3;  // most pieces of one item in a random request
  int randomIntervalMinute = 15;
  float textSpeed = 0.03f;  // seconds per character of a line
  Color timer_MaxColor = Color::White();
  Color timer_MinColor = Color::White();
  // How the widgets move: the box's opening, the return visit after a start-up that finds the
  // return time passed, the clock's poll while waiting, the request list's spacing and slide,
  // and the name tags' delay from one to the next and their growth.
  float introSeconds = 0.5f;
  float returnDelay = 7.0f;
  float pollSeconds = 2.0f;
  float requestItemStep = 100.0f;
  float requestListSeconds = 0.8f;
  float nameTagDelayStep = 0.3f;
  float nameTagSeconds = 1.5f;

  // Set in the scene: the hub (the live game manager when unset), the veil behind the
  // dialogue, the dialogue box, the visitor's picture and one picture per visitor, the name
  // plate, the line, the buttons, the request panel and the reward panel.
  GameManager* gameManager = nullptr;
  GameObject* blackOverlay = nullptr;
  GameObject* dialogBox = nullptr;
  Image* characterImage = nullptr;
  std::array<std::string, kConversationNPCs> characterImages{};
  Text* characterName = nullptr;
  Text* dialogText = nullptr;
  std::array<GameObject*, kButtons> buttons{};
  GameObject* slotParent = nullptr;
  std::array<ItemSlotManager*, 3> itemSlot{};
  std::array<Text*, 3> itemAmountText{};
  GameObject* rewardParent = nullptr;
  ItemSlotManager* rewardItem = nullptr;
  MoneyDisplay::CoinTexts rewardCurrencies;
  // Set in the scene: the waiting display (the visitor's picture, which opens the request
  // list, and the bar) and the request list with its items, their name tags and the toggles
  // that show the names.
  GameObject* timer_Character = nullptr;
  Image* timer_CharacterImage = nullptr;
  std::array<std::string, kConversationNPCs> timer_CharacterImages{};
  Toggle* timer_ListToggle = nullptr;
  Slider* timer_Slider = nullptr;
  Image* timer_SliderImage = nullptr;
  GameObject* request_ItemInfo = nullptr;
  std::array<GameObject*, 3> request_Items{};
  std::array<Image*, 3> request_ItemsImage{};
  std::array<GameObject*, 3> request_ItemsNameTag{};
  std::array<Toggle*, 3> request_NameTagToggles{};
  std::array<Text*, 3> request_ItemName{};
  std::array<Text*, 3> request_ItemAmount{};

  // Run-time state.
  ConversationNPC conversationNPC = ConversationNPC::Goblin;
  int stringNum = 0;
  bool inConversation = false;
  bool randomRequesting = false;
  bool dialogIntro = true;
  MA_Item* m_RequestItems_1 = nullptr;
  MA_Item* m_RequestItems_2 = nullptr;
  MA_Item* m_RequestItems_3 = nullptr;
  std::array<int, 3> m_RequestItemAmount{};
  DeviceClock::TimePoint goalTime{};
  std::chrono::seconds compareTime{0};
  int defaultMinute = 5;
  int defaultRewardPercent = 10;
  // The deal: the request read back, the item last priced, the reward and its split.
  std::vector<int> requestItem_ID;
  std::vector<int> requestItem_Amount;
  MA_Item* m_Item = nullptr;
  int rewardPrice = 0;
  int gold = 0;
  int silver = 0;
  int bronze = 0;

  // Conversations: a visitor comes (a scripted visit at one of its levels, or a random one),
  // the continue button, the accept and refuse buttons.
  void StartConversation(ConversationNPC npc, int level, bool random = false);
  void NextConversation();
  void Request(int requestItem_1_ID = kNoItem, int requestItem_1_Amount = 0,
               int requestItem_2_ID = kNoItem, int requestItem_2_Amount = 0,
               int requestItem_3_ID = kNoItem, int requestItem_3_Amount = 0);
  void AcceptRequest();
  void RefusalRequest();

  // The request list beside the waiting display, and the names of its items.
  void ShowItemList(bool toggleOn);
  void ShowItemNameTag(bool toggleOn);

  // The restore of a waiting request (or of the random visits when none waits), in the game
  // manager's restore once the record is loaded.
  void RestoreRequest();

  // The return visit and the deliver answer.
  void RequestConfirmConversation();
  void DealRequest();

  // Random visits: the wait before one, and the visit.
  void StartRandomQuestTimer();
  void RandomRequest();

  // What the scene shows: the line being typed or shown in full, and the key of that line.
  std::string_view CurrentLineKey() const { return lineKey_; }
  bool Waiting() const;  // the waiting timer runs

 protected:
  void Awake() override;

 private:
  GameManager* Manager() const;
  PreferenceStore* Preferences() const;
  int SmithLevel() const;
  std::string Translate(std::string_view key) const;
  void Play(const char* sound) const;
  MA_Item* ItemOf(int id) const;
  std::vector<int> LevelsOf(ConversationNPC npc) const;

  void ShowConversation(std::span<const std::string_view> list);
  void SetName(std::string_view key);
  void ShowPicture(ConversationNPC npc);
  void ShowRequestItem(std::size_t index, MA_Item* item, int amount);
  void ShowButtons(bool next, bool answer, bool returnAnswer);
  void EndConversationBox();
  void LoadRequestList(const StoredRequest& request);

  // Part of the waiting: the timer, the bar, the notice of the return.
  Routine Timer();
  Routine ReturnLater();
  Routine RandomQuestTimer();
  void StartTimer();
  void SetTimer(Slider& slider);
  void PaintBar();
  void ScheduleLocalNotification(DeviceClock::TimePoint triggerDate);
  std::chrono::seconds TimeLeft() const;
  void GiveRewardItem(int id);

  int requestCount_ = 0;
  std::string lineKey_;
  TweenHandle typing_;
  TweenHandle barTween_;
  RoutineHandle timer_;
  RoutineHandle returnLater_;
};

}  // namespace anvil
