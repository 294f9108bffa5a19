/*
 * Works one ingot into a part in a fixed course: confirm an ingot in the material panel, choose a
 * shape, strike until that shape's bar is full, take the part. Flags carry the stage: isReady and
 * isReadyMatter mean the anvil is in use, isSelected that a shape is chosen, startHammering that a
 * first blow was struck, isHammering that a swing has yet to land. materialItem holds the ingot
 * until it is given back or becomes the part, and selectNum picks the bar, formed object and part.
 * Initialize returns the anvil to idle after either ending.
 */
#include "crafting/Hammer.h"

#include "core/GameManager.h"
#include "core/TextString.h"
#include "crafting/CraftingRecord.h"
#include "crafting/SelectMaterialPanel.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/MaterialInfoManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/animation/ParticleHandle.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "progression/SkillManager.h"

namespace anvil {

namespace {

constexpr int kHammeringSkill = 6;

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetAlpha(Image* image, float alpha) {
  if (image) image->color.a = alpha;
}

}  // namespace

void Hammer::Awake() {
  if (hammer) {
    hammerDefaultPos = hammer->transform.localPosition;
    hammerDfaultRot = hammer->transform.localEulerAngles;
  }
  RefreshHammerButton();
  ShowHint();
}

void Hammer::Update(float /*deltaTime*/) {
  // An ingot laid on the anvil and not yet worked goes back when the smith walks away.
  if (CanCancel() && gameManager && station >= 0 && gameManager->positionNum != station) {
    CancelButton();
  }
  // The Cancel button is there only while it would give the ingot back.
  if (cancelButton && cancelButton->activeSelf() != CanCancel()) {
    cancelButton->SetActive(CanCancel());
  }
}

void Hammer::ReadyHammering() {
  // The panel opens only for an idle anvil, so a second ingot cannot replace the one being worked.
  if (isReady || isReadyMatter || !selectMatPanel || !gameManager) return;
  const Localization* texts = gameManager->services.localization;
  selectMatPanel->Open(SelectMaterialPanel::Confirm::Hammer,
                       texts ? TextString::Shared(*texts).Header_Hammer : std::string{}, false);
}

void Hammer::SelectMaterialButton() {
  if (!selectMatPanel || !selectMatPanel->itemSlot) return;
  ItemSlotManager& slot = *selectMatPanel->itemSlot;
  if (!slot.IsAssigned()) {
    selectMatPanel->Warn();
    return;
  }
  const int ingot = slot.GetInfo()->ID;
  if (!ShapeTable::IsIngot(ingot)) {
    if (gameManager) gameManager->Notification(Noti::Disable_Material);
  } else {
    ShowParts(ingot);
    Set();
  }
  tutorial.Reach(gameManager, 31);
}

void Hammer::ShowParts(int ingot) {
  // A 0 in this table means the ingot has no part of that shape, and its button and bar are
  // hidden. Positions here match the type passed to SelectType.
  const std::array<int, ShapeTable::kShapes> parts = ShapeTable::PartsOf(ingot);
  ItemDatabase* database = gameManager && gameManager->itemDatabase ? gameManager->itemDatabase
                                                                    : ItemDatabase::Instance();
  for (std::size_t i = 0; i < btn.size(); ++i) {
    SetShown(btn[i], parts[i] != 0);
    if (slider[i]) SetShown(&slider[i]->gameObject(), parts[i] != 0);
    const MA_Item* part = database && parts[i] != 0 ? database->GetByItemID(parts[i]) : nullptr;
    if (partIcon[i]) partIcon[i]->sprite = part ? part->itemIcon : std::string{};
    if (partName[i]) partName[i]->SetTextKey(part ? part->itemName : std::string{});
  }
}

// Relies on SelectMaterialButton having checked that the panel and slot exist and that the slot
// holds an ingot.
void Hammer::Set() {
  ItemSlotManager& slot = *selectMatPanel->itemSlot;
  selectMatPanel->ClearWarning();
  // The item and its grade must be read before Unassign empties the slot. From here on
  // materialItem is what the anvil knows of the ingot.
  materialItem = slot.GetInfo();
  CraftingRecord(gameManager).Consume(materialItem, 1, slot.grade);
  // One ingot goes on the anvil; any more that came into the slot go back.
  slot.DecreaseItem(1);
  if (slot.IsAssigned()) selectMatPanel->ReturnGoods();
  slot.Unassign();
  selectMatPanel->Close();
  SetShown(UI, true);
  SetShown(hitIron, true);
  isReady = true;
  isReadyMatter = true;
  RefreshHammerButton();
  ShowHint();
}

void Hammer::SelectType(int type) {
  // The range matters because selectNum later indexes the bars and the formed objects.
  if (!isReady || type < 0 || type >= ShapeTable::kShapes) return;
  isSelected = true;
  for (std::size_t i = 0; i < btnImage.size(); ++i) {
    Image* image = btnImage[i];
    if (!image) continue;
    // Without this, a fade begun by an earlier choice would go on brightening a shape that is no
    // longer selected.
    engine().Tweens().KillTweensOf(&image->gameObject());
    if (static_cast<int>(i) == type) {
      engine()
          .Tweens()
          .To([image] { return image->color.a; }, [image](float a) { SetAlpha(image, a); }, 1.0f,
              highlightFade)
          .SetTarget(&image->gameObject());
    } else {
      SetAlpha(image, 0.0f);
    }
  }
  selectNum = type;
  RefreshHammerButton();
  ShowHint();
}

void Hammer::HammeringButton() {
  // A blow is refused until the last one has landed. The impact callback clears isHammering before
  // the afterImpact pause, so a new blow may cut that pause short, which is why the old tweens are
  // killed and the model put back below.
  if (!isReady || !isSelected || isHammering) return;
  isHammering = true;
  if (!startHammering) {
    // Set by the first blow and kept until Initialize, so the bars are zeroed once per ingot and
    // progress adds up from blow to blow.
    startHammering = true;
    for (Slider* bar : slider) {
      if (bar) bar->SetValue(0.0f);
    }
  }
  RefreshHammerButton();
  TweenManager& tweens = engine().Tweens();
  if (hammer) {
    tweens.KillTweensOf(hammer);
    hammer->SetActive(false);
    hammer->transform.localPosition = hammerDefaultPos;
    hammer->transform.localEulerAngles = hammerDfaultRot;
    SequenceHandle swing = tweens.NewSequence();
    GameObject* model = hammer;
    swing.AppendCallback([model] { model->SetActive(true); });
    swing.Append(tweens.Rotate(*hammer, hammerSetRot, hammeringSpeedTime));
    swing.AppendCallback([this] {
      isHammering = false;
      RefreshHammerButton();
      ShakeCamera();
      if (sparkEffect) sparkEffect->Play();
      if (gameManager && gameManager->services.audio)
        gameManager->services.audio->Play(kClingSound);
    });
    swing.AppendInterval(afterImpact);
    swing.AppendCallback([model] { model->SetActive(false); });
    swing.SetTarget(hammer);
    swing.Play();
  } else {
    // With no model there is no impact callback to clear the flag, so it is cleared at once and
    // the next blow can follow.
    isHammering = false;
    RefreshHammerButton();
  }
  // The bar rises as soon as the swing is started, without waiting for the impact.
  if (Slider* bar = slider[static_cast<std::size_t>(selectNum)]) SetValue(*bar);
}

void Hammer::SetValue(Slider& bar) {
  const int points = CraftingRecord(gameManager).SkillPoints(kHammeringSkill);
  const int perPoint =
      gameManager && gameManager->skillManager ? gameManager->skillManager->hammerPoint : 0;
  // Skill adds whole units: 3 points at a hammerPoint of 2 add 6 to touchPoint. Without a skill
  // manager the blow is worth touchPoint alone.
  bar.SetValue(bar.value() + touchPoint + static_cast<float>(points * perPoint));
  if (bar.value() < bar.maxValue()) return;
  SetShown(hitIron, false);
  SetShown(formedObj[static_cast<std::size_t>(selectNum)], true);
  for (GameObject* button : btn) SetShown(button, false);
  for (Slider* each : slider) {
    if (each) SetShown(&each->gameObject(), false);
  }
  // Blocks further blows while the part waits, though isReady stays true. selectNum is kept
  // because GetTheFormed still needs it.
  isSelected = false;
  RefreshHammerButton();
  SetShown(getButton, true);
  // Has to follow the showing of getButton, which ShowHint reads to tell that the part is done.
  ShowHint();
}

void Hammer::GetTheFormed() {
  if (!gameManager || !materialItem) return;
  // Leaving here changes nothing, so the finished part stays on the anvil and can be taken once
  // there is room.
  if (!gameManager->CheckInventoryEmpty()) {
    gameManager->Notification(Noti::FullInventory);
    return;
  }
  ItemDatabase* database =
      gameManager->itemDatabase ? gameManager->itemDatabase : ItemDatabase::Instance();
  // The part comes from the ingot's ID and the chosen shape, so it is looked up before
  // materialItem is cleared.
  resultItem =
      database ? database->GetByItemID(ShapeTable::PartOf(materialItem->ID, selectNum)) : nullptr;
  if (!resultItem) return;
  gameManager->AddItem(resultItem, 1, 0, true, 0, 999);
  // The ingot became the part: nothing is left to give back.
  materialItem = nullptr;
  SetShown(formedObj[static_cast<std::size_t>(selectNum)], false);
  SetShown(getButton, false);
  // Initialize leaves resultItem alone, so the results panel below can still show it.
  Initialize();
  SelectMaterialPanel::ShowResults(resultPanel, resultSlot[0], resultItem, 1, resultSlot[1],
                                   nullptr, 0);
  if (gameManager->materialInfo) gameManager->materialInfo->RefreshAmount();
  if (gameManager->services.audio) gameManager->services.audio->Play(kCompleteSound);
  tutorial.Reach(gameManager, 33);
}

bool Hammer::CanCancel() const {
  // The ingot can go back until a shape is chosen. startHammering is tested as well because a full
  // bar clears isSelected, and a worked ingot must not be returned beside its part.
  return isReadyMatter && materialItem && !isSelected && !startHammering;
}

void Hammer::CancelButton() {
  if (!CanCancel() || !gameManager) return;
  // The ingot waits on the anvil while the inventory has no room for it.
  if (!gameManager->CheckInventoryEmpty() && !gameManager->CheckStock(materialItem)) {
    gameManager->Notification(Noti::FullInventory);
    return;
  }
  gameManager->AddItem(materialItem, 1, 0, true, 0, 999);
  // Cleared once the ingot is back in the inventory, so CanCancel turns false and it cannot be
  // given twice.
  materialItem = nullptr;
  Initialize();
}

// Does not touch materialItem: GetTheFormed and CancelButton settle the ingot and clear the
// pointer before calling this.
void Hammer::Initialize() {
  isReady = false;
  isReadyMatter = false;
  startHammering = false;
  isSelected = false;
  if (selectMatPanel && selectMatPanel->IsOpen()) selectMatPanel->Close();
  if (hammer) {
    engine().Tweens().KillTweensOf(hammer);
    hammer->SetActive(false);
    hammer->transform.localPosition = hammerDefaultPos;
    hammer->transform.localEulerAngles = hammerDfaultRot;
  }
  // Killing the swing also drops the impact callback that would have cleared this flag, so it is
  // cleared by hand.
  isHammering = false;
  SetShown(hitIron, false);
  for (GameObject* formed : formedObj) SetShown(formed, false);
  for (GameObject* button : btn) SetShown(button, false);
  for (Image* image : btnImage) SetAlpha(image, 0.0f);
  for (Slider* bar : slider) {
    if (!bar) continue;
    bar->SetValue(0.0f);
    // Undoes the hiding done by the finishing blow; ShowParts decides again for the next ingot.
    SetShown(&bar->gameObject(), true);
  }
  SetShown(UI, false);
  SetShown(getButton, false);
  RefreshHammerButton();
  ShowHint();
}

void Hammer::ShakeCamera() {
  // Copied before each shake, so changed settings take effect at the next blow.
  shake_.duration = shake_CameraDur;
  shake_.strength = shake_CameraStr;
  shake_.vibrato = shake_CameraVib;
  shake_.randomness = shake_CameraRan;
  shake_.Play(mainCamera ? mainCamera : (gameManager ? gameManager->mainCamera : nullptr),
              optionManager, gameManager);
}

void Hammer::RefreshHammerButton() const {
  if (!hammer_Button) return;
  // Mirrors the guard in HammeringButton, so it must be called again whenever one of these flags
  // changes.
  hammer_Button->interactable = isReady && isSelected && !isHammering;
}

void Hammer::ShowHint() {
  // The latest stage is tested first, because isReady stays true through the later ones and would
  // hide their hints.
  if (getButton && getButton->activeSelf()) {
    Hint("Anvil_Hint_Done");
  } else if (isSelected) {
    Hint("Anvil_Hint_Hammer");
  } else if (isReady) {
    Hint("Anvil_Hint_Shape");
  } else {
    Hint("Anvil_Hint_Idle");
  }
}

void Hammer::Hint(const std::string& key) {
  if (hintText && hintText->textKey() != key) hintText->SetTextKey(key);
}

}  // namespace anvil
