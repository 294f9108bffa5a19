// The completion half of the orders: the completion window, haggling, payment and rewards.

#include <array>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadingGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "progression/LevelManager.h"
#include "progression/SkillManager.h"
#include "progression/TutorialManager.h"
#include "shop/OrderManager.h"

namespace anvil {

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kRoyalQuest = 4;
constexpr int kRoyalCountForQuest = 3;
// The stored royal count stops growing here, two past the 3 that the quest looks for.
constexpr int kRoyalCountMost = 5;
// Index into the record's skillSet; a record with a shorter list counts as skill level 0 when
// haggling.
constexpr int kHagglingSkill = 5;
// Both keys name counters kept in the preference store, so renaming one would start that counter
// again from its default.
constexpr const char* kRewardAdsKey = "RewardAds";
constexpr const char* kRoyalOrderCountKey = "RoyalOrderCount";
// These two are translation keys: they go through Translate before they reach complete_State.
constexpr const char* kReadyKey = "완료";
constexpr const char* kNotReadyKey = "준비중";

// Percent added to the payment, indexed by enchantment level 0 to 13: level 6 adds 10, level 7
// adds 25.
constexpr std::array<int, 14> kEnchantBonus = {0,  1,  2,  3,   4,   5,   10,
                                               25, 50, 80, 100, 120, 150, 200};

}  // namespace

// Percent added to the payment for the piece's grade. The cases run parallel to those of
// GradeLetter, so a new grade has to be added to both.
int OrderManager::GradeBonus(int grade) {
  switch (grade) {
    case 1:
      return 3;
    case 2:
      return 5;
    case 3:
      return 10;
    default:
      return 0;
  }
}

std::string OrderManager::GradeLetter(int grade) {
  switch (grade) {
    case 1:
      return "B";
    case 2:
      return "A";
    case 3:
      return "S";
    default:
      return "C";
  }
}

int OrderManager::GetEnchantBonus(int enchantValue) {
  if (enchantValue >= 0 && enchantValue < static_cast<int>(kEnchantBonus.size())) {
    return kEnchantBonus[static_cast<std::size_t>(enchantValue)];
  }
  // Levels past the table, 14 and up, are paid like level 13, at 200 percent.
  return kEnchantBonus.back();
}

// The percentages are summed and applied once, not one on another: grade 2 gives 5, enchantment 6
// gives 10 and a won haggle 3, so 18 percent goes on top of the order price. bonus_Grade and
// bonus_Enchant are shared fields and must already describe the piece being paid for, which is why
// CompleteOrder sets them before it calls this.
int OrderManager::PaymentOf(const MA_Item& item, int side) const {
  const int haggled = side == kLeft ? negotiation_Result_Left : negotiation_Result_Right;
  return Payment(OrderPrice(item.sellValue, rewardPercent), bonus_Grade + bonus_Enchant + haggled);
}

// ---- the completion window ----------------------------------------------------------------

void OrderManager::CompleteWindow(MA_Item* item, int orderNum) {
  if (!item) return;
  // Order number 1 is the left counter; any other number is taken as the right.
  const int side = orderNum == 1 ? kLeft : kRight;
  if (complete_ItemSlot && complete_ItemSlot->GetInfo() != item) complete_ItemSlot->Assign(item);
  GameManager* game = Game();
  const bool inStock = game && game->CheckStock(item);
  (side == kLeft ? customer_Left_onComplete : customer_Right_onComplete) = inStock;
  if (!inStock) {
    ShowNotReady(side);
    return;
  }
  const ItemSlotManager* piece = game->GetGrade(item);
  if (!piece) return;
  bonus_Grade = GradeBonus(piece->grade);
  bonus_Enchant = GetEnchantBonus(piece->enchantment);
  const int haggled = side == kLeft ? negotiation_Result_Left : negotiation_Result_Right;
  if (complete_Grade) complete_Grade->SetText(GradeLetter(piece->grade));
  if (complete_Enchant) complete_Enchant->SetText(std::to_string(bonus_Enchant));
  if (complete_RewardBonus) {
    // This shows the extra percentages alone; the mark-up in rewardPercent is already part of the
    // order price.
    complete_RewardBonus->SetText(std::to_string(bonus_Grade + bonus_Enchant + haggled));
  }
  if (complete_State) {
    const std::string ready = Translate(kReadyKey);
    if (complete_State->text() != ready) complete_State->SetText(ready);
  }
  if (completeButton) completeButton->SetActive(true);
}

// Clearing the flag matters as much as hiding the button: CompleteButton goes no further while the
// counter's flag is false.
void OrderManager::ShowNotReady(int side) {
  (side == kLeft ? customer_Left_onComplete : customer_Right_onComplete) = false;
  if (complete_Grade) complete_Grade->SetText({});
  if (complete_Enchant) complete_Enchant->SetText("0");
  if (complete_RewardBonus) complete_RewardBonus->SetText("0");
  if (complete_State) {
    const std::string notReady = Translate(kNotReadyKey);
    if (complete_State->text() != notReady) complete_State->SetText(notReady);
  }
  if (completeButton) completeButton->SetActive(false);
}

void OrderManager::CompleteButton() {
  GameManager* game = Game();
  if (!game) return;
  // Every press counts down to the next interstitial ad.
  if (PreferenceStore* prefs = game->services.preferences) {
    // With an interval of 3 the stored value goes 2, 1, 0 over three presses; the fourth finds 0,
    // shows the ad and stores 3 again. This runs before the order is looked at, so a press that
    // completes nothing counts too.
    const int left = prefs->GetInt(kRewardAdsKey, game->adsInterval);
    if (left != 0) {
      prefs->SetInt(kRewardAdsKey, left - 1);
    } else {
      prefs->SetInt(kRewardAdsKey, game->adsInterval);
      game->ShowInterstitialAd();
    }
  }
  // Only the counter the player deals with is completed, and only with a piece still there.
  const int side = SelectedSide();
  if (side < 0) return;
  // Counter holds references to the counter's fields, so a flag changed by another method shows
  // through it at once.
  Counter counter = Side(side);
  if (!counter.onWork || !counter.onComplete || !counter.item) return;
  // The stock is looked at again because the piece may have left the inventory since the window
  // opened. CompleteWindow writes its answer into the flag that counter.onComplete refers to, and
  // the next test reads it there.
  CompleteWindow(counter.item, side == kLeft ? 1 : 2);
  if (!counter.onComplete || !game->GetGrade(counter.item)) {
    ShowNotReady(side);
    return;
  }
  if (!counter.onRoyal) {
    CompleteOrder(side);
    return;
  }
  // CompleteOrder adds the royal bonus item before the delivered piece leaves its slot, so a free
  // slot is needed beforehand; the one the piece will vacate does not help.
  if (game->CheckInventoryEmptyByAmount(1)) {
    CompleteOrder(side);
  } else {
    game->Notification(Noti::Deficient_Slot);
  }
  if (PreferenceStore* prefs = game->services.preferences) {
    const int count = prefs->GetInt(kRoyalOrderCountKey, 0);
    if (count < kRoyalCountMost) prefs->SetInt(kRoyalOrderCountKey, count + 1);
    // The count is read back after the write and compared for equality, so the quest is granted as
    // the count reaches 3, and not if it was achieved already.
    if (prefs->GetInt(kRoyalOrderCountKey, 0) == kRoyalCountForQuest &&
        !game->QuestAchieved(kRoyalQuest)) {
      game->AchieveQuest(kRoyalQuest);
    }
  }
}

void OrderManager::CompleteLeftOrder() { CompleteOrder(kLeft); }

void OrderManager::CompleteRightOrder() { CompleteOrder(kRight); }

// The steps run in a fixed order: find the piece, set its bonuses, pay, hand over the bonus item,
// show the reward, then take the piece away and free the counter. CompleteLeftOrder and
// CompleteRightOrder come here without the checks of CompleteButton, so the order and the piece
// are tested again.
void OrderManager::CompleteOrder(int side) {
  GameManager* game = Game();
  Counter counter = Side(side);
  if (!game || !counter.item) return;
  // The piece delivered is the one found now; its grade and enchantment make the bonus.
  ItemSlotManager* piece = game->GetGrade(counter.item);
  if (!piece) {
    ShowNotReady(side);
    return;
  }
  MA_Item* item = counter.item;
  // Must come before the payment, since PaymentOf and, through it, AppearRewardPrice read these
  // two fields.
  bonus_Grade = GradeBonus(piece->grade);
  bonus_Enchant = GetEnchantBonus(piece->enchantment);

  LevelManager* levels = Levels();
  if (game->testMode && levels) {
    // Test mode grants the experience that the current level asks for and the full reputation in
    // place of the rarity's points.
    levels->GetExp(static_cast<int>(LevelManager::ExpToLevelUp(levels->Level())));
    levels->GetReputation(levels->maxReputation);
  } else {
    GetExpAndRepuByQuality(item);
  }
  if (game->dataController) game->dataController->playerData.money += PaymentOf(*item, side);

  if (counter.onRoyal && counter.bonus) {
    game->AddItem(counter.bonus, 1, 0, true, 0, kAnySlot);
    if (rewardItemSlot) {
      rewardItemSlot->gameObject().SetActive(true);
      rewardItemSlot->Assign(counter.bonus);
    }
  } else if (rewardItemSlot) {
    // An ordinary order hides the slot, which may still show the bonus item of an earlier royal
    // one.
    rewardItemSlot->gameObject().SetActive(false);
  }
  // The pop-up works the payment out again from the same fields, so it matches the money just
  // added as long as the bonuses and the haggled percent are left alone between the two.
  AppearRewardPrice(item, 0, side == kRight);
  SendAway(counter, "Success");
  ++tally.completed;

  // Exactly the delivered piece leaves: its own record entry, one of it from the held list,
  // and the slot it lies in.
  const int grade = piece->grade;
  // Grade and enchantment are copied before the slot is reduced or emptied, as together with the
  // ID they pick out the record's entry.
  const int enchant = piece->enchantment;
  // If the record has no entry with this exact grade and enchantment, one of the same ID and grade
  // is removed instead.
  if (game->dataController && !game->dataController->DeletePiece(item->ID, grade, enchant)) {
    game->dataController->DeleteItem(item->ID, 1, grade);
  }
  if (ItemDatabase* database = ItemDatabase::Instance()) database->DeleteItem(item, 1, kAnyGrade);
  // A stack loses one and keeps its slot; a single piece leaves the slot empty.
  if (piece->item_Amount > 1) {
    piece->DecreaseItem(1);
  } else {
    piece->Unassign();
  }

  // counter.item refers to the counter's own field, so this clears item_1 or item_2 itself.
  counter.item = nullptr;
  FreeCounter(counter);
  game->SyncCurrencies();
  if (game->tutorialManager) game->tutorialManager->Resume(TutorialManager::kOrderCompletedLine);
  // Saved last, so the payment, the bonus item and the removed piece go into the same save.
  game->Save();
}

void OrderManager::GetExpAndRepuByQuality(const MA_Item* item) {
  LevelManager* levels = Levels();
  if (!item || !levels) return;
  const auto quality = static_cast<int>(item->Quality);
  // The rarity is the index into both point tables, so a value outside them earns nothing.
  if (quality < 0 || quality >= LevelManager::kRarities) return;
  levels->GetExp(levels->riseExpPoints[static_cast<std::size_t>(quality)]);
  levels->GetReputation(levels->riseReputationPoints[static_cast<std::size_t>(quality)]);
}

void OrderManager::AppearRewardPrice(const MA_Item* item, int /*reward*/, bool way) {
  if (!item) return;
  if (rewardPanel) {
    // The sign picks the side: with an offset of 120 the left counter's pop-up sits at -120 and
    // the right one's at 120.
    const float x = way ? rewardPanelOffsetX : -rewardPanelOffsetX;
    if (rewardPanel->transform.localPosition.x != x) rewardPanel->transform.localPosition.x = x;
  }
  const Currency paid = TransCurrency(PaymentOf(*item, way ? kRight : kLeft));
  currency = paid;
  const std::array<int, 3> coins = {paid.gold, paid.silver, paid.bronze};
  for (std::size_t i = 0; i < rewardPrice.size(); ++i) {
    if (!rewardPrice[i]) continue;
    // A coin whose amount is 0 is hidden, and its old text is left as it was.
    rewardPrice[i]->gameObject().SetActive(coins[i] != 0);
    if (coins[i] != 0) rewardPrice[i]->SetText(std::to_string(coins[i]));
  }
  if (!rewardPanel || !reward_Canvas) return;
  // Both counters share one panel and one group, so a pop-up still running is finished before the
  // next one starts to move them.
  if (Reward.IsPlaying()) Reward.Complete();
  TweenManager& tweens = engine().Tweens();
  FadingGroup* group = reward_Canvas;
  GameObject* panel = rewardPanel;
  Reward = tweens.NewSequence();
  // The fade to full alpha takes 0.5 seconds and the joined rise runs alongside it for 2.2, so the
  // pop-up is fully visible for most of its way up.
  Reward.Append(tweens.To([group] { return group->alpha; },
                          [group](float alpha) { group->alpha = alpha; }, 1.0f, 0.5f));
  Reward.Join(tweens.LocalMoveY(*panel, rewardPanelRiseY, 2.2f).SetEase(Ease::OutQuint));
  Reward.OnComplete([group, panel] {
    // Puts the group and the panel back to where the next pop-up has to start: transparent and at
    // height 0.
    group->alpha = 0.0f;
    panel->transform.localPosition.y = 0.0f;
  });
  Reward.SetTarget(&gameObject());
  Reward.Play();
}

// ---- haggling -----------------------------------------------------------------------------

void OrderManager::NegotiationButton() {
  const int side = SelectedSide();
  if (side < 0) return;
  const Counter counter = Side(side);
  // Only an order shown and not yet accepted can be haggled over.
  if (!counter.item || !counter.timerWork || counter.onWork || shownSide_ != side) return;
  // Negotiation leaves the reply showing in place of the prices, so opening the window has to swap
  // them back.
  if (contents) contents->SetActive(true);
  if (dialog) dialog->SetActive(false);
  // The offer of this order, whatever was last shown elsewhere.
  currency = TransCurrency(OrderPrice(counter.item->sellValue, rewardPercent));
  UpdateReward();
  if (window_Negotiation) window_Negotiation->Show();
}

// Shows the shared currency field, so the caller sets that first. When the left counter is not the
// chosen one the right is assumed, and an ask that has failed stays greyed out when the window is
// opened again.
void OrderManager::UpdateReward() {
  negotiation.Show(currency);
  const bool left = customer_Left_on;
  const bool failed3 = left ? nego_Left_3percentFailed : nego_Right_3percentFailed;
  const bool failed5 = left ? nego_Left_5percentFailed : nego_Right_5percentFailed;
  if (nego_Buttons[0]) nego_Buttons[0]->interactable = !failed3;
  if (nego_Buttons[1]) nego_Buttons[1]->interactable = !failed5;
}

void OrderManager::Negotiation(int percent) {
  const int side = SelectedSide();
  if (side < 0) return;
  Counter counter = Side(side);
  if (!counter.item || !counter.timerWork || counter.onWork) return;
  // Each ask can fail once per order; any percent other than 3 is checked against the flag of the
  // 5 percent ask.
  if ((percent == 3 && counter.nego3Failed) || (percent != 3 && counter.nego5Failed)) return;
  GameManager* game = Game();
  counter.negotiationResult = 0;
  // Without a random source the roll is 1, which loses unless the chance has reached 1 as well.
  chance = game && game->services.random ? game->services.random->Value() : 1.0f;
  const float skill = game && game->skillManager ? game->skillManager->negotiationPoint : 0.0f;
  int skillLevel = 0;
  if (game && game->dataController) {
    const std::vector<int>& skills = game->dataController->playerData.skillSet;
    if (skills.size() > kHagglingSkill) skillLevel = skills[kHagglingSkill];
  }
  // With 0.02 per level and skill level 5, asking 3 percent succeeds at 0.5 + 0.1 = 0.6 and asking
  // 5 percent at 0.2 + 0.1 = 0.3. A roll equal to the chance wins.
  nego_chance = (percent == 5 ? 0.2f : 0.5f) + skill * static_cast<float>(skillLevel);
  if (chance <= nego_chance) {
    if (dialogText) dialogText->SetText(Translate("Nego_dialog_Positive"));
    counter.negoSuccess = true;
    // Kept with the counter until payment, where PaymentOf adds it to the grade and enchantment
    // percentages.
    counter.negotiationResult = percent;
    currency = TransCurrency(Payment(OrderPrice(counter.item->sellValue, rewardPercent), percent));
    negotiation.Show(currency);
    // A won haggle accepts the order at once; the player does not press accept again.
    AcceptButton();
    PlaySound("MUSIC_EFFECT_Solo_Xylophone_Positive_06_stereo");
  } else {
    if (dialogText) dialogText->SetText(Translate("Nego_dialog_Negative"));
    if (LevelManager* levels = Levels()) levels->GetReputation(-negoFailedRepuValue);
    if (percent == 3) {
      counter.nego3Failed = true;
      if (nego_Buttons[0]) nego_Buttons[0]->interactable = false;
    } else {
      counter.nego5Failed = true;
      if (nego_Buttons[1]) nego_Buttons[1]->interactable = false;
    }
    negotiation.Show({});
    PlaySound("MUSIC_EFFECT_Solo_Xylophone_Negative_02_stereo");
  }
  // Won or lost, the reply now takes the place of the prices.
  if (contents) contents->SetActive(false);
  if (dialog) dialog->SetActive(true);
}

// Closes the window after a won haggle; after a lost one this leaves it as it is.
void OrderManager::ConfirmButton() {
  const bool succeeded = customer_Left_on ? nego_Left_Success : nego_Right_Success;
  if (succeeded && window_Negotiation) window_Negotiation->Hide();
}

}  // namespace anvil
