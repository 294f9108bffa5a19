/*
 * Lays out what the player sees of a running expedition and leaves a pointer to each changing
 * piece in the AdventureManager, so that it can reach them later. Build copies the run's values
 * first, then makes the window with its travel and result faces, the rune dialog, and last the
 * rune button, whose click needs the finished dialog. The two faces share one rectangle, as do the
 * two titles, and what belongs to a later stage starts inactive. Clicks go the other way, from the
 * buttons into the manager's handlers.
 */
#include "scenes/features/AdventureRunBuilder.h"

#include <string>

#include "adventure/AdventureManager.h"
#include "core/GameManager.h"
#include "items/ItemSlotManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "scenes/UiFactory.h"

namespace anvil {

namespace {

// Above the HUD's bottom row of buttons, in the middle of the screen.
constexpr Rect kWindowRect{220.0f, 40.0f, 840.0f, 570.0f};
constexpr float kFrameBorder = 32.0f;
constexpr Rect kTitleRect{60.0f, 26.0f, 720.0f, 44.0f};
// The title ends at 26 + 44 = 70, where the faces begin, and 70 + 500 = 570 reaches the window's
// foot. The rects of the two faces below are measured from this corner, not from the window's.
constexpr Rect kFaceRect{0.0f, 70.0f, 840.0f, 500.0f};

// The travel face.
constexpr Rect kMonsterRect{70.0f, 20.0f, 120.0f, 120.0f};
constexpr Rect kMonsterNameRect{214.0f, 22.0f, 560.0f, 40.0f};
constexpr Rect kLevelCaptionRect{214.0f, 64.0f, 120.0f, 32.0f};
constexpr Rect kLevelRect{334.0f, 64.0f, 120.0f, 32.0f};
constexpr Rect kStateRect{214.0f, 100.0f, 560.0f, 36.0f};
constexpr Rect kBarRect{70.0f, 190.0f, 640.0f, 36.0f};
constexpr float kHandleSize = 56.0f;
// Level with the bar's middle: 180 + 28 and 190 + 18 both give 208. The bar ends at 70 + 640 =
// 710, which leaves 12 units between them.
constexpr Rect kSkullRect{722.0f, 180.0f, 56.0f, 56.0f};
constexpr Rect kTimerRect{270.0f, 250.0f, 300.0f, 56.0f};
// Lies over the countdown's place: both start at 250 and are centred on 420, so showing them
// together would overlap them.
constexpr Rect kArrivedRect{70.0f, 250.0f, 700.0f, 56.0f};
constexpr Rect kHintRect{70.0f, 316.0f, 700.0f, 56.0f};
constexpr Rect kCancelRect{80.0f, 396.0f, 200.0f, 60.0f};
constexpr Rect kRuneRect{320.0f, 396.0f, 200.0f, 60.0f};
constexpr Rect kCompleteRect{320.0f, 396.0f, 200.0f, 60.0f};  // where the rune button was

// The result face.
constexpr Rect kGlowRect{300.0f, 40.0f, 240.0f, 240.0f};
constexpr Rect kChestRect{340.0f, 80.0f, 160.0f, 160.0f};
constexpr Rect kChestHintRect{-120.0f, 172.0f, 400.0f, 40.0f};  // in the chest
// Crosses the chest's place, 40 to 190 against 80 to 240 in height, so the goods and the chest
// would overlap if both were shown.
constexpr Rect kItemsRect{0.0f, 40.0f, 840.0f, 150.0f};
constexpr float kRewardSlotSize = 96.0f;
constexpr float kRewardSlotGap = 20.0f;
constexpr Rect kMoneyRect{0.0f, 210.0f, 840.0f, 60.0f};
constexpr Rect kRuneWonRect{270.0f, 290.0f, 300.0f, 60.0f};
constexpr Rect kRuneFlightRect{380.0f, 100.0f, 80.0f, 80.0f};
constexpr Rect kConfirmRect{320.0f, 396.0f, 200.0f, 60.0f};

// The rune dialog.
constexpr Rect kRuneDialogRect{370.0f, 210.0f, 540.0f, 300.0f};
constexpr Image::SliceBorder kPanelBorder{32.0f, 32.0f, 32.0f, 32.0f};

constexpr UiFactory::TextLook kName{28, UiFactory::kInk, TextAnchor::MiddleLeft, true};
constexpr UiFactory::TextLook kCaption{22, UiFactory::kInk, TextAnchor::MiddleLeft, false};
constexpr UiFactory::TextLook kState{22, Color{0.45f, 0.2f, 0.08f, 1.0f}, TextAnchor::MiddleLeft,
                                     true};
constexpr UiFactory::TextLook kTimerLook{40, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kArrivedLook{26, Color{0.2f, 0.45f, 0.12f, 1.0f},
                                           TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kHintLook{18, UiFactory::kInk, TextAnchor::MiddleCenter, false};
constexpr UiFactory::TextLook kChestHintLook{22, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kRuneLook{26, UiFactory::kInk, TextAnchor::MiddleLeft, true};

// Takes a label out of the pointer's hit tests, so that the words don't catch clicks or hovers
// meant for what lies under them.
void HideRaycast(Text* text) { text->raycastTarget = false; }

// Fills the travel face in its first state: monster, bar, skull and cancel button are active,
// while the cross, countdown, arrival text and complete button wait hidden. Labels made without a
// text key get no words here; the manager reaches them through the stored pointers.
void BuildTravelFace(UiFactory& ui, GameObject* face, AdventureManager& adventure) {
  adventure.progress_MonsterSlot =
      ui.MakeDisplaySlot(AdventureRunBuilder::kMonsterSlot, face, kMonsterRect);
  adventure.progress_MonsterName =
      ui.MakeLabel(AdventureRunBuilder::kMonsterName, face, kMonsterNameRect, kName);
  ui.MakeLabel("LevelCaption", face, kLevelCaptionRect, kCaption, "Expedition_MonsterLevel");
  adventure.progress_Difficulty = ui.MakeLabel("Level", face, kLevelRect, kCaption);
  adventure.progress_state = ui.MakeLabel(AdventureRunBuilder::kState, face, kStateRect, kState);

  Slider* bar =
      ui.MakeBar(AdventureRunBuilder::kTravelBar, face, kBarRect, "art/ui/bar_fill_travel");
  bar->SetWholeNumbers(true);
  adventure.progress_Slider = bar;
  // The handle is a child of the bar, so its rect is relative to it: x = -28 centres it on the
  // bar's left end, and y = (36 - 56) / 2 = -10 lets it stand out equally above and below.
  Image* handle = ui.MakeImage(
      AdventureRunBuilder::kHandle, &bar->gameObject(),
      {-kHandleSize * 0.5f, (kBarRect.height - kHandleSize) * 0.5f, kHandleSize, kHandleSize},
      AdventureManager::kHandleNormal);
  handle->raycastTarget = false;
  adventure.sliderHandleImage = handle;
  // The handle is held in two places, its image by the manager and its object by the bar, so
  // replacing it means updating both.
  bar->handle = &handle->gameObject();
  Image* skull = ui.MakeImage(AdventureRunBuilder::kSkull, face, kSkullRect, "art/ui/skull");
  skull->raycastTarget = false;
  adventure.skullImage = &skull->gameObject();
  // Uses the skull's own rect and is made after it, so that the cross covers the skull once it is
  // switched on.
  Image* cross = ui.MakeImage(AdventureRunBuilder::kXSign, face, kSkullRect, "art/ui/x_sign");
  cross->raycastTarget = false;
  adventure.x_Sign = &cross->gameObject();
  adventure.x_Sign->SetActive(false);

  // The countdown and what it means, shown while the party travels.
  GameObject* timer = ui.MakeObject(AdventureRunBuilder::kTimer, face, kTimerRect);
  constexpr float kColonWidth = 24.0f;
  // Minutes and seconds get equal halves around the colon: (300 - 24) / 2 = 138, so the colon
  // spans 138 to 162. Minutes align right and seconds left, which keeps the digits close to the
  // colon whatever their width.
  const float half = (kTimerRect.width - kColonWidth) * 0.5f;
  adventure.timer_Minute =
      ui.MakeLabel(AdventureRunBuilder::kTimerMinute, timer, {0.0f, 0.0f, half, kTimerRect.height},
                   {kTimerLook.fontSize, kTimerLook.color, TextAnchor::MiddleRight, true});
  ui.MakeLabel("Colon", timer, {half, 0.0f, kColonWidth, kTimerRect.height}, kTimerLook)
      ->SetText(":");
  adventure.timer_Second = ui.MakeLabel(
      AdventureRunBuilder::kTimerSecond, timer, {half + kColonWidth, 0.0f, half, kTimerRect.height},
      {kTimerLook.fontSize, kTimerLook.color, TextAnchor::MiddleLeft, true});
  // The hint hangs on the timer to appear and vanish with it, but its rect is written in face
  // coordinates. Taking off the timer's corner converts it: 70 - 270 = -200 and 316 - 250 = 66.
  HideRaycast(ui.MakeLabel(
      "Hint", timer,
      {kHintRect.x - kTimerRect.x, kHintRect.y - kTimerRect.y, kHintRect.width, kHintRect.height},
      kHintLook, "Expedition_TravelHint"));
  adventure.timer_Canvas = timer;
  timer->SetActive(false);
  Text* arrived = ui.MakeLabel(AdventureRunBuilder::kArrivedText, face, kArrivedRect, kArrivedLook,
                               "Expedition_Arrived");
  HideRaycast(arrived);
  adventure.completedText = &arrived->gameObject();
  adventure.completedText->SetActive(false);

  // The handlers outlive this call, so they keep a copy of this pointer. The manager has to live
  // as long as the buttons do.
  AdventureManager* manager = &adventure;
  adventure.cancelButton =
      &ui.MakeTextButton(AdventureRunBuilder::kCancelButton, face, kCancelRect, "Expedition_Cancel",
                         [manager] { manager->CancelAdventureButton(); })
           ->gameObject();
  // Shares its rect with the rune button that Build adds later, so only one of the two should be
  // active at a time.
  adventure.completeButton =
      &ui.MakeTextButton(AdventureRunBuilder::kCompleteButton, face, kCompleteRect,
                         "Expedition_Complete", [manager] { manager->CompleteAdventureButton(); })
           ->gameObject();
  adventure.completeButton->SetActive(false);
}

// Fills the result face with just the chest and its hint active; the glow, goods, money, runes and
// confirm button each start hidden. Build then hides the whole face, so these separate states
// decide what is seen when the face is first shown.
void BuildClearFace(UiFactory& ui, GameObject* face, AdventureManager& adventure) {
  AdventureManager* manager = &adventure;
  Image* glow = ui.MakeImage("ExpeditionGlow", face, kGlowRect, "art/ui/glow");
  glow->raycastTarget = false;
  adventure.glowImage = glow;
  glow->gameObject().SetActive(false);
  Button* chest =
      ui.MakeButton(AdventureRunBuilder::kChest, face, kChestRect, "art/ui/chest_quality_0_poor",
                    {}, [manager] { manager->ChestButton(); });
  adventure.reward_Chest = chest->gameObject().GetComponent<Image>();
  // Ordered by rising quality, so a picture's place in the list equals the number in its name, 0
  // to 5. The first is also the picture the button is made with.
  adventure.reward_GradeChests = {
      "art/ui/chest_quality_0_poor",     "art/ui/chest_quality_1_common",
      "art/ui/chest_quality_2_uncommon", "art/ui/chest_quality_3_rare",
      "art/ui/chest_quality_4_epic",     "art/ui/chest_quality_5_legendary"};
  // A child of the chest, so it goes when the chest goes. Its middle, -120 + 200 = 80, is that of
  // the 160 wide chest, and 172 puts it 12 below the chest's foot.
  HideRaycast(ui.MakeLabel("ChestHint", &chest->gameObject(), kChestHintRect, kChestHintLook,
                           "Expedition_OpenChest"));

  GameObject* items = ui.MakeObject(AdventureRunBuilder::kRewardItems, face, kItemsRect);
  const auto count = static_cast<float>(adventure.clear_ItemSlot.size());
  // Centres the row for however many slots the manager holds. Four slots, for example, need 96 * 4
  // + 20 * 3 = 444, so the first stands at (840 - 444) / 2 = 198 and the next at 198 + 116 = 314.
  // With no slots the width is negative, but the loop never uses it.
  const float rowWidth = kRewardSlotSize * count + kRewardSlotGap * (count - 1.0f);
  for (std::size_t i = 0; i < adventure.clear_ItemSlot.size(); ++i) {
    const float left = (kItemsRect.width - rowWidth) * 0.5f +
                       static_cast<float>(i) * (kRewardSlotSize + kRewardSlotGap);
    ItemSlotManager* slot = ui.MakeDisplaySlot(
        AdventureRunBuilder::kRewardSlot + std::to_string(i), items,
        {left, (kItemsRect.height - kRewardSlotSize) * 0.5f, kRewardSlotSize, kRewardSlotSize});
    // Slots are hidden one by one as well as through their row, so showing a reward takes both the
    // row and its slot.
    slot->gameObject().SetActive(false);
    adventure.clear_ItemSlot[i] = slot;
  }
  adventure.reward_Items = items;
  items->SetActive(false);

  GameObject* money = ui.MakeObject(AdventureRunBuilder::kRewardMoney, face, kMoneyRect);
  const MoneyDisplay::CoinTexts coins =
      ui.MakeCoinDisplay(money, {{250.0f, 12.0f}, 36.0f, 130.0f, 26, UiFactory::kInk});
  // Filled by position, so the order gold, silver, bronze has to match the manager's field.
  adventure.rewardPrice = {coins.gold, coins.silver, coins.bronze};
  adventure.reward_Currencies = money;
  money->SetActive(false);

  GameObject* runeWon = ui.MakeObject(AdventureRunBuilder::kRuneWon, face, kRuneWonRect);
  ui.MakeImage("Rune", runeWon, {40.0f, 4.0f, 52.0f, 52.0f}, "art/ui/icon_rune")->raycastTarget =
      false;
  HideRaycast(ui.MakeLabel("Text", runeWon, {104.0f, 0.0f, 196.0f, 60.0f}, kRuneLook,
                           "Expedition_RuneWon"));
  adventure.rune_TextParent = runeWon;
  runeWon->SetActive(false);
  GameObject* flight = ui.MakeObject("ExpeditionRuneFlight", face, kRuneFlightRect);
  // Reaches 40 past the 80 wide rune on each side, 40 + 80 + 40 = 160, and is made before it so
  // that the glow stays behind.
  Image* light = ui.MakeImage("BackLight", flight, {-40.0f, -40.0f, 160.0f, 160.0f}, "art/ui/glow");
  light->raycastTarget = false;
  ui.MakeImage("Rune", flight, {0.0f, 0.0f, 80.0f, 80.0f}, "art/ui/icon_rune")->raycastTarget =
      false;
  adventure.rune_Parent = flight;
  adventure.rune_BackLight = &light->gameObject();
  flight->SetActive(false);

  adventure.reward_ComfirmButton =
      &ui.MakeTextButton(AdventureRunBuilder::kConfirmButton, face, kConfirmRect, "UI_Common_Ok",
                         [manager] { manager->ConfirmButton(); })
           ->gameObject();
  adventure.reward_ComfirmButton->SetActive(false);
}

// Makes the dialog on the window canvas, not inside the progress window, and gives the manager the
// message and the rune count to write in. Whether it starts open is left to MakeDialog, as nothing
// here sets it.
void BuildRuneDialog(UiFactory& ui, GameObject* windows, AdventureManager& adventure) {
  AdventureManager* manager = &adventure;
  // The handlers are written before the dialog exists, so they keep the address of the manager's
  // field and read it at the click, after MakeDialog's result has been stored there. Copying the
  // field's value here would keep what it held before.
  GameObject** dialogObject = &adventure.runeDialog;
  UiFactory::DialogLayout layout;
  layout.name = AdventureRunBuilder::kRuneDialog;
  layout.rect = kRuneDialogRect;
  layout.panel = "art/ui/window_panel";
  layout.border = kPanelBorder;
  layout.messageRect = {40.0f, 34.0f, kRuneDialogRect.width - 80.0f, 90.0f};
  layout.dimBehind = true;
  // Two buttons of 190 with 40 between them: 60 to 250 and 290 to 480, leaving 60 on either side
  // of the 540 wide dialog.
  layout.buttons = {{AdventureRunBuilder::kRuneUse,
                     {60.0f, 212.0f, 190.0f, 56.0f},
                     "Expedition_RuneUse",
                     [manager, dialogObject] {
                       manager->UseRune();
                       if (*dialogObject) (*dialogObject)->SetActive(false);
                     }},
                    {AdventureRunBuilder::kRuneCancel,
                     {290.0f, 212.0f, 190.0f, 56.0f},
                     "Expedition_RuneKeep",
                     [manager, dialogObject] {
                       manager->UseRune_Cancel();
                       if (*dialogObject) (*dialogObject)->SetActive(false);
                     }}};
  const UiFactory::Dialog dialog = ui.MakeDialog(windows, layout);
  adventure.runeDialog = dialog.object;
  adventure.rune_Notice = dialog.message;
  ui.MakeLabel("Caption", dialog.object, {60.0f, 136.0f, 250.0f, 52.0f}, kCaption,
               "Expedition_RuneCost");
  ui.MakeImage("Rune", dialog.object, {320.0f, 138.0f, 48.0f, 48.0f}, "art/ui/icon_rune")
      ->raycastTarget = false;
  adventure.rune_Value = ui.MakeLabel(AdventureRunBuilder::kRuneValue, dialog.object,
                                      {378.0f, 136.0f, 120.0f, 52.0f}, kRuneLook);
}

}  // namespace

// Without a manager on the game it returns before making anything. Another call would build a
// second set of objects and point the manager at that one.
void AdventureRunBuilder::Build(UiFactory& ui, GameObject* windows, GameManager& game) const {
  AdventureManager* adventure = game.adventureManager;
  if (!adventure) return;
  adventure->travelTime = values_.travelTime;
  adventure->rune_MinuteByRune = values_.rune_MinuteByRune;
  adventure->rewardPricePercent_Min = values_.rewardPricePercent_Min;
  adventure->rewardPricePercent_Max = values_.rewardPricePercent_Max;
  adventure->probabilityValue = values_.probabilityValue;
  adventure->rune_DropChance = values_.rune_DropChance;

  // The window gets no title key, because the panel carries two titles of its own on one spot, one
  // for each face.
  UIWindow* window =
      ui.MakeWindow(kProgressWindow, windows, kWindowRect, {}, kCloseButton, kFrameBorder);
  GameObject* panel = &window->gameObject();
  adventure->progressWindow = window;
  Text* progressTitle = ui.MakeLabel("ProgressTitle", panel, kTitleRect, UiFactory::kTitle,
                                     "Expedition_ProgressTitle");
  adventure->title_Progress = &progressTitle->gameObject();
  // Made without a key, so its words are set later. The manager keeps the object to switch it and
  // the text to write in it.
  Text* clearTitle = ui.MakeLabel(kClearTitle, panel, kTitleRect, UiFactory::kTitle);
  adventure->title_Clear = &clearTitle->gameObject();
  adventure->title_ClearText = clearTitle;
  adventure->title_Clear->SetActive(false);

  GameObject* travel = ui.MakeObject(kProgressFace, panel, kFaceRect);
  BuildTravelFace(ui, travel, *adventure);
  adventure->window_Progress = travel;
  GameObject* clear = ui.MakeObject(kClearFace, panel, kFaceRect);
  BuildClearFace(ui, clear, *adventure);
  adventure->window_Clear = clear;
  clear->SetActive(false);

  // Has to come before the rune button, which copies the dialog pointer stored by this call.
  BuildRuneDialog(ui, windows, *adventure);
  GameObject* dialog = adventure->runeDialog;
  // A child of the travel face, so it is hidden along with it. The click opens the dialog first
  // and then has the manager set the rune amount.
  adventure->rune_Button = &ui.MakeTextButton(kRuneButton, travel, kRuneRect, "Expedition_UseRunes",
                                              [adventure, dialog] {
                                                dialog->SetActive(true);
                                                adventure->SetRuneAmount();
                                              })
                                ->gameObject();
}

}  // namespace anvil
