// The second half of the visitors: the wait against the device clock, the return visit, the
// deal and the random visits.

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/DataController.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/services/LocalNotifications.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "shop/OrderManager.h"
#include "visitors/EventDialogManager.h"

namespace anvil {

namespace {

constexpr const char* kNotificationId = "visitor";
constexpr const char* kNoticeTitle = "Notice";
constexpr const char* kNoticeSubtitle = "손님 방문";
constexpr const char* kNoticeBody = "특별한 손님이 대장간을 방문하였습니다.";
constexpr int kDefaultMarkUp = 30;  // the orders' mark-up when the scene has no orders

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// The timer's handle doubles as the waiting state: StartTimer fills it, and Timer empties it once
// the wait is over, before the visitor speaks.
bool EventDialogManager::Waiting() const { return timer_.valid(); }

// The cast drops fractions toward zero, so 0.9 s left already reads as 0 and ends the wait. Past
// the goal the result can go negative; without a clock it is 0, which Timer also takes as time up.
std::chrono::seconds EventDialogManager::TimeLeft() const {
  const GameManager* game = Manager();
  const DeviceClock* clock = game ? game->services.clock : nullptr;
  if (!clock) return std::chrono::seconds(0);
  return std::chrono::duration_cast<std::chrono::seconds>(goalTime - clock->Now());
}

// ---- the notice of the return -------------------------------------------------------------

void EventDialogManager::ScheduleLocalNotification(DeviceClock::TimePoint triggerDate) {
  const GameManager* game = Manager();
  LocalNotifications* notices = game ? game->services.notifications : nullptr;
  if (!notices) return;
  LocalNotification notice;
  notice.id = kNotificationId;
  notice.title = Translate(kNoticeTitle);
  notice.subtitle = Translate(kNoticeSubtitle);
  notice.body = Translate(kNoticeBody);
  notice.fireTime = triggerDate;
  const Status scheduled = notices->Schedule(notice);
  if (!scheduled.ok()) spdlog::info("no notice of the visitor's return: {}", scheduled.message());
}

// ---- the waiting timer --------------------------------------------------------------------

void EventDialogManager::StartTimer() {
  // Both routines end in RequestConfirmConversation, so a leftover one would bring the visitor
  // back a second time or too early.
  StopRoutine(timer_);
  StopRoutine(returnLater_);
  timer_ = StartRoutine(Timer());
}

// compareTime must be set before this starts: SetTimer and the first loop test use it before
// TimeLeft refreshes it.
Routine EventDialogManager::Timer() {
  SetShown(timer_Character, true);
  if (const PreferenceStore* prefs = Preferences()) {
    const int npc = prefs->GetInt(StoredRequest::kNPCSelect, 0);
    if (timer_CharacterImage && npc >= 0 && npc < kConversationNPCs) {
      timer_CharacterImage->sprite = timer_CharacterImages[static_cast<std::size_t>(npc)];
    }
  }
  if (timer_Slider) SetTimer(*timer_Slider);
  if (timer_SliderImage) timer_SliderImage->color = timer_MaxColor;
  co_await Wait(0.2f);
  // The time left is read anew from the clock on each pass, not summed from the waits, so slow
  // frames do not stretch the wait. The end is noticed up to about one pollSeconds late.
  while (compareTime.count() > 0) {
    PaintBar();
    compareTime = TimeLeft();
    co_await Wait(pollSeconds);
  }
  timer_ = {};
  SetShown(timer_Character, false);
  if (timer_Slider && timer_Slider->value() > 0.0f) {
    // The tween runs apart from the polling and may still have a remainder to play; killed first,
    // it cannot write over the minimum.
    barTween_.Kill();
    timer_Slider->SetValue(timer_Slider->minValue());
  }
  if (const GameManager* game = Manager(); game && game->services.notifications) {
    // The visitor now appears in the game, so a pending notice would come too late. This drops all
    // pending notices, not just the visitor's.
    game->services.notifications->CancelAllPending();
  }
  RequestConfirmConversation();
}

Routine EventDialogManager::ReturnLater() {
  co_await Wait(returnDelay);
  returnLater_ = {};
  RequestConfirmConversation();
}

// Sizes the bar and starts its run down. With a minimum of 0, 600 s stored and 150 s left, the bar
// starts at a quarter and falls one unit per second to 0. With 900 s left the range grows to 900
// and the bar starts full.
void EventDialogManager::SetTimer(Slider& slider) {
  const PreferenceStore* prefs = Preferences();
  const int total = prefs ? prefs->GetInt(StoredRequest::kTotalSeconds, 0) : 0;
  // A stored total below the time left (a changed clock, a hand-edited store) still fills
  // the bar no further than full.
  const float maximum = static_cast<float>(std::max<std::int64_t>({total, compareTime.count(), 1}));
  if (slider.maxValue() != maximum) slider.SetRange(slider.minValue(), maximum);
  const float left = static_cast<float>(std::max<std::int64_t>(compareTime.count(), 0));
  barTween_.Kill();
  slider.SetValue(left);
  Slider* bar = &slider;
  barTween_ = engine()
                  .Tweens()
                  .To([bar] { return bar->value(); }, [bar](float value) { bar->SetValue(value); },
                      0.0f, left)
                  .SetEase(Ease::Linear)
                  .SetTarget(&slider.gameObject());
}

// Colours the bar by its current value, which the tween moves, so colour and length agree: 150 of
// 600 gives 0.25, a quarter of the way from timer_MinColor to timer_MaxColor.
void EventDialogManager::PaintBar() {
  if (!timer_Slider || !timer_SliderImage) return;
  const float maximum = timer_Slider->maxValue();
  const float share = maximum > 0.0f ? timer_Slider->value() / maximum : 0.0f;
  timer_SliderImage->color = Color::Lerp(timer_MinColor, timer_MaxColor, share);
}

// ---- the return visit and the deal --------------------------------------------------------

void EventDialogManager::RequestConfirmConversation() {
  const PreferenceStore* prefs = Preferences();
  // A missing key reads as -1 and is refused below; a default of 0, as Timer uses for its picture,
  // would pass for a valid visitor.
  const int npc = prefs ? prefs->GetInt(StoredRequest::kNPCSelect, -1) : -1;
  if (npc < 0 || npc >= kConversationNPCs) {
    spdlog::error("the returning visitor is {} (preference {}), no visitor of the smithy", npc,
                  StoredRequest::kNPCSelect);
    Play("Item Store 1 LOOP END");
    return;
  }
  ShowButtons(false, false, true);
  conversationNPC = static_cast<ConversationNPC>(npc);
  const VisitorRules::Lines& lines = VisitorRules::LinesOf(conversationNPC);
  stringNum = lines.returnLine;
  SetName(lines.nameKey);
  ShowPicture(conversationNPC);
  // What the visitor came for stands beside the question.
  SetShown(rewardParent, false);
  SetShown(slotParent, requestCount_ > 0);
  ShowConversation(VisitorRules::LineKeys(conversationNPC));
  Play("Item Store 1 LOOP END");
}

// Serves the stored request whole or not at all: the entries are checked, then priced and compared
// with the stock, and only when nothing is short are goods taken and money paid. Each failing path
// returns before the first RemoveItem.
void EventDialogManager::DealRequest() {
  PreferenceStore* prefs = Preferences();
  GameManager* game = Manager();
  if (!prefs || !game || !game->dataController) return;
  const StoredRequest request = StoredRequest::Read(*prefs);
  requestItem_ID.assign(request.ids.begin(), request.ids.end());
  requestItem_Amount.assign(request.amounts.begin(), request.amounts.end());
  if (const std::optional<std::string> problem =
          request.Problem([this](int id) -> const MA_Item* { return ItemOf(id); })) {
    // Nothing can be handed over for a request that cannot be read: nothing is taken, nothing
    // paid, and the visitor leaves as when goods are missing.
    spdlog::error("the visitor's stored request cannot be served: {}; nothing is taken", *problem);
    RefusalRequest();
    ShowItemList(false);
    return;
  }
  const int markUp = game->orderManager ? game->orderManager->rewardPercent : kDefaultMarkUp;
  std::int64_t price = 0;
  bool held = true;
  const auto entries = static_cast<std::size_t>(request.count);
  for (std::size_t i = 0; i < entries; ++i) {
    m_Item = ItemOf(request.ids[i]);
    // The mark-up is floored per piece before multiplying: a sell value of 15 at 30 percent gives
    // 19, so five pieces come to 95, not 97.
    price += static_cast<std::int64_t>(VisitorRules::OrderPrice(m_Item->sellValue, markUp)) *
             request.amounts[i];
    if (game->CheckStockAmount(m_Item) < request.amounts[i]) held = false;
  }
  if (!held) {
    RefusalRequest();
    ShowItemList(false);
    return;
  }
  for (std::size_t i = 0; i < entries; ++i) {
    game->RemoveItem(ItemOf(request.ids[i]), request.amounts[i], true, kAnyGrade);
  }
  ShowButtons(true, false, false);
  SetShown(slotParent, false);
  SetShown(rewardParent, true);
  // Capping the price at half the int range leaves room for a bonus of up to 100 percent. A price
  // of 95 with 10 percent pays 95 + 9 = 104.
  rewardPrice = VisitorRules::WithBonus(
      static_cast<int>(std::min<std::int64_t>(price, std::numeric_limits<int>::max() / 2)),
      rewardPercent);
  // The bonus counts for one deal; without the reset it would carry over to the next.
  rewardPercent = defaultRewardPercent;
  const MoneyDisplay::Coins coins = MoneyDisplay::Split(rewardPrice);
  gold = coins.gold;
  silver = coins.silver;
  bronze = coins.bronze;
  rewardCurrencies.Show(coins);
  GiveRewardItem(prefs->GetInt(StoredRequest::kRewardItemID, kNoItem));
  PlayerData& record = game->dataController->playerData;
  // Added in 64 bits and capped, so a full purse stays at the int maximum and does not overflow.
  record.money = static_cast<int>(std::min<std::int64_t>(
      static_cast<std::int64_t>(record.money) + rewardPrice, std::numeric_limits<int>::max()));
  game->SyncCurrencies();
  stringNum = VisitorRules::LinesOf(conversationNPC).thanksLine;
  ShowConversation(VisitorRules::LineKeys(conversationNPC));
  dialogIntro = true;
  inConversation = false;
  if (SmithLevel() >= randomLimitLevel) StartRandomQuestTimer();
  Play("Coin_Cling");
  // RandomQuestTimer reads this flag after its wait; left set, it would hold back the next random
  // visit.
  prefs->SetBool(StoredRequest::kRequest, false);
  ShowItemList(false);
}

// kNoItem is an ordinary deal without a reward item and hides the slot quietly; an unknown id is
// logged and then treated the same. The manager and its data must exist, which DealRequest has
// checked.
void EventDialogManager::GiveRewardItem(int id) {
  MA_Item* item = id == kNoItem ? nullptr : ItemOf(id);
  if (id != kNoItem && !item) {
    spdlog::error("the visitor's reward names item {} ({}), which the catalogue does not have", id,
                  StoredRequest::kRewardItemID);
  }
  if (!item) {
    SetShown(rewardItem ? &rewardItem->gameObject() : nullptr, false);
    return;
  }
  if (rewardItem) {
    SetShown(&rewardItem->gameObject(), true);
    rewardItem->Unassign();
    rewardItem->Assign(item, 1);
  }
  GameManager* game = Manager();
  if (item->ID == kRuneID) {
    // Runes are counted in the record; the grids only mirror the count.
    ++game->dataController->playerData.runes;
    game->SyncRuneAmount();
    return;
  }
  game->AddItem(item, 1, 0, true, 0, kAnySlot);
}

// ---- random visits ------------------------------------------------------------------------

void EventDialogManager::StartRandomQuestTimer() { StartRoutine(RandomQuestTimer()); }

Routine EventDialogManager::RandomQuestTimer() {
  co_await Wait(static_cast<float>(randomIntervalMinute) * 60.0f);
  const PreferenceStore* prefs = Preferences();
  // Checked after the wait, since a request may have been stored meanwhile; this visit is then
  // dropped, not postponed.
  if (prefs && prefs->GetBool(StoredRequest::kRequest, false)) co_return;
  RandomRequest();
}

void EventDialogManager::RandomRequest() {
  GameManager* game = Manager();
  Random* draws = game ? game->services.random : nullptr;
  // With no random source the draw is 0, which brings the goblin.
  const int r = draws ? draws->Range(0, 100) : 0;
  StartConversation(VisitorRules::RandomVisitor(r), 0, true);
}

}  // namespace anvil
