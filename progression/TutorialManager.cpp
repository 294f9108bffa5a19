/*
 * Runs two scripted tutorials over a single table of lines. stringNum is the next line to show:
 * ShowTutorialText types it, advances the number and lets PerformLine do what belongs to that
 * line, such as moving a pointer or unlocking a control. A line that waits for the player clears
 * dialog, and Resume continues once the awaited step is reported with the matching number.
 * Finishing or skipping stores a preference flag that keeps that tutorial from starting again.
 */
#include "progression/TutorialManager.h"

#include <algorithm>
#include <memory>

#include "adventure/AdventureManager.h"
#include "core/DataController.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "items/ItemDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Utf8.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace anvil {

namespace {

// Line 6 was written after the others: its key comes last in the table of texts.
constexpr std::array<const char*, TutorialManager::kLineCount> kLineKeys = {
    "Tut_Dialog_0",  "Tut_Dialog_1",  "Tut_Dialog_2",  "Tut_Dialog_3",  "Tut_Dialog_4",
    "Tut_Dialog_5",  "Tut_Dialog_38", "Tut_Dialog_6",  "Tut_Dialog_7",  "Tut_Dialog_8",
    "Tut_Dialog_9",  "Tut_Dialog_10", "Tut_Dialog_11", "Tut_Dialog_12", "Tut_Dialog_13",
    "Tut_Dialog_14", "Tut_Dialog_15", "Tut_Dialog_16", "Tut_Dialog_17", "Tut_Dialog_18",
    "Tut_Dialog_19", "Tut_Dialog_20", "Tut_Dialog_21", "Tut_Dialog_22", "Tut_Dialog_23",
    "Tut_Dialog_24", "Tut_Dialog_25", "Tut_Dialog_26", "Tut_Dialog_27", "Tut_Dialog_28",
    "Tut_Dialog_29", "Tut_Dialog_30", "Tut_Dialog_31", "Tut_Dialog_32", "Tut_Dialog_33",
    "Tut_Dialog_34", "Tut_Dialog_35", "Tut_Dialog_36", "Tut_Dialog_37"};

// The stations the forge tutorial walks through, as steps of the right arrow from the
// counters: the furnace is one step right, the anvil three further, the chopping block one
// back.
constexpr int kStepsToAnvil = 3;

}  // namespace

const std::array<const char*, TutorialManager::kLineCount>& TutorialManager::LineKeys() {
  return kLineKeys;
}

void TutorialManager::Awake() { TranslateLines(); }

GameManager* TutorialManager::Game() const {
  return gameManager ? gameManager : GameManager::Instance();
}

PreferenceStore* TutorialManager::Preferences() const {
  const GameManager* game = Game();
  return game ? game->services.preferences : nullptr;
}

// Never below 1, and 1 when no record can be reached, so callers can compare levels without
// checking for a missing game.
int TutorialManager::Level() const {
  const GameManager* game = Game();
  if (!game || !game->dataController) return 1;
  return std::max(1, game->dataController->playerData.level);
}

bool TutorialManager::Running() const {
  const GameManager* game = Game();
  return game && game->isOnTutorial;
}

void TutorialManager::TranslateLines() {
  const GameManager* game = Game();
  const Localization* texts = game ? game->services.localization : nullptr;
  // The keys are filled in first, so the list has its full length and readable entries even
  // without a localization.
  tutorial_String.assign(kLineKeys.begin(), kLineKeys.end());
  if (!texts) return;
  for (std::size_t i = 0; i < kLineKeys.size(); ++i) {
    tutorial_String[i] = texts->Translate(kLineKeys[i]);
  }
}

// ---- starting -------------------------------------------------------------------------------

void TutorialManager::StartTutorials() {
  GameManager* game = Game();
  const PreferenceStore* prefs = Preferences();
  if (!game || !prefs) return;
  // The two branches exclude each other: the basic tutorial needs level 1, the forge one a higher
  // level, and Begin sets isOnTutorial in between.
  if (!prefs->GetBool(kBasicFlag, false) && !game->isOnTutorial && Level() == 1) {
    // Everything is locked for the basic tutorial; its lines then unlock controls one by one as
    // the player needs them.
    SetEveryControl(false);
    Begin(0);
  }
  if (!prefs->GetBool(kForgeFlag, false) && !game->isOnTutorial && Level() > 1) {
    Begin(kForgeFirstLine);
  }
}

// Uses the game manager unchecked, so callers must have made sure it exists. The state is set at
// once and only the first line waits, so other features see a running tutorial during the delay.
void TutorialManager::Begin(int firstLine) {
  GameManager* game = Game();
  game->tutorialManager = this;
  game->isOnTutorial = true;
  dialog = true;
  stringNum = firstLine;
  StartRoutine(ShowAfterStart());
}

Routine TutorialManager::ShowAfterStart() {
  co_await Wait(startDelay);
  // If the tutorial was skipped during the delay, this call finds it no longer running and just
  // closes the display.
  ShowTutorialText();
}

void TutorialManager::StartForgeTutorial() {
  GameManager* game = Game();
  const PreferenceStore* prefs = Preferences();
  // Stricter than StartTutorials, which accepts any level above 1: this entry works at exactly
  // level 2, and shows its first line without the start delay.
  if (!game || !prefs || game->isOnTutorial || Level() != 2) return;
  if (prefs->GetBool(kForgeFlag, false)) return;
  game->isOnTutorial = true;
  stringNum = kForgeFirstLine;
  dialog = true;
  ShowTutorialText();
}

// ---- showing a line -------------------------------------------------------------------------

void TutorialManager::ShowTutorialText() {
  if (!Running()) {
    // The last line of a tutorial stays up until it is tapped away.
    CloseDisplay();
    return;
  }
  // A paused tutorial keeps its place; only the box goes away until Resume sets dialog again.
  if (!dialog) {
    if (tutorial_TextBox) tutorial_TextBox->SetActive(false);
    return;
  }
  if (stringNum < 0 || stringNum >= kLineCount) return;
  // The previous reveal is stopped before the text is cleared, or its next step would write old
  // letters over the new line.
  textSeq.Kill(true);
  if (tutorial_Text) tutorial_Text->SetText("");
  if (tutorialCanvas) tutorialCanvas->SetActive(true);
  if (tutorial_TextBox && static_cast<std::size_t>(stringNum) < boxPlace.size()) {
    tutorial_TextBox->SetWorldPosition(boxPlace[static_cast<std::size_t>(stringNum)]);
  }
  // Set at a pause or a close, so the box grows when it reappears but stays steady between
  // consecutive lines. Cleared before PerformLine, which may set it again through Pause.
  if (dialogIntro) {
    GrowBox();
    dialogIntro = false;
  }
  // Translated again for each line, so the text is looked up at the moment it is shown.
  TranslateLines();
  TypeLine(tutorial_String[static_cast<std::size_t>(stringNum)]);
  const int line = stringNum;
  // Advanced before the line's actions run, so anything they set off already sees the number that
  // Resume expects.
  ++stringNum;
  PerformLine(line);
  // Comes last because PerformLine may have paused or ended the tutorial, and the catcher must
  // then be off.
  ShowCatcher();
}

void TutorialManager::Resume(int line) {
  if (!Running() || stringNum != line) return;
  dialog = true;
  ShowTutorialText();
}

// The check is made here as well as in Resume, because otherwise an ignored report would still
// lock the controls. Locking comes before the line is shown, so that line can unlock what it
// needs.
void TutorialManager::ResumeLocking(int line, std::initializer_list<int> controls) {
  if (!Running() || stringNum != line) return;
  for (const int control : controls) SetControl(control, false);
  Resume(line);
}

bool TutorialManager::BoxShown() const {
  return tutorial_TextBox && tutorial_TextBox->activeInHierarchy();
}

void TutorialManager::GrowBox() {
  if (!tutorial_TextBox) return;
  tutorial_TextBox->SetActive(true);
  TweenManager& tweens = engine().Tweens();
  // An unfinished growth is removed first, so that two tweens do not drive the same scale.
  tweens.KillTweensOf(tutorial_TextBox);
  tutorial_TextBox->transform.localScale.y = 0.0f;
  tweens
      .To([box = tutorial_TextBox] { return box->transform.localScale.y; },
          [box = tutorial_TextBox](float y) { box->transform.localScale.y = y; }, 1.0f,
          boxGrowSeconds)
      .SetTarget(tutorial_TextBox);
}

void TutorialManager::TypeLine(const std::string& line) {
  if (!tutorial_Text) return;
  // Decoded into code points so that a character of several bytes appears whole. The shared
  // pointer keeps them alive for the reveal, which outlives this call.
  auto letters = std::make_shared<std::vector<char32_t>>(Utf8::Decode(line));
  const int count = static_cast<int>(letters->size());
  Text* text = tutorial_Text;
  textSeq = engine().Tweens().TextReveal(
      [text, letters](int shown) {
        std::string visible;
        const auto upTo =
            static_cast<std::size_t>(std::clamp(shown, 0, static_cast<int>(letters->size())));
        for (std::size_t i = 0; i < upTo; ++i) Utf8::Append(visible, (*letters)[i]);
        text->SetText(std::move(visible));
      },
      0, count, textSpeed * static_cast<float>(count));
  textSeq.SetTarget(this);
}

void TutorialManager::ShowCatcher() const {
  if (button_Parent) button_Parent->SetActive(dialog);
}

// ---- the script -----------------------------------------------------------------------------

void TutorialManager::PerformLine(int line) {
  GameManager* game = Game();
  switch (line) {
    case 0:
      ShowPointer(button_Skip[0], true);
      break;
    case 1:
      ShowPointer(button_Skip[0], false);
      break;
    case 2:
      ShowCircle(circle, true);
      if (!PointPosition.empty()) PointAtLocal(circle, PointPosition[0]);
      break;
    case 3:
      PointAt(circle, kInventory);
      break;
    case 4:
      PointAt(circle, kVendor);
      break;
    case 5:
      PointAt(circle, kExpedition);
      break;
    case 6:
      PointAt(circle, kQuests);
      break;
    case 7:
      ShowCircle(circle_2, true);
      PointAt(circle, kRight);
      PointAt(circle_2, kLeft);
      break;
    case 8:
      ShowCircle(circle_2, false);
      PointAt(circle, kHome);
      break;
    case 9:
      ShowCircle(circle, false);
      break;
    case 12:
      Pause();
      SetControl(kCustomerLeft, true);
      SetControl(kCustomerRight, true);
      SetControl(kRefuse, false);
      SetControl(kHaggle, false);
      break;
    case 13: {
      ShowCircle(circle, true);
      // On the display of the order just taken; with both counters taken, the right one.
      const bool left = game && game->customer_LeftOn;
      const bool right = game && game->customer_RightOn;
      const bool rightShown = buttons[kOrderRight] && buttons[kOrderRight]->activeInHierarchy();
      const bool leftShown = buttons[kOrderLeft] && buttons[kOrderLeft]->activeInHierarchy();
      if (left) PointAt(circle, kOrderLeft);
      // The later call wins when both sides are taken. The circle stays on the left display if
      // that one is visible and the right one is not.
      if (right && (rightShown || !leftShown)) PointAt(circle, kOrderRight);
      break;
    }
    case 14:
      ShowCircle(circle, false);
      SetControl(kOrderRight, true);
      break;
    case 15:
      Pause();
      SetControl(kVendor, true);
      break;
    case 16:
      Pause();
      SetControl(kLeft, true);
      break;
    case 17:
    case 18:
      Pause();
      break;
    case 20:
      Pause();
      SetControl(kHome, true);
      SetControl(kRight, true);
      break;
    case 21:
      Pause();
      SetControl(kCustomerLeft, true);
      SetControl(kCustomerRight, true);
      break;
    case kBasicLastLine:
      EndTutorial(kBasicFlag);
      break;
    case kForgeFirstLine:
      ShowPointer(button_Skip[1], true);
      break;
    case 25:
      // Going home first gives the step a fixed starting point, so one step right reaches the
      // furnace wherever the player was looking.
      if (game) {
        game->HomeButton();
        game->RightButton();
      }
      ShowPointer(button_Skip[1], false);
      GiveItem(ingotOreID);
      SetControl(kHome, false);
      SetControl(kRight, false);
      SetControl(kLeft, false);
      break;
    case 26:
    case 27:
    case 28:
    case 30:
    case 32:
    case 36:
      Pause();
      break;
    case 29:
      for (int i = 0; game && i < kStepsToAnvil; ++i) game->RightButton();
      break;
    case 34:
      if (game) game->LeftButton();
      break;
    case 35:
      Pause();
      GiveItem(treeLogID);
      break;
    case kForgeLastLine:
      EndTutorial(kForgeFlag);
      break;
    default:
      break;
  }
}

void TutorialManager::Pause() {
  dialog = false;
  dialogIntro = true;
}

// Leaves the last line on screen: with isOnTutorial off, the next ShowTutorialText call closes the
// display. The place reached is not stored, only the flag, so a tutorial cut short by leaving the
// game begins again at its first line.
void TutorialManager::EndTutorial(const char* flag) {
  Pause();
  EnableAfterTutorial();
  if (GameManager* game = Game()) game->isOnTutorial = false;
  if (PreferenceStore* prefs = Preferences()) prefs->SetBool(flag, true);
}

// ---- skipping -------------------------------------------------------------------------------

void TutorialManager::SkipButton_Basic() { Skip(kBasicFlag); }

void TutorialManager::SkipButton_Forge() { Skip(kForgeFlag); }

void TutorialManager::Skip(const char* flag) {
  if (PreferenceStore* prefs = Preferences()) prefs->SetBool(flag, true);
  if (GameManager* game = Game()) game->isOnTutorial = false;
  EnableAfterTutorial();
  // EnableAfterTutorial leaves the expedition button out, so it is handled here; at level 3 or
  // above the request goes on to the button's own lock.
  if (Level() > 2) SetControl(kExpedition, true);
  CloseDisplay();
}

void TutorialManager::CloseDisplay() {
  textSeq.Kill(true);
  // Makes the box grow again the next time a line is shown.
  dialogIntro = true;
  ShowCircle(circle, false);
  ShowCircle(circle_2, false);
  for (GameObject* shown : {button_Skip[0], button_Skip[1], button_Parent}) {
    ShowPointer(shown, false);
  }
  if (tutorial_TextBox) tutorial_TextBox->SetActive(false);
}

// ---- controls and pointers ------------------------------------------------------------------

void TutorialManager::SetControl(int control, bool on) const {
  if (control < 0 || control >= kControlCount) return;
  GameObject* object = buttons[static_cast<std::size_t>(control)];
  if (!object) return;
  // The expedition button keeps its own lock: unlocked, it opens at the level that opens
  // expeditions and not before.
  if (control == kExpedition && on) {
    // Only unlocking takes this path. Locking, or unlocking without an adventure manager, sets the
    // button directly like any other control.
    const GameManager* game = Game();
    if (AdventureManager* adventure = game ? game->adventureManager : nullptr) {
      adventure->SetButtonOpen(Level() >= adventure->adventureLimitLevel);
      return;
    }
  }
  if (auto* selectable = object->GetComponent<Selectable>()) {
    selectable->interactable = on;
    selectable->RefreshVisual();
  }
}

void TutorialManager::SetEveryControl(bool on) const {
  for (int control = 0; control < kControlCount; ++control) SetControl(control, on);
}

void TutorialManager::EnableAfterTutorial() const {
  for (int control = 0; control < kControlCount; ++control) {
    // Left out because its state depends on the level and not on the tutorial's end.
    if (control != kExpedition) SetControl(control, true);
  }
}

void TutorialManager::PointAt(GameObject* pointer, int control) const {
  if (!pointer || control < 0 || control >= kControlCount) return;
  const GameObject* target = buttons[static_cast<std::size_t>(control)];
  if (!target) return;
  // Copies the world position, so pointer and target may have different parents. It is copied
  // once; the pointer does not follow a target that moves later.
  pointer->SetWorldPosition(target->WorldPosition());
}

void TutorialManager::PointAtLocal(GameObject* pointer, const Vector3& position) const {
  if (pointer) pointer->transform.localPosition = position;
}

void TutorialManager::ShowPointer(GameObject* pointer, bool shown) const {
  if (pointer && pointer->activeSelf() != shown) pointer->SetActive(shown);
}

void TutorialManager::ShowCircle(GameObject* pointer, bool shown) const {
  // Does nothing when the state is unchanged, so a circle that is merely moved to another control
  // keeps its pulse running.
  if (!pointer || pointer->activeSelf() == shown) return;
  pointer->SetActive(shown);
  TweenManager& tweens = engine().Tweens();
  // The pulse loops without end, so it has to be killed on hiding. Resetting the scale lets the
  // next pulse start from full size instead of wherever the last one stopped.
  tweens.KillTweensOf(pointer);
  pointer->transform.localScale = {1.0f, 1.0f, 1.0f};
  if (!shown) return;
  tweens.Scale(*pointer, pulseScale, pulseSeconds)
      .SetLoops(-1, LoopType::Yoyo)
      .SetEase(Ease::InOutSine)
      .SetTarget(pointer);
}

void TutorialManager::GiveItem(int id) const {
  GameManager* game = Game();
  ItemDatabase* database =
      game && game->itemDatabase ? game->itemDatabase : ItemDatabase::Instance();
  if (!game || !database) return;
  // An id the database does not know gives nothing.
  if (MA_Item* item = database->GetByItemID(id)) game->AddItem(item, 1, 0, true, 0, kAnySlot);
}

}  // namespace anvil
