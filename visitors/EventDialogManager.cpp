/*
 * Runs a visitor's conversation from its opening line to the player's answer, and brings a waiting
 * request back after a restart. StartConversation picks the opening line, NextConversation steps
 * stringNum forward through the visitor's lines, and Request fills both the widgets and the
 * preference store when items are asked for. AcceptRequest then turns the amounts on show into a
 * return time, while RefusalRequest clears the stored flags. RestoreRequest takes the other way
 * in, from the stored values to the same widgets. The methods share requestCount_, which says how
 * many leading entries of the request arrays are valid.
 */
#include "visitors/EventDialogManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Utf8.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace anvil {

namespace {

constexpr const char* kUnknownName = "Unknown";
constexpr int kFirstLine = 2;   // a visitor's first visit opens with its line 2
constexpr int kSecondLine = 7;  // the second visit of the woman and the sorcerer with line 7
constexpr int kAcceptLine = 0;
constexpr int kRefusalLine = 1;
constexpr int kSkillOfRareRequests = 2;

// Scene references may be left unset, so a null object is passed over and callers need no check of
// their own.
void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The first `count` characters of a line, whole characters of any script.
std::string FirstCharacters(const std::vector<char32_t>& characters, int count) {
  std::string shown;
  // The clamp turns a negative count into no characters and a count past the end into the whole
  // line: 12 on a line of 10 shows 10.
  const auto end =
      static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(characters.size())));
  for (std::size_t i = 0; i < end; ++i) Utf8::Append(shown, characters[i]);
  return shown;
}

}  // namespace

// Keeps the scene's settings before a conversation changes them; AcceptRequest puts minute back
// from defaultMinute.
void EventDialogManager::Awake() {
  defaultRewardPercent = rewardPercent;
  defaultMinute = minute;
}

// The result can still be null when neither a scene reference nor a live instance exists, so
// callers test it before use.
GameManager* EventDialogManager::Manager() const {
  return gameManager ? gameManager : GameManager::Instance();
}

PreferenceStore* EventDialogManager::Preferences() const {
  const GameManager* game = Manager();
  return game ? game->services.preferences : nullptr;
}

// Without a loaded record the smith counts as level 1, which stays below the default
// randomLimitLevel of 11 and so starts no random visits.
int EventDialogManager::SmithLevel() const {
  const GameManager* game = Manager();
  const DataController* saves = game ? game->dataController : nullptr;
  return saves ? saves->playerData.level : 1;
}

// Without a localization service the key itself is returned, so the dialogue shows the key instead
// of an empty line.
std::string EventDialogManager::Translate(std::string_view key) const {
  const GameManager* game = Manager();
  if (game && game->services.localization) return game->services.localization->Translate(key);
  return std::string(key);
}

void EventDialogManager::Play(const char* sound) const {
  const GameManager* game = Manager();
  if (game && game->services.audio) game->services.audio->Play(sound);
}

MA_Item* EventDialogManager::ItemOf(int id) const {
  const ItemDatabase* database = ItemDatabase::Instance();
  return database ? database->GetByItemID(id) : nullptr;
}

// Returns a copy, which is empty for a value outside the enum; callers must check the size before
// they index it.
std::vector<int> EventDialogManager::LevelsOf(ConversationNPC npc) const {
  switch (npc) {
    case ConversationNPC::Goblin:
      return questLevel_Goblin;
    case ConversationNPC::Dwarf:
      return questLevel_Dwarf;
    case ConversationNPC::Woman:
      return questLevel_Woman;
    case ConversationNPC::Sorcerer:
      return questLevel_Sorcerer;
  }
  return {};
}

// ---- conversations ------------------------------------------------------------------------

void EventDialogManager::StartConversation(ConversationNPC npc, int level, bool random) {
  PreferenceStore* prefs = Preferences();
  // This flag stays set until AcceptRequest or RefusalRequest clears it, so a stored true marks a
  // visit that has not been answered.
  if (prefs) prefs->SetBool(StoredRequest::kEventDialog, true);
  inConversation = true;
  conversationNPC = npc;
  randomRequesting = random;
  SetShown(rewardParent, false);
  ShowButtons(true, false, false);
  SetShown(slotParent, false);
  ShowPicture(npc);
  const std::string_view name = VisitorRules::LinesOf(npc).nameKey;

  if (random) {
    Random* draws = Manager() ? Manager()->services.random : nullptr;
    stringNum = npc == ConversationNPC::Woman ? 3 : (draws ? draws->Range(0, 3) : 0);
    SetName(name);
    ShowConversation(VisitorRules::RandomLineKeys());
    // Called without arguments, Request draws the items itself. It also replaces the continue
    // button set above with accept and refuse, so it must come after ShowButtons.
    Request();
    ItemDatabase* database = ItemDatabase::Instance();
    const MA_Item* reward = database ? database->GetRandomItem(true, false) : nullptr;
    // kNoItem is written when no reward is found, so that the reward of an earlier visit does not
    // stay in the store.
    if (prefs) prefs->SetInt(StoredRequest::kRewardItemID, reward ? reward->ID : kNoItem);
    // Draws a bonus of 10 to 20 percent.
    rewardPercent = draws ? draws->Range(10, 21) : 10;
  } else {
    const std::vector<int> levels = LevelsOf(npc);
    if (!levels.empty() && level == levels[0]) {
      stringNum = kFirstLine;
      SetName(kUnknownName);
    } else if (levels.size() > 1 && level == levels[1]) {
      stringNum = kSecondLine;
      SetName(name);
    } else {
      // No visit of this visitor at that level: its first visit, as the design's lists mean.
      spdlog::warn("visitor {} has no visit at level {}; its first visit starts",
                   static_cast<int>(npc), level);
      stringNum = kFirstLine;
      SetName(kUnknownName);
    }
    ShowConversation(VisitorRules::LineKeys(npc));
  }
  // RestoreRequest reads this number back to choose the picture of a visitor whose return time has
  // passed.
  if (prefs) prefs->SetInt(StoredRequest::kNPCSelect, static_cast<int>(npc));
  Play("Item Store 1 LOOP END");
}

// Types out line stringNum of the given list, so callers set stringNum first. The box opens with
// its animation only while dialogIntro is set; later lines of the same conversation reuse the open
// box.
void EventDialogManager::ShowConversation(std::span<const std::string_view> list) {
  // The running reveal is finished before the text is cleared; otherwise it would go on writing
  // the old line over the new one.
  if (typing_.IsActive()) typing_.Complete();
  if (dialogText) dialogText->SetText({});
  TweenManager& tweens = engine().Tweens();
  if (dialogIntro) {
    SetShown(blackOverlay, true);
    SetShown(dialogBox, true);
    if (dialogBox) {
      // The box starts flat, with a height of zero, and unfolds to full size over introSeconds.
      dialogBox->transform.localScale = {1.0f, 0.0f, 1.0f};
      tweens.KillTweensOf(dialogBox);
      tweens.Scale(*dialogBox, Vector3::One(), introSeconds);
    }
    dialogIntro = false;
  }
  // An index outside the list leaves the box open with no text and an empty line key.
  if (stringNum < 0 || static_cast<std::size_t>(stringNum) >= list.size()) {
    spdlog::error("a visitor has no line {}", stringNum);
    lineKey_.clear();
    return;
  }
  lineKey_ = std::string(list[static_cast<std::size_t>(stringNum)]);
  if (!dialogText) return;
  // The reveal runs on after this method returns, so its callback shares ownership of the decoded
  // characters.
  auto characters = std::make_shared<std::vector<char32_t>>(Utf8::Decode(Translate(lineKey_)));
  Text* text = dialogText;
  const int length = static_cast<int>(characters->size());
  // The duration grows with the length, which keeps the typing speed equal for all lines: 40
  // characters at 0.03 seconds take 1.2 seconds. Linear easing keeps the pace even within a line.
  typing_ =
      tweens
          .TextReveal(
              [text, characters](int count) { text->SetText(FirstCharacters(*characters, count)); },
              0, length, textSpeed * static_cast<float>(length))
          .SetEase(Ease::Linear)
          .SetTarget(&text->gameObject());
}

void EventDialogManager::SetName(std::string_view key) {
  if (characterName && characterName->textKey() != key) characterName->SetTextKey(std::string(key));
}

// A visitor without an entry in characterImages leaves the picture as it was.
void EventDialogManager::ShowPicture(ConversationNPC npc) {
  const auto index = static_cast<std::size_t>(npc);
  if (characterImage && index < characterImages.size()) {
    characterImage->sprite = characterImages[index];
  }
}

// The buttons work in groups: continue alone, accept with refuse, and deliver with decline, so
// each pair shares one flag.
void EventDialogManager::ShowButtons(bool next, bool answer, bool returnAnswer) {
  SetShown(buttons[0], next);
  SetShown(buttons[1], answer);
  SetShown(buttons[2], answer);
  SetShown(buttons[3], returnAnswer);
  SetShown(buttons[4], returnAnswer);
}

// The continue button leads here. After an answer inConversation is false, so the next press
// closes the box instead of looking for another line.
void EventDialogManager::NextConversation() {
  if (!inConversation) {
    EndConversationBox();
    return;
  }
  const int left = stringNum;
  ++stringNum;
  if (left == kFirstLine) SetName(VisitorRules::LinesOf(conversationNPC).nameKey);
  // The lookup uses the line about to be shown, so the items and the accept and refuse buttons
  // appear together with the words that ask for them.
  if (const VisitorRules::ScriptedRequest* scripted =
          VisitorRules::RequestAtLine(conversationNPC, stringNum)) {
    const GameManager* game = Manager();
    // A scripted request that needs the skill falls back to random items while that skill is below
    // its limit. The reward item and the bonus below stay the scripted ones in both cases.
    const bool itemsAsked =
        !scripted->needsSkill || (game && game->SkillAtLimit(kSkillOfRareRequests));
    if (itemsAsked) {
      const auto& items = scripted->items;
      Request(items[0].id, items[0].amount, items[1].id, items[1].amount, items[2].id,
              items[2].amount);
    } else {
      Request();
    }
    if (PreferenceStore* prefs = Preferences()) {
      prefs->SetInt(StoredRequest::kRewardItemID, scripted->rewardItemID);
    }
    rewardPercent = scripted->rewardPercent;
  }
  ShowConversation(VisitorRules::LineKeys(conversationNPC));
}

// Finishes the typing before hiding the box, so no reveal keeps running on a hidden text.
void EventDialogManager::EndConversationBox() {
  if (typing_.IsActive()) typing_.Complete();
  SetShown(blackOverlay, false);
  SetShown(dialogBox, false);
  SetShown(rewardParent, false);
  SetShown(slotParent, false);
}

// ---- requests -----------------------------------------------------------------------------

void EventDialogManager::Request(int requestItem_1_ID, int requestItem_1_Amount,
                                 int requestItem_2_ID, int requestItem_2_Amount,
                                 int requestItem_3_ID, int requestItem_3_Amount) {
  // Fills the request panel, the request list and the stored request in one pass. An entry whose
  // identifier is kNoItem gets a random item and a random amount; when the first one is kNoItem,
  // the number of entries is drawn too.
  ShowButtons(false, true, false);
  SetShown(slotParent, true);
  // Slots after the first are hidden so that a request for one item does not show leftovers of an
  // earlier, longer one. The first slot is shown again by ShowRequestItem.
  for (std::size_t i = 1; i < itemSlot.size(); ++i) {
    if (itemSlot[i]) SetShown(&itemSlot[i]->gameObject(), false);
  }
  GameManager* game = Manager();
  Random* draws = game ? game->services.random : nullptr;
  const int count = requestItem_1_ID == kNoItem
                        ? (draws ? draws->Range(1, VisitorRules::kMostRequestItems + 1) : 1)
                        : VisitorRules::RequestCount(requestItem_2_Amount, requestItem_3_Amount);
  const std::array<int, 3> ids = {requestItem_1_ID, requestItem_2_ID, requestItem_3_ID};
  const std::array<int, 3> amounts = {requestItem_1_Amount, requestItem_2_Amount,
                                      requestItem_3_Amount};
  PreferenceStore* prefs = Preferences();
  ItemDatabase* database = ItemDatabase::Instance();
  requestCount_ = 0;
  m_RequestItemAmount = {};
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    MA_Item* item = nullptr;
    int amount = amounts[i];
    if (ids[i] == kNoItem) {
      item = database ? database->GetRandomItem(false, false) : nullptr;
      // With randomItemAmount at 3 this draws 1 to 3 pieces. The max keeps the range valid, and
      // the amount at 1, when the setting is zero or negative.
      amount = draws ? draws->Range(1, std::max(1, randomItemAmount) + 1) : 1;
    } else {
      item = ItemOf(ids[i]);
    }
    if (!item) {
      // Nothing the smith can make (or an identifier the catalogue lacks): the request asks
      // for the items found.
      spdlog::error("a visitor's request finds no item for entry {} (identifier {})", i + 1,
                    ids[i]);
      continue;
    }
    // Entries close up when one is skipped: if the second of three has no item, the third is
    // stored and shown at index 1 and requestCount_ ends at 2.
    const std::size_t at = static_cast<std::size_t>(requestCount_++);
    if (prefs) {
      prefs->SetInt(StoredRequest::kItemID[at], item->ID);
      prefs->SetInt(StoredRequest::kItemAmount[at], amount);
    }
    ShowRequestItem(at, item, amount);
  }
  // The count is written after the loop, because only then is it known how many entries found an
  // item.
  if (prefs) prefs->SetInt(StoredRequest::kAmount, requestCount_);
}

// Shows one entry in both places, the slot of the request panel and the row of the request list,
// and records it for the later steps. The item must not be null, as its icon and name are read
// here.
void EventDialogManager::ShowRequestItem(std::size_t index, MA_Item* item, int amount) {
  if (index >= itemSlot.size()) return;
  if (ItemSlotManager* slot = itemSlot[index]) {
    SetShown(&slot->gameObject(), true);
    slot->Unassign();
    // The slot receives a single piece as a picture of the item; the amount asked for appears only
    // in the texts.
    slot->Assign(item, 1);
  }
  if (itemAmountText[index]) itemAmountText[index]->SetText("x" + std::to_string(amount));
  if (request_ItemsImage[index]) request_ItemsImage[index]->sprite = item->itemIcon;
  if (request_ItemName[index]) request_ItemName[index]->SetTextKey(item->itemName);
  if (request_ItemAmount[index]) request_ItemAmount[index]->SetText("x" + std::to_string(amount));
  MA_Item*& held = index == 0 ? m_RequestItems_1 : index == 1 ? m_RequestItems_2 : m_RequestItems_3;
  held = item;
  m_RequestItemAmount[index] = amount;
}

void EventDialogManager::AcceptRequest() {
  // The span covers only the first requestCount_ amounts, so unused entries do not reach the
  // calculation of the wait.
  const int waitMinutes = VisitorRules::WaitMinutes(
      minute,
      std::span<const int>(m_RequestItemAmount.data(), static_cast<std::size_t>(requestCount_)));
  const GameManager* game = Manager();
  const DeviceClock* clock = game ? game->services.clock : nullptr;
  // Without a clock the default time point stands in for now. The difference to goalTime still
  // gives the right wait, but no return time is stored.
  const DeviceClock::TimePoint now = clock ? clock->Now() : DeviceClock::TimePoint{};
  goalTime = now + std::chrono::minutes(waitMinutes);
  // Any change to the wait holds for one request; the next starts again from the default.
  minute = defaultMinute;
  ScheduleLocalNotification(goalTime);
  compareTime = std::chrono::duration_cast<std::chrono::seconds>(goalTime - now);
  if (PreferenceStore* prefs = Preferences()) {
    if (clock) prefs->SetString(StoredRequest::kGoalTime, clock->FormatDateTime(goalTime));
    prefs->SetBool(StoredRequest::kRequest, true);
    prefs->SetBool(StoredRequest::kEventDialog, false);
    prefs->SetInt(StoredRequest::kTotalSeconds, static_cast<int>(compareTime.count()));
  }
  // goalTime and compareTime are set before the timer starts, here as in RestoreRequest.
  StartTimer();
  SetShown(slotParent, false);
  ShowButtons(true, false, false);
  // The closing words come from the visitor's own list, also after a random visit whose opening
  // came from the shared lines.
  stringNum = kAcceptLine;
  ShowConversation(VisitorRules::LineKeys(conversationNPC));
  // Makes the next visit open the box with its animation again. ShowConversation clears this flag,
  // so it is set only after the closing line has begun.
  dialogIntro = true;
  inConversation = false;
  Play("Tribal Win 2");
}

void EventDialogManager::RefusalRequest() {
  ShowButtons(true, false, false);
  SetShown(slotParent, false);
  if (PreferenceStore* prefs = Preferences()) {
    prefs->SetBool(StoredRequest::kEventDialog, false);
    prefs->SetBool(StoredRequest::kRequest, false);
  }
  stringNum = kRefusalLine;
  ShowConversation(VisitorRules::LineKeys(conversationNPC));
  dialogIntro = true;
  inConversation = false;
  // The list is closed before the waiting picture is hidden, which puts the rows back at the
  // picture's height.
  ShowItemList(false);
  SetShown(timer_Character, false);
  // A refusal leaves nobody to wait for, so the wait for the next random visit begins here once
  // the smith's level allows it.
  if (SmithLevel() >= randomLimitLevel) StartRandomQuestTimer();
  Play("PUZZLE_Success_Xylophone_2_Two_Note_Decline_Low_Dry_stereo");
}

// ---- the request list ---------------------------------------------------------------------

void EventDialogManager::ShowItemList(bool toggleOn) {
  TweenManager& tweens = engine().Tweens();
  // The rows start at the height of the waiting picture and slide down from it.
  const float top = timer_Character ? timer_Character->transform.localPosition.y : 0.0f;
  if (toggleOn) {
    SetShown(request_ItemInfo, true);
    for (std::size_t i = 0; i < static_cast<std::size_t>(requestCount_); ++i) {
      GameObject* item = request_Items[i];
      if (!item) continue;
      SetShown(item, true);
      tweens.KillTweensOf(item);
      // With a step of 100 the rows come to rest 100, 200 and 300 below the picture.
      tweens
          .LocalMoveY(*item, top - requestItemStep * static_cast<float>(i + 1), requestListSeconds)
          .SetEase(Ease::OutQuart);
    }
    // The toggle is set without notifying, so that showing its state does not trigger its handler
    // again.
    if (timer_ListToggle) timer_ListToggle->SetIsOnWithoutNotify(true);
    return;
  }
  // Closing goes through all rows, not just requestCount_, so rows left open by a longer request
  // are hidden as well.
  for (std::size_t i = 0; i < request_Items.size(); ++i) {
    GameObject* item = request_Items[i];
    if (!item || !item->activeSelf()) continue;
    if (GameObject* tag = request_ItemsNameTag[i]) {
      tweens.KillTweensOf(tag);
      tag->transform.localScale.x = 0.0f;
      tag->SetActive(false);
    }
    // A slide still running would move the row again after its position is reset, so it is stopped
    // first.
    tweens.KillTweensOf(item);
    item->transform.localPosition.y = top;
    item->SetActive(false);
    if (request_NameTagToggles[i]) request_NameTagToggles[i]->SetIsOnWithoutNotify(false);
  }
  SetShown(request_ItemInfo, false);
  if (timer_ListToggle) timer_ListToggle->SetIsOnWithoutNotify(false);
}

// Grows the name tags out one after the other, or hides them at once. Hiding touches only rows
// that are open.
void EventDialogManager::ShowItemNameTag(bool toggleOn) {
  TweenManager& tweens = engine().Tweens();
  if (toggleOn) {
    if (requestCount_ < 1) return;
    float delay = 0.0f;
    for (std::size_t i = 0; i < static_cast<std::size_t>(requestCount_); ++i) {
      GameObject* tag = request_ItemsNameTag[i];
      if (!tag) continue;
      tag->SetActive(true);
      if (const GameObject* item = request_Items[i]) {
        // A tag takes its row's height at this moment, so it lines up with the row even where the
        // row has been moved by the slide.
        tag->transform.localPosition.y = item->transform.localPosition.y;
      }
      tweens.KillTweensOf(tag);
      tag->transform.localScale.x = 0.0f;
      // The width springs from zero to full size, each tag starting nameTagDelayStep after the one
      // before: at 0, 0.3 and 0.6 seconds for three tags. A missing tag adds no delay.
      tweens.Scale(*tag, Vector3::One(), nameTagSeconds).SetEase(Ease::OutElastic).SetDelay(delay);
      if (request_NameTagToggles[i]) request_NameTagToggles[i]->SetIsOnWithoutNotify(true);
      delay += nameTagDelayStep;
    }
    return;
  }
  for (std::size_t i = 0; i < request_Items.size(); ++i) {
    const GameObject* item = request_Items[i];
    if (!item || !item->activeSelf()) continue;
    if (request_NameTagToggles[i]) request_NameTagToggles[i]->SetIsOnWithoutNotify(false);
    if (GameObject* tag = request_ItemsNameTag[i]) {
      tweens.KillTweensOf(tag);
      tag->transform.localScale.x = 0.0f;
      tag->SetActive(false);
    }
  }
}

// ---- the restore --------------------------------------------------------------------------

void EventDialogManager::RestoreRequest() {
  defaultRewardPercent = rewardPercent;
  defaultMinute = minute;
  PreferenceStore* prefs = Preferences();
  // Without an accepted request in the store there is nothing to rebuild, and only the random
  // visits may begin.
  if (!prefs || !prefs->GetBool(StoredRequest::kRequest, false)) {
    if (SmithLevel() >= randomLimitLevel) StartRandomQuestTimer();
    return;
  }
  const StoredRequest request = StoredRequest::Read(*prefs);
  // The list is loaded before the time is looked at, since the items are needed whether the
  // visitor is still away or already due.
  LoadRequestList(request);
  const GameManager* game = Manager();
  const DeviceClock* clock = game ? game->services.clock : nullptr;
  const std::string stored = prefs->GetString(StoredRequest::kGoalTime);
  const std::optional<DeviceClock::TimePoint> goal =
      clock ? clock->ParseDateTime(stored) : std::nullopt;
  if (!goal) {
    // The request is kept whole: the visitor comes back for it now rather than never.
    spdlog::error(
        "the visitor's return time \"{}\" (preference {}) cannot be read; the visitor "
        "comes back at once",
        stored, StoredRequest::kGoalTime);
    goalTime = clock ? clock->Now() : DeviceClock::TimePoint{};
  } else {
    goalTime = *goal;
  }
  // Time left means the wait simply resumes; zero or less means the visitor came due while the
  // game was closed and returns through ReturnLater.
  compareTime = TimeLeft();
  if (compareTime.count() > 0) {
    StartTimer();
    return;
  }
  SetShown(timer_Character, true);
  const int npc = prefs->GetInt(StoredRequest::kNPCSelect, 0);
  // The number comes from the store, so it is checked against the picture array before it is used
  // as an index.
  if (timer_CharacterImage && npc >= 0 && npc < kConversationNPCs) {
    timer_CharacterImage->sprite = timer_CharacterImages[static_cast<std::size_t>(npc)];
  }
  // Stops an earlier return that is still pending, so a repeated restore does not bring the
  // visitor back twice.
  StopRoutine(returnLater_);
  returnLater_ = StartRoutine(ReturnLater());
}

// Rebuilds the widgets and the run-time fields from the stored request without writing to the
// store. Everything is reset first, so entries of an earlier request cannot remain.
void EventDialogManager::LoadRequestList(const StoredRequest& request) {
  for (ItemSlotManager* slot : itemSlot) {
    if (slot) SetShown(&slot->gameObject(), false);
  }
  requestCount_ = 0;
  m_RequestItems_1 = m_RequestItems_2 = m_RequestItems_3 = nullptr;
  m_RequestItemAmount = {};
  // The stored count is not taken on trust: a negative one gives an empty list and one that is too
  // large stops at kMostRequestItems.
  const int count = std::clamp(request.count, 0, VisitorRules::kMostRequestItems);
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    MA_Item* item = ItemOf(request.ids[i]);
    if (!item) {
      spdlog::error(
          "the waiting visitor's request names item {} ({}), which the catalogue does "
          "not have; the list leaves it out",
          request.ids[i], StoredRequest::kItemID[i]);
      continue;
    }
    // The index advances only for items that were found, so the list has no gaps and requestCount_
    // matches the rows shown.
    ShowRequestItem(static_cast<std::size_t>(requestCount_++), item, request.amounts[i]);
  }
}

}  // namespace anvil
