/*
 * Melts ore into ingots through repeated presses on the bellows. MeltButton consumes the ore,
 * notes its kind and amount and sets isReady; the tap that reaches melting heat swaps isReady for
 * done, and Initialize clears done again. The slider's value is the only store of the heat: Blow
 * raises it and the SlowDownValue routine lowers it between taps. GetIngotButton pays out from the
 * noted kind and amount, and GiveOreBack returns the same ore when the fire is out and the smith
 * has left.
 */
#include "crafting/Forge_Blow.h"

#include "core/GameManager.h"
#include "core/TextString.h"
#include "crafting/CraftingRecord.h"
#include "crafting/Forge_Pot.h"
#include "crafting/SelectMaterialPanel.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/MaterialInfoManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleHandle.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "progression/SkillManager.h"

namespace anvil {

namespace {

constexpr int kBellowsSkill = 1;

void SetInteractable(Button* button, bool on) {
  if (button) button->interactable = on;
}

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Ore ids form one unbroken range that maps to the ingots by a fixed offset; 0 means the goods are
// no ore, which MeltButton refuses.
int Forge_Blow::IngotOf(int ore) {
  return ore >= kFirstOre && ore <= kLastOre ? ore + kIngotOffset : 0;
}

void Forge_Blow::Awake() {
  if (liquid) liquidDefaultPos = liquid->transform.localPosition;
  SetInteractable(thisButton, false);
  ShowHint();
}

void Forge_Blow::Update(float /*deltaTime*/) {
  // Ore in a furnace whose fire is out goes back when the smith walks away: nothing melted.
  if (isReady && !done && slider && slider->value() <= 0.0f && gameManager && station >= 0 &&
      gameManager->positionNum != station) {
    GiveOreBack();
  }
}

void Forge_Blow::GiveOreBack() {
  ItemDatabase* database =
      gameManager->itemDatabase ? gameManager->itemDatabase : ItemDatabase::Instance();
  MA_Item* ore = database ? database->GetByItemID(materialNum) : nullptr;
  // With no room the ore stays in the furnace, and Update tries again on later frames while the
  // smith is still away.
  if (!ore || (!gameManager->CheckInventoryEmpty() && !gameManager->CheckStock(ore))) return;
  gameManager->AddItem(ore, materialAmount, 0, true, 0);
  isReady = false;
  materialAmount = 0;
  if (_Pot) _Pot->isReady = false;
  // Initialize resets the heat, the liquid and the routine but not isReady, the amount or the
  // buttons, so those are set around it.
  Initialize();
  SetInteractable(thisButton, false);
  SetInteractable(forgePotButton, true);
  ShowHint();
}

HeatRule Forge_Blow::Rule() const {
  HeatRule rule{touchPoint, dropPoint, limitSlideValue, 1.0f};
  if (slider) rule.maxHeat = slider->maxValue();
  return rule;
}

float Forge_Blow::SkillBonus() const {
  const float perPoint =
      gameManager && gameManager->skillManager ? gameManager->skillManager->blowPoint : 0.0f;
  return perPoint * static_cast<float>(CraftingRecord(gameManager).SkillPoints(kBellowsSkill));
}

void Forge_Blow::Blow() {
  if (done) return;
  // The button has two jobs: with no ore in the furnace a press opens the material panel, and with
  // ore in it each press is a tap on the bellows.
  if (!isReady) {
    if (!selectMatPanel || !gameManager) return;
    const Localization* texts = gameManager->services.localization;
    selectMatPanel->Open(SelectMaterialPanel::Confirm::Melt,
                         texts ? TextString::Shared(*texts).Header_Forge : std::string{}, true);
    return;
  }
  if (!slider) return;
  SetShown(&slider->gameObject(), true);
  if (blowAnim) blowAnim->SetTrigger("blow");
  PressBellows();
  const HeatRule rule = Rule();
  slider->SetValue(rule.AfterTap(slider->value(), SkillBonus()));
  AudioManager* audio = gameManager ? gameManager->services.audio : nullptr;
  // onDrop means the cooling routine is already running; starting another at each tap would make
  // the fire cool several times as fast.
  if (!onDrop) {
    // The fire's loop goes on if it already burns.
    if (audio && !audio->IsPlaying(kFireSound)) audio->Play(kFireSound);
    StartRoutine(SlowDownValue());
  }
  ScaleFire(slider->value());
  if (rule.Melts(slider->value())) {
    // The pot's button comes on only when the liquid has finished rising, or at once when there is
    // no liquid to move.
    if (liquid) {
      TweenManager& tweens = engine().Tweens();
      Button* pot = forgePotButton;
      Forge_Blow* self = this;
      tweens.LocalMove(*liquid, liquidTransPos, riseDuration).OnComplete([pot, self] {
        SetInteractable(pot, true);
        self->ShowHint();
      });
    } else {
      SetInteractable(forgePotButton, true);
    }
    SetInteractable(thisButton, false);
    // With isReady off, Update no longer offers the ore back; with done on, further presses return
    // at the top of Blow until Initialize.
    isReady = false;
    done = true;
    SetShown(bar, false);
    tutorial.Reach(gameManager, 28);
    ShowHint();
  }
  if (audio) audio->Play(kBlowSound);
}

// Takes one cooling step per coolingInterval until the rule says the heat no longer cools. The
// rule is rebuilt each round, so changed settings or a new slider maximum take effect while the
// fire burns.
Routine Forge_Blow::SlowDownValue() {
  onDrop = true;
  if (fireEffect) fireEffect->Play();
  while (slider) {
    const HeatRule rule = Rule();
    if (!rule.Cools(slider->value())) break;
    slider->SetValue(rule.AfterCooling(slider->value()));
    ScaleFire(slider->value());
    if (gameManager && gameManager->services.audio) {
      gameManager->services.audio->SetGroupVolume(kFireSound, slider->value());
    }
    co_await Wait(coolingInterval);
  }
  onDrop = false;
}

void Forge_Blow::PressBellows() {
  if (!bellows || bellowsPressed.empty()) return;
  // Saved at the first press only: a later press can come while the pressed picture still shows,
  // and would save that one as the open bellows.
  if (bellowsOpen_.empty()) bellowsOpen_ = bellows->sprite;
  bellows->sprite = bellowsPressed;
  SequenceHandle release = engine().Tweens().NewSequence();
  SpriteRenderer* sprite = bellows;
  const std::string open = bellowsOpen_;
  release.AppendInterval(pressTime);
  release.AppendCallback([sprite, open] { sprite->sprite = open; });
  release.SetTarget(&bellows->gameObject());
  release.Play();
}

void Forge_Blow::ScaleFire(float heat) const {
  if (!fireEffect || !slider || slider->maxValue() <= 0.0f) return;
  // The flame's size is the heat's share of the maximum: a heat of 0.5 on a slider up to 2 gives
  // 0.25.
  const float scale = heat / slider->maxValue();
  fireEffect->gameObject().transform.localScale = {scale, scale, scale};
}

void Forge_Blow::MeltButton() {
  if (!selectMatPanel || !selectMatPanel->itemSlot) return;
  ItemSlotManager& slot = *selectMatPanel->itemSlot;
  if (!slot.IsAssigned()) {
    selectMatPanel->Warn();
    return;
  }
  MA_Item* ore = slot.GetInfo();
  if (IngotOf(ore->ID) == 0) {
    if (gameManager) gameManager->Notification(Noti::Disable_Melt);
    return;
  }
  selectMatPanel->ClearWarning();
  // Kind, amount and grade must all be read before Unassign below; from here on these two fields
  // are what the furnace owes the player.
  materialNum = ore->ID;
  materialAmount = slot.item_Amount;
  isReady = true;
  if (_Pot) _Pot->isReady = true;
  CraftingRecord(gameManager).Consume(ore, materialAmount, slot.grade);
  slot.Unassign();
  selectMatPanel->Close();
  SetShown(bar, true);
  if (slider) SetShown(&slider->gameObject(), true);
  SetShown(liquid, true);
  SetInteractable(thisButton, true);
  SetInteractable(forgePotButton, false);
  tutorial.Reach(gameManager, 27);
  ShowHint();
}

void Forge_Blow::Initialize() {
  if (selectMatPanel) {
    if (selectMatPanel->meltButton) selectMatPanel->meltButton->SetActive(false);
    selectMatPanel->ClearWarning();
  }
  if (liquid) {
    // Killed before the reset, or a rise still under way would carry the liquid off its default
    // place again.
    engine().Tweens().KillTweensOf(liquid);
    liquid->transform.localPosition = liquidDefaultPos;
    liquid->SetActive(false);
  }
  if (fireImage) fireImage->transform.localScale = {1.0f, 1.0f, 1.0f};
  if (fireEffect) {
    fireEffect->gameObject().transform.localScale = {0.0f, 0.0f, 0.0f};
    fireEffect->Stop();
  }
  if (slider) {
    slider->SetValue(0.0f);
    SetShown(&slider->gameObject(), false);
  }
  SetShown(bar, false);
  StopAllRoutines();
  // A stopped routine never reaches its own last line, so onDrop is cleared here; left on, it
  // would keep the next tap from starting the cooling.
  onDrop = false;
  done = false;
}

void Forge_Blow::GetIngotButton() {
  ItemDatabase* database = gameManager && gameManager->itemDatabase ? gameManager->itemDatabase
                                                                    : ItemDatabase::Instance();
  if (!database || !gameManager) return;
  materialItem = database->GetByItemID(IngotOf(materialNum));
  if (!materialItem) return;
  if (gameManager->CheckInventoryEmpty()) {
    GetIngot();
    tutorial.Reach(gameManager, 29);
  } else if (gameManager->CheckStock(materialItem)) {
    GetIngot();
  } else {
    gameManager->Notification(Noti::FullInventory);
  }
}

// The caller must have set materialItem and checked gameManager and the room, as none of it is
// tested here. Each ore gives one ingot: 5 ore come back as 5 ingots.
void Forge_Blow::GetIngot() {
  gameManager->AddItem(materialItem, materialAmount, 0, true, 0);
  isReady = false;
  materialAmount = 0;
  if (_Pot) {
    _Pot->isReady = false;
    _Pot->isCompleted = false;
    SetShown(_Pot->meltedIron, false);
    SetInteractable(_Pot->meltedIronButton, false);
  }
  SetInteractable(thisButton, false);
  SetInteractable(forgePotButton, true);
  if (gameManager->materialInfo) gameManager->materialInfo->RefreshAmount();
  ShowHint();
}

void Forge_Blow::ShowHint() {
  // Tested from the last stage backwards, because `done` can still be set when the pot is
  // completed. Whether the liquid has risen is read off the pot's button, which Blow turns on at
  // the end of the rise.
  if (_Pot && _Pot->isCompleted) {
    Hint("Forge_Hint_Poured");
  } else if (done) {
    const bool risen = forgePotButton && forgePotButton->interactable;
    Hint(risen ? "Forge_Hint_Molten" : "Forge_Hint_Rising");
  } else if (isReady) {
    Hint("Forge_Hint_Heat");
  } else {
    Hint("Forge_Hint_Idle");
  }
}

void Forge_Blow::Hint(const std::string& key) {
  if (hintText && hintText->textKey() != key) hintText->SetTextKey(key);
}

}  // namespace anvil
