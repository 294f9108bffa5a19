/*
 * Runs the log-splitting station, where a moving marker decides whether a strike hits. SwingAxe
 * opens the material panel while the block is empty and strikes once a log lies there;
 * SelectMaterial checks for room and leads through CheckMaterial to GetStart, which puts the log
 * up and starts the marker. Swing judges the marker and plays a tween sequence that ends in
 * HitResult or MissResult. isOnMaterial says a log is up, isReady that a strike is accepted, and
 * chance is 1 until a miss and then 0. Initialize returns the station to its empty state.
 */
#include "crafting/Axe.h"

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
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "progression/SkillManager.h"

namespace anvil {

namespace {

constexpr int kWoodcuttingSkill = 0;
constexpr float kResultRise = 15.0f;

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Pose(GameObject* object, const Vector3& position, const Vector3& angles) {
  if (!object) return;
  object->transform.localPosition = position;
  object->transform.localEulerAngles = angles;
}

}  // namespace

// The placed poses are recorded before anything moves, because Swing and Initialize put the axe
// and log halves back to them.
void Axe::Awake() {
  if (axe) {
    axe_defaultPos = axe->transform.localPosition;
    axe_defaultRot = axe->transform.localEulerAngles;
    axe_swingRot = axe_defaultRot;
  }
  if (logHalf_1) {
    logHalf_1_defaultPos = logHalf_1->transform.localPosition;
    logHalf_1_defaultRot = logHalf_1->transform.localEulerAngles;
  }
  if (logHalf_2) {
    logHalf_2_defaultPos = logHalf_2->transform.localPosition;
    logHalf_2_defaultRot = logHalf_2->transform.localEulerAngles;
  }
  if (result_Text) {
    resultText_defaultPos = result_Text->gameObject().transform.localPosition;
    SetShown(&result_Text->gameObject(), false);
  }
  TakeUpAxe(false);
  SetShown(log, false);
  SetShown(logHalf_1, false);
  SetShown(logHalf_2, false);
  SetShown(axe_Canvas, false);
  ShowHint();
}

void Axe::TakeUpAxe(bool raised) {
  // One axe at a time: raised while it swings, or left bitten into the block.
  SetShown(axe, raised);
  SetShown(axeResting, !raised);
}

void Axe::Start() { InitParam(); }

// After a miss chance is 0, so a log that has already yielded a branch stays on the block; during
// a swing isReady is false. A negative station turns the return off.
void Axe::Update(float /*deltaTime*/) {
  // A log on the block not yet swung at goes back when the smith walks away.
  if (isOnMaterial && isReady && chance == 1 && gameManager && station >= 0 &&
      gameManager->positionNum != station) {
    GiveLogBack();
  }
}

// With no room the log stays up and no state changes, so Update tries again on its next call while
// the conditions hold.
void Axe::GiveLogBack() {
  MA_Item* tree = Tree();
  if (!tree) return;
  if (!gameManager->CheckInventoryEmpty() && !gameManager->CheckStock(tree)) return;
  Give(tree, 1);
  Initialize();
  SetAxeButton(true);
}

// Without a database the items stay unset, and SelectMaterial calls this again while oakTree is
// null. Trees are later recognised by comparing pointers, so slots must hold these same objects.
void Axe::InitParam() {
  ItemDatabase* database = gameManager && gameManager->itemDatabase ? gameManager->itemDatabase
                                                                    : ItemDatabase::Instance();
  if (!database) return;
  oakTree = database->GetByItemID(kOakTree);
  mapleTree = database->GetByItemID(kMapleTree);
  ebonyTree = database->GetByItemID(kEbonyTree);
  oakWood = database->GetByItemID(kOakWood);
  mapleWood = database->GetByItemID(kMapleWood);
  ebonyWood = database->GetByItemID(kEbonyWood);
  oakTreeBranches = database->GetByItemID(kBranches);
}

void Axe::SwingAxe() {
  if (isOnMaterial) {
    Swing();
    return;
  }
  if (!selectPanel || !gameManager) return;
  const Localization* texts = gameManager->services.localization;
  selectPanel->Open(SelectMaterialPanel::Confirm::Axe,
                    texts ? TextString::Shared(*texts).Header_Axe : std::string{}, false);
}

// Works from the item in the slot, since whichItem is not set until CheckMaterial accepts the
// tree.
MA_Item* Axe::WoodOf(const MA_Item* tree) const {
  if (!tree) return nullptr;
  if (tree == oakTree) return oakWood;
  if (tree == mapleTree) return mapleWood;
  if (tree == ebonyTree) return ebonyWood;
  return nullptr;
}

MA_Item* Axe::Tree() const {
  switch (whichItem) {
    case 1:
      return oakTree;
    case 2:
      return mapleTree;
    case 3:
      return ebonyTree;
    default:
      return nullptr;
  }
}

MA_Item* Axe::Wood() const {
  switch (whichItem) {
    case 1:
      return oakWood;
    case 2:
      return mapleWood;
    case 3:
      return ebonyWood;
    default:
      return nullptr;
  }
}

void Axe::SelectMaterial() {
  if (!selectPanel || !selectPanel->itemSlot || !gameManager) return;
  if (!oakTree) InitParam();
  const ItemSlotManager& slot = *selectPanel->itemSlot;
  if (!slot.IsAssigned()) {
    gameManager->Notification(Noti::Deficient_Material);
    return;
  }
  // One log can yield two kinds of item, branches after a miss and wood after a hit, so two free
  // places settle the matter; otherwise existing stock has to take at least one kind.
  if (gameManager->CheckInventoryEmptyByAmount(2)) {
    CheckMaterial();
    return;
  }
  MA_Item* wood = WoodOf(slot.GetInfo());
  if (!wood) return;
  CheckInventory(wood);
}

// Reached when two places are not free. Both kinds in stock need no place, one in stock leaves one
// to find, and neither in stock would need two, so that case is refused without a further look.
void Axe::CheckInventory(MA_Item* wood) {
  const bool branches = gameManager->CheckStock(oakTreeBranches);
  const bool woods = gameManager->CheckStock(wood);
  if (branches && woods) {
    CheckMaterial();
  } else if (!branches && !woods) {
    gameManager->Notification(Noti::FullInventory);
  } else if (gameManager->CheckInventoryEmpty()) {
    CheckMaterial();
  } else {
    gameManager->Notification(Noti::FullInventory);
  }
}

void Axe::CheckMaterial() {
  MA_Item* tree = selectPanel->itemSlot->GetInfo();
  const int which = tree == oakTree ? 1 : tree == mapleTree ? 2 : tree == ebonyTree ? 3 : 0;
  // The null test matters when the database items are unset: a null tree would then equal oakTree
  // and come out as 1.
  if (which == 0 || !tree) {
    gameManager->Notification(Noti::Disable_Material);
    return;
  }
  GetStart(tree);
  whichItem = which;
  isOnMaterial = true;
  if (gameManager->window_Inventory) gameManager->window_Inventory->Hide();
  // GetStart updated the hint while isOnMaterial was still false, so it is chosen again here.
  ShowHint();
}

void Axe::GetStart(MA_Item* tree) {
  ItemSlotManager& slot = *selectPanel->itemSlot;
  chance = 1;
  // The slot's grade is read before the slot is emptied and unassigned below.
  CraftingRecord(gameManager).Consume(tree, 1, slot.grade);
  // One log goes on the block; any more that came into the slot go back.
  slot.DecreaseItem(1);
  if (slot.IsAssigned()) selectPanel->ReturnGoods();
  slot.Unassign();
  selectPanel->Close();
  isReady = true;
  // The axe stays bitten into the block beside the log until the strike pulls it out.
  TakeUpAxe(false);
  SetShown(log, true);
  SetShown(axe_Canvas, true);
  SetAxeButton(true);
  StartMarker();
  tutorial.Reach(gameManager, 36);
  ShowHint();
}

AxeMarker::Sweep Axe::CurrentSweep() const {
  const int points = CraftingRecord(gameManager).SkillPoints(kWoodcuttingSkill);
  const SkillManager* skills = gameManager ? gameManager->skillManager : nullptr;
  return AxeMarker::For(points, skills ? skills->LimitOf(kWoodcuttingSkill) : 0);
}

// The marker loops back and forth without end until StopMarker kills it. A sweep marked still
// leaves it resting at its start with no tween.
void Axe::StartMarker() {
  StopMarker();
  if (!slider) return;
  const AxeMarker::Sweep sweep = CurrentSweep();
  slider->SetValue(sweep.from);
  if (sweep.still) return;
  Slider* bar = slider;
  marker_ = engine()
                .Tweens()
                .To([bar] { return bar->value(); }, [bar](float value) { bar->SetValue(value); },
                    sweep.to, sliderMoveTime)
                .SetEase(Ease::InOutCubic)
                .SetLoops(-1, LoopType::Yoyo)
                .SetTarget(&slider->gameObject());
}

void Axe::StopMarker() {
  if (marker_.IsActive()) marker_.Kill();
  marker_ = {};
}

void Axe::Swing() {
  // A swing is taken once: strikes while the axe is on its way count for nothing.
  if (!isReady || !axe) return;
  isReady = false;
  shake_.duration = shake_CameraDur;
  shake_.strength = shake_CameraStr;
  shake_.vibrato = shake_CameraVib;
  shake_.randomness = shake_CameraRan;
  shake_.Play(mainCamera ? mainCamera : gameManager->mainCamera, optionManager, gameManager);
  StopMarker();
  SetAxeButton(false);
  // The strike is judged here, before the animation, on the value at which the marker was stopped;
  // without a slider it is a miss.
  const bool hit = slider && AxeMarker::IsHit(slider->value(), sliderMin, sliderMax);
  axe_swingRot = axe_defaultRot;
  axe_swingRot.z = hit ? hitAngle : missAngle;
  // The strike pulls the axe out of the block and swings it from overhead.
  Pose(axe, axe_defaultPos, axe_defaultRot);
  TakeUpAxe(true);
  TweenManager& tweens = engine().Tweens();
  SequenceHandle sequence = tweens.NewSequence();
  sequence.Append(tweens.Rotate(*axe, axe_swingRot, swingSpeedTime).SetEase(Ease::InBack));
  if (hit) {
    // The log splits just before the axe finishes turning: a swing of 0.5 seconds shows it at 0.4,
    // and one shorter than 0.1 at 0.
    sequence.InsertCallback(std::max(swingSpeedTime - 0.1f, 0.0f), [this] { HitEffect(); });
    sequence.AppendInterval(resultDelay);
    sequence.AppendCallback([this] { HitResult(); });
  } else {
    sequence.AppendCallback([this] {
      ResultText("bad!", failedColor);
      if (gameManager->services.audio) gameManager->services.audio->Play(kFailedSound);
    });
    sequence.AppendInterval(resultDelay);
    sequence.AppendCallback([this] { MissResult(); });
  }
  sequence.SetTarget(axe);
  sequence.Play();
}

void Axe::HitEffect() {
  if (impactEffect) impactEffect->Play();
  SetShown(log, false);
  SetShown(logHalf_1, true);
  SetShown(logHalf_2, true);
  ResultText("success!", successColor);
  if (gameManager->services.audio) gameManager->services.audio->Play(kSuccessSound);
}

// A first-strike hit gives 2 wood. After a miss it gives 1 wood, and the branch on the panel is
// the one MissResult already handed over.
void Axe::HitResult() {
  if (chance == 1) {
    Give(Wood(), 2);
    ShowResult(Wood(), 2, nullptr, 0);
  } else {
    Give(Wood(), 1);
    ShowResult(oakTreeBranches, 1, Wood(), 1);
  }
  if (gameManager->materialInfo) gameManager->materialInfo->RefreshAmount();
  tutorial.Reach(gameManager, 37);
  Initialize();
  SetAxeButton(true);
}

void Axe::MissResult() {
  if (chance <= 0) {
    // The panel sums up both misses, 2 branches, while 1 is added now because the first miss added
    // the other.
    ShowResult(oakTreeBranches, 2, nullptr, 0);
    Give(oakTreeBranches, 1);
    if (gameManager->materialInfo) gameManager->materialInfo->RefreshAmount();
    Initialize();
  } else {
    // The log stays for one more strike, so the axe, marker and isReady are set up again as they
    // were for the first.
    chance = 0;
    Pose(axe, axe_defaultPos, axe_defaultRot);
    TakeUpAxe(false);
    Give(oakTreeBranches, 1);
    isReady = true;
    StartMarker();
    ShowHint();
  }
  SetAxeButton(true);
}

void Axe::Give(MA_Item* item, int amount) const {
  if (item) gameManager->AddItem(item, amount, 0, true, 0);
}

void Axe::ShowResult(MA_Item* first, int firstAmount, MA_Item* second, int secondAmount) {
  SelectMaterialPanel::ShowResults(resultPanel, resultSlot_1, first, firstAmount, resultSlot_2,
                                   second, secondAmount);
}

// The button is left to the callers, which switch it on themselves, and whichItem keeps its value.
void Axe::Initialize() {
  Pose(axe, axe_defaultPos, axe_defaultRot);
  TakeUpAxe(false);
  Pose(logHalf_1, logHalf_1_defaultPos, logHalf_1_defaultRot);
  Pose(logHalf_2, logHalf_2_defaultPos, logHalf_2_defaultRot);
  SetShown(log, false);
  SetShown(logHalf_1, false);
  SetShown(logHalf_2, false);
  isReady = false;
  isOnMaterial = false;
  SetShown(axe_Canvas, false);
  // Stopped before the slider is zeroed, so the tween cannot write over the 0.
  StopMarker();
  if (slider) slider->SetValue(0.0f);
  chance = 0;
  ShowHint();
}

void Axe::ResultText(const std::string& key, const Color& color) {
  if (!result_Text) return;
  GameObject& word = result_Text->gameObject();
  // An earlier word may still be moving; its tween is ended so that it cannot shift or hide the
  // new one.
  engine().Tweens().KillTweensOf(&word);
  word.transform.localPosition = resultText_defaultPos;
  word.SetActive(true);
  result_Text->SetTextKey(key);
  result_Text->color = color;
  Vector3 raised = resultText_defaultPos;
  raised.y -= kResultRise;
  const Vector3 rest = resultText_defaultPos;
  GameObject* shown = &word;
  engine().Tweens().LocalMove(word, raised, 1.0f).OnComplete([shown, rest] {
    shown->transform.localPosition = rest;
    shown->SetActive(false);
  });
}

void Axe::SetAxeButton(bool on) const {
  if (thisButton) thisButton->interactable = on;
}

void Axe::ShowHint() {
  if (!hintText) return;
  const std::string key = isOnMaterial ? "Axe_Hint_Swing" : "Axe_Hint_Idle";
  // ShowHint is called after several state changes, so a key that is already shown is left alone.
  if (hintText->textKey() != key) hintText->SetTextKey(key);
}

}  // namespace anvil
