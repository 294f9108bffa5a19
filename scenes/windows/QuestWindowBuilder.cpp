/*
 * Builds the quest window and connects it to a QuestManager that lives on an object of its own.
 * Build makes the manager before the rows and the reward panel, because both need it: each claim
 * button captures its pointer, and the reward slots are stored in its rewardSlots. The rows are
 * children of a scroll view's content, placed by a fixed pitch that the manager and the key
 * scrolling are given too. Only at the end is the finished manager put on the game manager.
 */
#include "scenes/windows/QuestWindowBuilder.h"

#include <string>

#include "core/GameManager.h"
#include "items/ItemSlotManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollKeys.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "progression/Quest.h"
#include "progression/QuestManager.h"
#include "scenes/UiFactory.h"

namespace anvil {

namespace {

// Above the HUD's bottom row of buttons.
constexpr Rect kWindowRect{200.0f, 36.0f, 880.0f, 584.0f};
constexpr float kFrameBorder = 32.0f;
// The list shows four rows and a half, so that the next one shows there is more.
constexpr Rect kListRect{36.0f, 92.0f, 808.0f, 420.0f};
// Distance from one row's top to the next: the 84 high row plus a gap of 8, so row 3 starts at
// 276.
constexpr float kRowPitch = 92.0f;
constexpr float kRowHeight = 84.0f;
constexpr Image::SliceBorder kRowBorder{12.0f, 12.0f, 12.0f, 12.0f};
constexpr Image::SliceBorder kPanelBorder{32.0f, 32.0f, 32.0f, 32.0f};
constexpr Rect kHintRect{36.0f, 520.0f, 808.0f, 36.0f};
// Starts at y = 628, below the window's bottom edge at 36 + 584 = 620, so the open window does not
// cover the button that also closes it.
constexpr Rect kOpenButtonRect{900.0f, 628.0f, 84.0f, 80.0f};  // left of the skills' button
constexpr Rect kRewardRect{220.0f, 130.0f, 440.0f, 300.0f};    // in the window
constexpr float kRewardSlotSize = 84.0f;
constexpr float kRewardSlotGap = 24.0f;

constexpr UiFactory::TextLook kRowTitle{22, UiFactory::kLabel, TextAnchor::MiddleLeft, true};
constexpr UiFactory::TextLook kRowText{16, UiFactory::kLabel, TextAnchor::UpperLeft, false};
constexpr UiFactory::TextLook kAchievedLook{18, Color{1.0f, 0.84f, 0.3f, 1.0f},
                                            TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kHintLook{18, UiFactory::kInk, TextAnchor::MiddleCenter, false};

// Builds row n and returns its Quest component. `quests` has to outlive the row, since the claim
// button calls it through the raw pointer.
Quest* MakeRow(UiFactory& ui, GameObject* rows, int n, QuestManager* quests) {
  Image* back =
      ui.MakeSlicedImage(QuestWindowBuilder::kRow + std::to_string(n), rows,
                         {0.0f, static_cast<float>(n) * kRowPitch, kListRect.width, kRowHeight},
                         "art/ui/slot_empty", kRowBorder);
  GameObject* object = &back->gameObject();
  auto* row = object->AddComponent<Quest>();
  // The quest's entry only shows what the quest is: nothing to drag, nothing to throw away.
  row->slot = ui.MakeDisplaySlot("Entry", object, {8.0f, 6.0f, 72.0f, 72.0f});
  row->slot->tooltipEnabled = false;
  // The title and text hang on the row, not on the slot's object, so their positions are counted
  // from the row's corner; the slot only holds pointers to them.
  row->slot->itemName = ui.MakeLabel("Title", object, {94.0f, 6.0f, 430.0f, 30.0f}, kRowTitle);
  row->slot->itemDescription =
      ui.MakeLabel("Text", object, {94.0f, 38.0f, 430.0f, 42.0f}, kRowText);
  // Labels that are no raycast target let the pointer reach what lies behind them.
  row->slot->itemName->raycastTarget = false;
  row->slot->itemDescription->raycastTarget = false;
  Text* achieved = ui.MakeLabel(QuestWindowBuilder::kAchievedLabel, object,
                                {526.0f, 8.0f, 134.0f, 68.0f}, kAchievedLook, "UI_Quest_Achieved");
  achieved->raycastTarget = false;
  row->achieveText = &achieved->gameObject();
  row->achieveText->SetActive(false);
  row->button = ui.MakeTextButton(QuestWindowBuilder::kClaimButton + std::to_string(n), object,
                                  {664.0f, 14.0f, 138.0f, 56.0f}, "UI_Quest_Claim",
                                  [quests, row] { quests->CompleteQuest(*row); });
  // Shut until the quest is achieved.
  row->ShowAchieved(false);
  return row;
}

void BuildRewardPanel(UiFactory& ui, GameObject* window, QuestManager* quests) {
  UiFactory::DialogLayout layout;
  layout.name = QuestWindowBuilder::kRewardPanel;
  layout.rect = kRewardRect;
  layout.panel = "art/ui/window_panel";
  layout.border = kPanelBorder;
  layout.messageRect = {30.0f, 28.0f, kRewardRect.width - 60.0f, 44.0f};
  layout.messageKey = "UI_Quest_RewardTitle";
  layout.buttons = {{QuestWindowBuilder::kRewardOk,
                     {(kRewardRect.width - 180.0f) * 0.5f, 212.0f, 180.0f, 56.0f},
                     "UI_Common_Ok",
                     {}}};
  const UiFactory::Dialog dialog = ui.MakeDialog(window, layout);
  quests->rewardPanel = dialog.object;
  // With three slots the row is 3 * 84 + 2 * 24 = 300 wide, so it starts at (440 - 300) / 2 = 70
  // and the slots stand at 70, 178 and 286. rewardSlots has to hold at least one place, as size()
  // - 1 is unsigned and would wrap at zero.
  const float rowWidth = kRewardSlotSize * static_cast<float>(quests->rewardSlots.size()) +
                         kRewardSlotGap * static_cast<float>(quests->rewardSlots.size() - 1);
  for (std::size_t place = 0; place < quests->rewardSlots.size(); ++place) {
    const float left = (kRewardRect.width - rowWidth) * 0.5f +
                       static_cast<float>(place) * (kRewardSlotSize + kRewardSlotGap);
    quests->rewardSlots[place] =
        ui.MakeDisplaySlot(QuestWindowBuilder::kRewardSlot + std::to_string(place), dialog.object,
                           {left, 96.0f, kRewardSlotSize, kRewardSlotSize});
  }
}

}  // namespace

void QuestWindowBuilder::Build(UiFactory& ui, GameObject* windows, GameObject* hud,
                               GameManager& game) const {
  UIWindow* window =
      ui.MakeWindow(kWindow, windows, kWindowRect, "UI_Quest_Title", kCloseButton, kFrameBorder);
  GameObject* panel = &window->gameObject();
  // The manager stays awake while its window is closed: quests are reported at any time.
  auto* quests = ui.MakeObject("QuestManager", windows, {0.0f, 0.0f, 0.0f, 0.0f})
                     ->AddComponent<QuestManager>();
  quests->gameManager = &game;
  // Given the pitch, 92 with the gap, and not the 84 of the row itself.
  quests->rowHeight = kRowPitch;

  // The list: a clear viewport that takes the wheel, and the rows in it.
  Image* list = ui.MakeImage(kList, panel, kListRect, {}, Color{0.0f, 0.0f, 0.0f, 0.0f});
  auto* scroll = list->gameObject().AddComponent<ScrollView>();
  // This is 46, half a row, against the whole row of 92 that the keys' step gets.
  scroll->scrollSensitivity = kRowPitch * 0.5f;
  // The content is as tall as all rows at their pitch, so one more quest lengthens the list by 92
  // without a change here.
  GameObject* rows = ui.MakeObject(
      "Rows", &list->gameObject(),
      {0.0f, 0.0f, kListRect.width, kRowPitch * static_cast<float>(QuestManager::kQuests)});
  scroll->SetContent(rows);
  auto* keys = panel->AddComponent<ScrollKeys>();
  keys->scrollView = scroll;
  keys->step = kRowPitch;
  quests->contentsParent = rows;
  quests->scrollView = scroll;
  for (int n = 0; n < QuestManager::kQuests; ++n) {
    // Appended in order, so the rows follow each other by n, the number their object and button
    // names carry too.
    quests->quests.push_back(MakeRow(ui, rows, n, quests));
  }
  ui.MakeLabel("Hint", panel, kHintRect, kHintLook, "UI_Quest_Hint");
  BuildRewardPanel(ui, panel, quests);

  // The HUD's button and its mark.
  Button* open = ui.MakeButton(kOpenButton, hud, kOpenButtonRect, "art/ui/button_quests", {},
                               [window] { window->Toggle(); });
  Image* mark = ui.MakeImage(kMark, &open->gameObject(), {56.0f, -10.0f, 30.0f, 40.0f},
                             "art/ui/exclamation_mark");
  mark->raycastTarget = false;
  quests->exclamationMark = &mark->gameObject();
  quests->exclamationMark->SetActive(false);

  game.questManager = quests;
}

}  // namespace anvil
