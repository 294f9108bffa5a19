/*
 * Runs the orders of the two counters, from drawing an item to sending for the next buyer. Each
 * counter's state sits in paired left and right fields, which Side gathers into one Counter so the
 * other methods are written once for both. GetOrderItem fills a counter, OpenOrder shows it and
 * starts the patience, AcceptButton refills the patience for the work, and RefuseButton, also
 * called by TimeKeeper, sends the buyer off. FreeCounter then clears the counter and schedules a
 * new buyer. The buttons act on the counter SelectedSide reports, so OpenOrder has to come first.
 */
#include "shop/OrderManager.h"

#include <cmath>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "core/MoneyDisplay.h"
#include "core/TextString.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/MaterialInfoManager.h"
#include "items/catalogue/MA_Item.h"
#include "items/catalogue/MA_ItemList.h"
#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/localization/Localization.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "progression/LevelManager.h"
#include "progression/TutorialManager.h"
#include "shop/CustomerManager.h"

namespace anvil {

namespace {

// The side numbers also index the per-counter arrays (signs, sign slots, customer buttons,
// watchers, respawns), so they have to stay 0 and 1.
constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kOrdinaryLines = 25;  // "Dialog_1".."Dialog_25"
constexpr int kRoyalLines = 5;      // "Dialog_R1".."Dialog_R5" after them
constexpr int kFirstArrivalEarliest = 10;
constexpr const char* kRoyalTag = "Royal";
constexpr const char* kUntagged = "Untagged";
constexpr int kLeavingLayer = 11;

}  // namespace

// ---- the counters' fields -------------------------------------------------------------------

OrderManager::Counter OrderManager::Side(int side) {
  // The values are matched to Counter's members by position. Several neighbours share a type, so
  // swapping two of them would still compile but mix up the state.
  if (side == kLeft) {
    return Counter{kLeft,
                   customer_Left,
                   item_1,
                   item_bonus_1,
                   dialogNum_1,
                   customer_Left_on,
                   customer_Left_onWork,
                   customer_Left_onComplete,
                   customer_Left_onRoyal,
                   timer_1Work,
                   timer_1Stop,
                   timer_1Complete,
                   nego_Left_3percentFailed,
                   nego_Left_5percentFailed,
                   nego_Left_Success,
                   negotiation_Result_Left,
                   timer_1Item,
                   timer_1Slot,
                   timer_1Slider,
                   timer_1SliderImage};
  }
  return Counter{kRight,
                 customer_Right,
                 item_2,
                 item_bonus_2,
                 dialogNum_2,
                 customer_Right_on,
                 customer_Right_onWork,
                 customer_Right_onComplete,
                 customer_Right_onRoyal,
                 timer_2Work,
                 timer_2Stop,
                 timer_2Complete,
                 nego_Right_3percentFailed,
                 nego_Right_5percentFailed,
                 nego_Right_Success,
                 negotiation_Result_Right,
                 timer_2Item,
                 timer_2Slot,
                 timer_2Slider,
                 timer_2SliderImage};
}

// Occupancy is kept on the game manager, where BuyerTrigger sets it. Without a game manager both
// counters count as free.
bool OrderManager::Occupied(int side) const {
  const GameManager* game = Game();
  if (!game) return false;
  return side == kLeft ? game->customer_LeftOn : game->customer_RightOn;
}

void OrderManager::SetOccupied(int side, bool occupied) const {
  GameManager* game = Game();
  if (!game) return;
  (side == kLeft ? game->customer_LeftOn : game->customer_RightOn) = occupied;
}

// A counter is selected only if it was opened and is still occupied, so a flag left over from an
// earlier buyer does not count. The result is -1 when neither qualifies, and callers must test for
// that before using it as an index.
int OrderManager::SelectedSide() const {
  if (customer_Left_on && Occupied(kLeft)) return kLeft;
  if (customer_Right_on && Occupied(kRight)) return kRight;
  return -1;
}

// FreeCounter leaves the item pointer in place, so the occupied check is what separates a current
// order from the last buyer's.
MA_Item* OrderManager::OrderedItem(int side) const {
  if (!Occupied(side)) return nullptr;
  return side == kLeft ? item_1 : item_2;
}

GameManager* OrderManager::Game() const {
  return gameManager ? gameManager : GameManager::Instance();
}

LevelManager* OrderManager::Levels() const {
  if (levelManager) return levelManager;
  const GameManager* game = Game();
  return game ? game->levelManager : nullptr;
}

float OrderManager::RandomRange(float min, float max) const {
  const GameManager* game = Game();
  return game && game->services.random ? game->services.random->Range(min, max) : min;
}

// The upper bound is exclusive, as callers pass a list's size and use the result as an index.
// Without a random service the minimum comes back, which picks entry 0; callers check for an empty
// list first.
int OrderManager::RandomRange(int min, int max) const {
  const GameManager* game = Game();
  return game && game->services.random ? game->services.random->Range(min, max) : min;
}

void OrderManager::PlaySound(const char* group) const {
  const GameManager* game = Game();
  if (game && game->services.audio) game->services.audio->Play(group);
}

std::string OrderManager::Translate(const std::string& key) const {
  const GameManager* game = Game();
  return game && game->services.localization ? game->services.localization->Translate(key) : key;
}

// ---- start-up -----------------------------------------------------------------------------

void OrderManager::Start() {
  if (MA_ItemListsManager* lists = MA_ItemListsManager::instance()) {
    _ArmorList = lists->ListAt(MA_ItemListsManager::kArmorList);
    _WeaponList = lists->ListAt(MA_ItemListsManager::kWeaponList);
  }
  // The first buyer comes to the right counter, the second to the left one a while later.
  TweenManager& tweens = engine().Tweens();
  // The first wait lies between 10 seconds and customerMinInterval. The max keeps the range from
  // turning over: with a minimum interval of 6 both ends are 10.
  const float firstWait =
      RandomRange(static_cast<float>(kFirstArrivalEarliest),
                  std::max(static_cast<float>(kFirstArrivalEarliest), customerMinInterval));
  SpawnCustomer = tweens.NewSequence();
  SpawnCustomer.AppendInterval(firstWait);
  SpawnCustomer.AppendCallback([this] {
    if (GameManager* game = Game(); game && game->customerManager) {
      game->customerManager->SpawnBuyer(true, true);
    }
  });
  // This interval is counted from the first spawn, so the second buyer is sent customerMaxInterval
  // seconds after the first.
  SpawnCustomer.AppendInterval(customerMaxInterval);
  SpawnCustomer.AppendCallback([this] {
    if (GameManager* game = Game(); game && game->customerManager) {
      game->customerManager->SpawnBuyer(false, true);
    }
  });
  SpawnCustomer.SetTarget(&gameObject());
  SpawnCustomer.Play();

  for (GameObject* display : {timer_1Item, timer_2Item}) {
    if (display) display->SetActive(false);
  }
  for (GameObject* sign : orderSign_Object) {
    if (sign) sign->SetActive(false);
  }
  if (reward_BonusItemSlot) reward_BonusItemSlot->gameObject().SetActive(false);
}

// The signs stand above the counters: they are seen only while the camera is at home.
void OrderManager::Update(float /*deltaTime*/) {
  const GameManager* game = Game();
  const bool home = !game || game->positionNum == 0;
  for (int side = kLeft; side <= kRight; ++side) {
    GameObject* sign = orderSign_Object[static_cast<std::size_t>(side)];
    if (!sign) continue;
    const bool accepted = side == kLeft ? customer_Left_onWork : customer_Right_onWork;
    const bool shown = home && accepted && Occupied(side);
    // Update runs each frame, so the sign is touched only when its state really changes.
    if (sign->activeSelf() != shown) sign->SetActive(shown);
  }
  // Enter takes the order in front, or delivers it when it is ready.
  if (engine().input().GetKeyDown(KeyCode::Return)) {
    const BackAction* topmost = BackAction::Topmost(engine());
    // Enter counts only for the window on top of the back stack, so a window opened over the order
    // keeps the key from accepting it underneath.
    if (topmost && window_Order &&
        topmost == window_Order->gameObject().GetComponent<BackAction>()) {
      AcceptButton();
      window_Order->Hide();
    } else if (topmost && window_Complete &&
               topmost == window_Complete->gameObject().GetComponent<BackAction>() &&
               completeButton && completeButton->activeSelf()) {
      CompleteButton();
    }
  }
  // The order window's held counts follow the goods while it is open.
  if (window_Order && window_Order->IsVisible() && shownSide_ >= 0) {
    const MA_Item* item = OrderedItem(shownSide_);
    const ItemDatabase* database = ItemDatabase::Instance();
    for (int row = 0; item && database && row < 3; ++row) {
      Text* have = material_Have[static_cast<std::size_t>(row)];
      // Material numbers start at 1 while the text arrays start at 0, hence row + 1. Rows the item
      // does not need are skipped, as LoadOrderInfo hides them.
      if (!have || item->itemStats.MaterialAmount(row + 1) <= 0) continue;
      const std::string held =
          std::to_string(database->GetAmountItem(item->itemStats.MaterialName(row + 1)));
      if (have->text() != held) have->SetText(held);
    }
  }
}

// ---- order generation ---------------------------------------------------------------------

void OrderManager::GetOrderItem(std::string_view whickWay) {
  // Any word other than "Left" means the right counter.
  const int side = whickWay == "Left" ? kLeft : kRight;
  Counter counter = Side(side);
  // Four chances in ten for armour; when the kind drawn has nothing for the smith, the other.
  const bool armour = RandomRange(0, 10) > 5;
  MA_Item* item = PickUpOrderItemByUSERLEVER(armour ? _ArmorList : _WeaponList);
  if (!item) item = PickUpOrderItemByUSERLEVER(armour ? _WeaponList : _ArmorList);
  // The previous visit's state is wiped before the new order is stored. Clearing timerWork matters
  // most: OpenOrder starts the patience only while it is false.
  counter.negotiationResult = 0;
  counter.nego3Failed = counter.nego5Failed = counter.negoSuccess = false;
  counter.onWork = counter.onComplete = counter.onRoyal = false;
  counter.timerWork = counter.timerStop = counter.timerComplete = false;
  counter.bonus = nullptr;
  counter.item = item;
  if (!item) {
    // Nothing in the catalogue fits this smith: the buyer walks on, at no cost, and the next
    // one is sent for.
    SendAway(counter, "Failed");
    FreeCounter(counter);
    return;
  }
  if (counter.customer && counter.customer->tag == kRoyalTag) {
    counter.onRoyal = true;
    // Royal lines follow the ordinary ones in the same list, so this draws an index from 25 to 29,
    // against 0 to 24 for other buyers.
    counter.dialogNum = RandomRange(kOrdinaryLines, kOrdinaryLines + kRoyalLines);
    if (!reward_BonusItemIdList.empty()) {
      const int at = RandomRange(0, static_cast<int>(reward_BonusItemIdList.size()));
      const ItemDatabase* database = ItemDatabase::Instance();
      // The bonus stays null when the list is empty or there is no database, and OpenOrder then
      // hides the bonus slot.
      counter.bonus =
          database ? database->GetByItemID(reward_BonusItemIdList[static_cast<std::size_t>(at)])
                   : nullptr;
    }
  } else {
    counter.dialogNum = RandomRange(0, kOrdinaryLines);
  }
}

// Decides whether an item of this quality may be ordered. From Uncommon up, reputation must exceed
// a share of the maximum and a given skill must be at its limit. With a maximum of 7000 the shares
// come to 560, 2100, 3500 and 6300, so Uncommon needs at least 561. Common has a fixed threshold
// of 101 that does not scale with the maximum. A value outside the enum is refused.
bool OrderManager::QualityAdmitted(ItemQuality quality, int reputation, int maxReputation,
                                   const std::function<bool(int)>& skillAtLimit) {
  const auto above = [&](float share) {
    return static_cast<float>(reputation) > share * static_cast<float>(maxReputation);
  };
  switch (quality) {
    case ItemQuality::Poor:
      return true;
    case ItemQuality::Common:
      return reputation >= 101;
    case ItemQuality::Uncommon:
      return above(0.08f) && skillAtLimit(2);
    case ItemQuality::Rare:
      return above(0.3f) && skillAtLimit(4);
    case ItemQuality::Epic:
      return above(0.5f) && skillAtLimit(7);
    case ItemQuality::Legendary:
      return above(0.9f) && skillAtLimit(9);
  }
  return false;
}

// Collects the list's items that pass both the smith's level and QualityAdmitted, then draws one
// with equal weight. It returns null when the list or the player's record is absent or nothing
// passes, and GetOrderItem then tries the other list. The collected pointers point into the list's
// own items, so they hold only while that list is not resized.
MA_Item* OrderManager::PickUpOrderItemByUSERLEVER(MA_ItemList* list) {
  orderItemByUserLevel.clear();
  const GameManager* game = Game();
  if (!list || !game || !game->dataController) return nullptr;
  const PlayerData& record = game->dataController->playerData;
  const LevelManager* levels = Levels();
  const int maxReputation = levels ? levels->maxReputation : 7000;
  const auto atLimit = [game](int skill) { return game->SkillAtLimit(skill); };
  for (MA_Item& item : list->itemList) {
    if (item.smithLevel > record.level) continue;
    if (QualityAdmitted(item.Quality, record.reputation, maxReputation, atLimit)) {
      orderItemByUserLevel.push_back(&item);
    }
  }
  if (orderItemByUserLevel.empty()) return nullptr;
  const int at = RandomRange(0, static_cast<int>(orderItemByUserLevel.size()));
  return orderItemByUserLevel[static_cast<std::size_t>(at)];
}

// ---- opening an order ---------------------------------------------------------------------

void OrderManager::LeftCustomer() { OpenOrder(kLeft); }

void OrderManager::RighttCustomer() { OpenOrder(kRight); }

// Selects this counter, clearing the other's flag, and shows the window that fits the order's
// stage. The selection has to be set before LoadOrderInfo, which picks the dialogue line by it. An
// empty counter, or one without an item, changes nothing.
void OrderManager::OpenOrder(int side) {
  Counter counter = Side(side);
  if (!Occupied(side) || !counter.item) return;
  customer_Left_on = side == kLeft;
  customer_Right_on = side == kRight;
  shownSide_ = side;
  // An accepted order goes to the completion window instead, and its patience is left running as
  // it is.
  if (counter.onWork) {
    if (window_Order) window_Order->Hide();
    if (window_Negotiation) window_Negotiation->Hide();
    if (window_Complete) window_Complete->Show();
    CompleteWindow(counter.item, side == kLeft ? 1 : 2);
    return;
  }
  if (window_Complete) window_Complete->Hide();
  if (window_Order) window_Order->Show();
  LoadOrderInfo(counter.item);
  // The patience starts at the first opening only; closing and reopening the window must not
  // refill it. timerComplete is cleared before OrderTimer because the watcher ends itself when it
  // finds that flag set.
  if (!counter.timerWork) {
    counter.timerWork = true;
    counter.timerComplete = false;
    OrderTimer(side == kRight, false);
  }
  if (reward_BonusItemSlot) {
    if (counter.onRoyal && counter.bonus) {
      reward_BonusItemSlot->gameObject().SetActive(true);
      if (reward_BonusItemSlot->GetInfo() != counter.bonus) {
        reward_BonusItemSlot->Assign(counter.bonus);
      }
    } else {
      reward_BonusItemSlot->gameObject().SetActive(false);
    }
  }
  PlaySound("Order_TakeOder");
}

// Fills the order window from the item: slot, dialogue, name, up to three material rows and the
// price. The dialogue comes from the selected counter rather than from the item, and an index
// outside the loaded lines leaves the old text standing.
void OrderManager::LoadOrderInfo(MA_Item* item) {
  if (!item) return;
  if (order_ItemSlot) order_ItemSlot->Assign(item);
  const GameManager* game = Game();
  if (order_Dialog && game && game->services.localization) {
    const std::vector<std::string>& lines = TextString::Shared(*game->services.localization).Dialog;
    const int selected = customer_Left_on ? dialogNum_1 : customer_Right_on ? dialogNum_2 : -1;
    if (selected >= 0 && selected < static_cast<int>(lines.size())) {
      order_Dialog->SetText(lines[static_cast<std::size_t>(selected)]);
    }
  }
  if (order_ItemName) order_ItemName->SetTextKey(item->itemName);
  const ItemDatabase* database = ItemDatabase::Instance();
  for (int row = 0; row < 3; ++row) {
    const auto at = static_cast<std::size_t>(row);
    const int amount = item->itemStats.MaterialAmount(row + 1);
    if (material_Object[at]) material_Object[at]->SetActive(amount > 0);
    // The row is hidden just above when no amount is needed, so its texts may keep old values.
    if (amount <= 0) continue;
    const std::string& name = item->itemStats.MaterialName(row + 1);
    if (material_Name[at]) material_Name[at]->SetTextKey(name);
    if (material_Have[at]) {
      material_Have[at]->SetText(std::to_string(database ? database->GetAmountItem(name) : 0));
    }
    if (material_Need[at]) material_Need[at]->SetText(std::to_string(amount));
  }
  currency = TransCurrency(OrderPrice(item->sellValue, rewardPercent));
  reward.Show(currency);
}

// ---- accepting and refusing ---------------------------------------------------------------

void OrderManager::AcceptButton() {
  const int side = SelectedSide();
  if (side < 0) return;
  Counter counter = Side(side);
  // Accepted once: a second press would refill the patience.
  if (!counter.item || counter.onWork) return;
  // Set before the timer restarts, since a later refusal reads it to choose the penalty and
  // OpenOrder reads it to choose the window.
  counter.onWork = true;
  ++tally.taken;
  // Accepting refills the bar and lets it drain over the work time instead of the shorter or
  // longer time given for deciding.
  OrderTimer(side == kRight, true);
  if (ItemSlotManager* sign = orderSign_Slot[static_cast<std::size_t>(side)]) {
    sign->Assign(counter.item);
  }
  if (GameManager* game = Game(); game && game->tutorialManager) {
    game->tutorialManager->Resume(TutorialManager::kOrderAcceptedLine);
  }
}

void OrderManager::RefuseButton(int minusValue) {
  // A timing-out counter first, else the counter the player deals with; with neither, nothing
  // is charged and nothing is freed.
  int side = -1;
  if (timer_1Stop) {
    side = kLeft;
  } else if (timer_2Stop) {
    side = kRight;
  } else {
    side = SelectedSide();
  }
  if (side < 0 || !Occupied(side)) return;
  Counter counter = Side(side);
  // timerStop is set only by TimeKeeper, so it tells a buyer who ran out of patience from one the
  // player refused.
  ++(counter.timerStop ? tally.timedOut : tally.refused);
  if (LevelManager* levels = Levels()) {
    // The drop is subtracted from minusValue, so the change is normally negative: with 0 passed in
    // and a drop of 5, reputation changes by -5. Giving up an accepted order uses
    // dropReputationMax, which is why this is worked out before FreeCounter clears onWork.
    levels->GetReputation(minusValue -
                          (counter.onWork ? levels->dropReputationMax : levels->dropReputationMin));
  }
  SendAway(counter, "Failed");
  FreeCounter(counter);
}

// Strips the walker's buyer or royal tag, puts it on the leaving layer and plays the given
// animation. The counter's pointer is dropped because the walker returns to a pool and may come
// back as another visitor.
void OrderManager::SendAway(Counter& counter, const char* trigger) {
  if (GameObject* walker = counter.customer) {
    walker->tag = kUntagged;
    walker->layer = kLeavingLayer;
    if (auto* animator = walker->GetComponent<Animator>()) animator->SetTrigger(trigger);
  }
  counter.customer = nullptr;
}

// Brings a counter back to its empty state and sends for the next buyer. It does not touch the
// walker, so SendAway has to run before it.
void OrderManager::FreeCounter(Counter& counter) {
  const int side = counter.side;
  counter.nego3Failed = counter.nego5Failed = counter.negoSuccess = false;
  counter.negotiationResult = 0;
  counter.on = counter.onWork = counter.onComplete = counter.onRoyal = false;
  counter.bonus = nullptr;
  SetOccupied(side, false);
  if (GameManager* game = Game()) {
    if (GameObject* button = game->customerButton[static_cast<std::size_t>(side)]) {
      button->SetActive(false);
    }
  }
  if (GameObject* sign = orderSign_Object[static_cast<std::size_t>(side)]) sign->SetActive(false);
  HidePanelOf(side);
  CloseWindowsOf(side);
  counter.timerWork = counter.timerStop = false;
  // Set before StopTimer empties the bar: TimeKeeper takes an empty bar as lost patience unless
  // this flag is up, and would refuse the buyer a second time.
  counter.timerComplete = true;
  StopTimer(side == kRight);
  ScheduleRespawn(side);
}

// Closes the windows only if they show this counter, so a buyer timing out at one side does not
// shut the order being read at the other.
void OrderManager::CloseWindowsOf(int side) {
  if (shownSide_ != side) return;
  shownSide_ = -1;
  for (UIWindow* window : {window_Order, window_Complete, window_Negotiation}) {
    if (window) window->Hide();
  }
}

void OrderManager::HidePanelOf(int side) const {
  if (materialInfo && materialInfo->IsShown() && materialInfo->ShownSide() == side) {
    materialInfo->gameObject().SetActive(false);
  }
}

// ---- patience -----------------------------------------------------------------------------

void OrderManager::OrderTimer(bool way, bool inOrder) {
  const int side = way ? kRight : kLeft;
  Counter counter = Side(side);
  if (!counter.item || !Occupied(side)) return;
  if (counter.timerItem) counter.timerItem->SetActive(true);
  if (counter.timerSlot && !counter.timerSlot->IsAssigned())
    counter.timerSlot->Assign(counter.item);
  SetTimer(counter.slider, inOrder);
  RoutineHandle& watcher = watchers_[static_cast<std::size_t>(side)];
  if (watcher.valid()) StopRoutine(watcher);
  watcher = StartRoutine(TimeKeeper(side));
}

// Fills the bar and lets it drain evenly to 0. The scale is timerVlaue in both phases and only the
// duration differs: with timerVlaue 100 and selectTimerValue 50, the bar loses 2 units a second
// before acceptance and 1 after it.
void OrderManager::SetTimer(Slider* slider, bool inOrder) {
  if (!slider) return;
  const auto maximum = static_cast<float>(timerVlaue);
  if (slider->maxValue() != maximum) slider->SetRange(0.0f, maximum);
  slider->SetValue(maximum);
  TweenManager& tweens = engine().Tweens();
  // A tween still running from the earlier phase would keep writing to the same slider, so it is
  // ended before the new one starts.
  tweens.KillTweensOf(slider);
  const auto seconds = static_cast<float>(inOrder ? timerVlaue : selectTimerValue);
  tweens
      .To([slider] { return slider->value(); }, [slider](float value) { slider->SetValue(value); },
          0.0f, seconds)
      .SetEase(Ease::Linear)
      .SetTarget(slider);
}

void OrderManager::StopTimer(bool way) {
  const int side = way ? kRight : kLeft;
  Counter counter = Side(side);
  if (counter.slider) {
    engine().Tweens().KillTweensOf(counter.slider);
    counter.slider->SetValue(0.0f);
  }
  RoutineHandle& watcher = watchers_[static_cast<std::size_t>(side)];
  if (watcher.valid()) StopRoutine(watcher);
  watcher = {};
  if (counter.sliderImage) counter.sliderImage->color = timer_MaxColor;
  // OrderTimer assigns the slot only while it is empty, so without this the next buyer would be
  // shown with the old item.
  if (counter.timerSlot) counter.timerSlot->Unassign();
  if (counter.timerItem) counter.timerItem->SetActive(false);
}

// Watches one counter's bar about once a second: it colours it, makes the buyer angry once when it
// runs low, and refuses the order when it is empty. The slider's value is the patience itself, not
// just its picture, so changing it changes how long the buyer waits. Because of the one-second
// step, giving up can come up to about a second after the bar is empty.
Routine OrderManager::TimeKeeper(int side) {
  Counter counter = Side(side);
  if (counter.sliderImage) counter.sliderImage->color = timer_MaxColor;
  bool angry = false;
  co_await Wait(0.2f);
  while (true) {
    const float value = counter.slider ? counter.slider->value() : 0.0f;
    if (value <= 0.0f && !counter.timerComplete) {
      // The buyer has waited long enough. The player keeps dealing with the other counter.
      const int selected = SelectedSide();
      // RefuseButton works on the timing-out counter, so this side is selected for the call. The
      // player's own selection was saved beforehand and is put back below if it is the other
      // counter and still occupied.
      customer_Left_on = side == kLeft;
      customer_Right_on = side == kRight;
      counter.timerStop = true;
      RefuseButton(0);
      if (selected >= 0 && selected != side && Occupied(selected)) {
        customer_Left_on = selected == kLeft;
        customer_Right_on = selected == kRight;
      }
      co_return;
    }
    // The counter was freed in the meantime, so there is no longer a buyer to watch.
    if (counter.timerComplete) co_return;
    const float maximum = counter.slider ? counter.slider->maxValue() : 1.0f;
    if (counter.sliderImage && maximum > 0.0f) {
      counter.sliderImage->color =
          LevelManager::Blend(timer_MinColor, timer_MaxColor, value / maximum);
    }
    // AngryTimePrecent is a percentage of the bar's maximum, cut to a whole number. With a maximum
    // of 100 and 30 percent, the buyer turns angry once the value is under 30.
    const float angryBelow = static_cast<float>(AngryTimePrecent) * 0.01f *
                             static_cast<float>(static_cast<int>(maximum));
    if (value < angryBelow && !angry) {
      angry = true;
      if (counter.customer) {
        if (auto* animator = counter.customer->GetComponent<Animator>()) {
          animator->SetTrigger("Angry");
        }
      }
    }
    co_await Wait(1.0f);
  }
}

// ---- the next buyer -----------------------------------------------------------------------

void OrderManager::ScheduleRespawn(int side) {
  // Each counter has at most one buyer on the way; a new request replaces the pending one instead
  // of adding a second.
  RoutineHandle& respawn = respawns_[static_cast<std::size_t>(side)];
  if (respawn.valid()) StopRoutine(respawn);
  respawn = StartRoutine(SpawnBuyerAfterDelay(side));
}

Routine OrderManager::SpawnBuyerAfterDelay(int side) {
  // The max guards against a maximum set below the minimum, in which case the wait is simply the
  // minimum.
  interval = RandomRange(customerMinInterval, std::max(customerMinInterval, customerMaxInterval));
  co_await Wait(interval);
  // The handle is cleared once the wait is over, so a later ScheduleRespawn does not try to stop
  // this routine.
  respawns_[static_cast<std::size_t>(side)] = {};
  if (GameManager* game = Game(); game && game->customerManager) {
    // The buyer starts from the freed counter's own end of the street, because BuyerTrigger
    // assigns the counter by the side a buyer arrives from.
    game->customerManager->SpawnBuyer(side == kRight, true);
  }
}

// ---- pure rules ---------------------------------------------------------------------------

Currency OrderManager::TransCurrency(int value) { return MoneyDisplay::Split(value); }

// Raises the sell value by a percentage and rounds the whole result down. For 155 at 50 percent,
// 1.5 times 155 is 232.5, giving 232.
int OrderManager::OrderPrice(int sellValue, int rewardPercent) {
  const float markUp = static_cast<float>(rewardPercent) * 0.01f + 1.0f;
  return static_cast<int>(std::floor(markUp * static_cast<float>(sellValue)));
}

// Rounds down only the bonus and adds it to the untouched base. For 210 at 25 percent the bonus is
// 52.5, cut to 52, so 262 is paid.
int OrderManager::Payment(int base, int bonusPercent) {
  const float share = static_cast<float>(bonusPercent) * 0.01f;
  return base + static_cast<int>(std::floor(share * static_cast<float>(base)));
}

}  // namespace anvil
