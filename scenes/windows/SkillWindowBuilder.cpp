/*
 * Builds the skill window, the SkillManager behind it and the HUD button that toggles it. The
 * manager is made first, because the callbacks of the rows, the reset button and the dialog
 * capture its pointer; it then receives the row slots, the point text, the marks and the reset
 * dialog's parts as they are made. A skill's number links its row, its limit, its icon and its
 * place in skillSlots. The game manager gets the skill manager at the very end, when these links
 * are complete.
 */
#include "scenes/windows/SkillWindowBuilder.h"

#include <array>
#include <string>

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "progression/SkillManager.h"
#include "progression/SkillSlot.h"
#include "scenes/UiFactory.h"

namespace anvil {

namespace {

constexpr Rect kWindowRect{220.0f, 50.0f, 840.0f, 620.0f};
constexpr float kFrameBorder = 32.0f;
constexpr float kRowsTop = 96.0f;
constexpr float kRowWidth = 372.0f;
constexpr float kRowHeight = 84.0f;
constexpr float kRowGap = 8.0f;
// Two columns of 372 fill the window's 840 evenly: 36 to 408 and 432 to 804, with 36 free on
// either side and 24 between them.
constexpr std::array<float, 2> kColumnLeft = {36.0f, 432.0f};
constexpr float kIconSize = 64.0f;
constexpr Image::SliceBorder kRowBorder{12.0f, 12.0f, 12.0f, 12.0f};
constexpr Image::SliceBorder kPanelBorder{32.0f, 32.0f, 32.0f, 32.0f};
constexpr Rect kOpenButtonRect{992.0f, 628.0f, 84.0f, 80.0f};    // left of the shop's button
// Centred in the window of 840 by 620: 120 is left on both sides and 180 above and below.
constexpr Rect kResetPanelRect{120.0f, 180.0f, 600.0f, 260.0f};  // in the window

constexpr UiFactory::TextLook kRowTitle{20, UiFactory::kLabel, TextAnchor::MiddleLeft, true};
constexpr UiFactory::TextLook kRowLevel{24, UiFactory::kLabel, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kPointsLook{24, UiFactory::kInk, TextAnchor::MiddleLeft, true};

// The pictures of the rows: what each skill works on.
constexpr std::array<const char*, SkillManager::kSkills> kSkillIcons = {
    "art/ui/making_saw",
    "icons/items/iron_ore.svg",
    "art/ui/chest_quality_2_uncommon",
    "icons/items/iron_ingot.svg",
    "art/ui/chest_quality_3_rare",
    "art/ui/coin_gold",
    "art/ui/making_hammer",
    "art/ui/chest_quality_4_epic",
    "art/ui/grade_badge",
    "art/ui/chest_quality_5_legendary"};

}  // namespace

void SkillWindowBuilder::Build(UiFactory& ui, GameObject* windows, GameObject* hud,
                               GameManager& game) const {
  UIWindow* window =
      ui.MakeWindow(kWindow, windows, kWindowRect, "UI_Skill_Title", kCloseButton, kFrameBorder);
  GameObject* panel = &window->gameObject();
  // The manager stays awake while its window is closed: points and marks come at level-ups.
  auto* skills = ui.MakeObject("SkillManager", windows, {0.0f, 0.0f, 0.0f, 0.0f})
                     ->AddComponent<SkillManager>();
  // Hangs from the same parent as the window, not from the window, so toggling the window leaves
  // it active.
  skills->gameManager = &game;
  skills->skillpointLevel = values_.skillpointLevel;
  skills->blowPoint = values_.blowPoint;
  skills->hammerPoint = values_.hammerPoint;
  skills->negotiationPoint = values_.negotiationPoint;
  skills->skillResetPrice = values_.skillResetPrice;
  skills->deactivedColor = values_.deactivedColor;

  for (int k = 0; k < SkillManager::kSkills; ++k) {
    // Five rows go to a column: skill 7 has 7 / 5 = 1 and 7 % 5 = 2, so it stands at left 432 and
    // top 96 + 2 * 92 = 280. There are just two column positions, so more than ten skills would
    // read past the end of kColumnLeft.
    const float left = kColumnLeft[static_cast<std::size_t>(k / 5)];
    const float top = kRowsTop + static_cast<float>(k % 5) * (kRowHeight + kRowGap);
    Image* back =
        ui.MakeSlicedImage(kRow + std::to_string(k), panel, {left, top, kRowWidth, kRowHeight},
                           "art/ui/slot_empty", kRowBorder);
    GameObject* row = &back->gameObject();
    auto* slot = row->AddComponent<SkillSlot>();
    slot->skillNum = k;
    // The limits are read by skill number, so the values need an entry for each skill.
    slot->limitSkillPoint = values_.limitSkillPoint[static_cast<std::size_t>(k)];
    slot->localization = localization_;
    slot->icon = ui.MakeImage("Icon", row, {10.0f, 10.0f, kIconSize, kIconSize},
                              kSkillIcons[static_cast<std::size_t>(k)]);
    slot->icon->raycastTarget = false;
    // The pictures come from different sets, and this keeps their proportions inside the square of
    // 64.
    slot->icon->preserveAspect = true;
    // The frame covers the whole row, so it must not take raycasts. It is made before the labels
    // and the "+" button, which therefore lie over it, and it stays hidden until the slot's frame
    // is switched on.
    Image* frame = ui.MakeImage("Mastered", row, {0.0f, 0.0f, kRowWidth, kRowHeight},
                                "art/ui/slot_rarity_5_legendary");
    frame->raycastTarget = false;
    frame->type = Image::Type::Sliced;
    frame->border = kRowBorder;
    slot->slotFrame = &frame->gameObject();
    slot->slotFrame->SetActive(false);
    ui.MakeLabel("Title", row, {84.0f, 8.0f, 190.0f, 68.0f}, kRowTitle, SkillSlot::TitleKey(k))
        ->raycastTarget = false;
    slot->userPointText = ui.MakeLabel("Level", row, {262.0f, 8.0f, 36.0f, 68.0f}, kRowLevel);
    ui.MakeLabel("Slash", row, {290.0f, 8.0f, 14.0f, 68.0f}, kRowLevel)->SetText("/");
    slot->limitPointText = ui.MakeLabel("Most", row, {294.0f, 8.0f, 36.0f, 68.0f}, kRowLevel);
    // The limit is written once here; the level's own text is handed to the slot without a value.
    slot->limitPointText->SetText(std::to_string(slot->limitSkillPoint));
    // The callback captures k by value, since the loop variable is gone by the time of a click,
    // and passes it on as the skill to raise.
    slot->button =
        ui.MakeButton(kPlusButton + std::to_string(k), row, {332.0f, 22.0f, 36.0f, 40.0f},
                      "art/ui/button_wood_normal", {}, [skills, k] { skills->SkillLevelUp(k); });
    ui.MakeLabel("Plus", &slot->button->gameObject(), {0.0f, 0.0f, 36.0f, 40.0f}, kRowLevel)
        ->SetText("+");
    // Starts hidden; the slot keeps the pointer through which it can be shown.
    slot->button->gameObject().SetActive(false);
    // Added in loop order, so the position in skillSlots equals skillNum, the number the "+"
    // button sends.
    skills->skillSlots.push_back(slot);
  }

  // The unspent points, their mark and the reset.
  ui.MakeLabel("PointsLabel", panel, {40.0f, 556.0f, 300.0f, 40.0f}, kPointsLook,
               "UI_Skill_Points");
  skills->skillPointText =
      ui.MakeLabel(kPoints, panel, {340.0f, 556.0f, 80.0f, 40.0f}, kPointsLook);
  skills->skillPointText->SetText("0");
  skills->innerExclamationMark =
      &ui.MakeImage(kInnerMark, panel, {400.0f, 548.0f, 42.0f, 56.0f}, "art/ui/exclamation_mark")
           ->gameObject();
  skills->innerExclamationMark->SetActive(false);
  // This button only opens the question; the reset itself hangs on the dialog's Yes button.
  ui.MakeTextButton(kResetButton, panel, {560.0f, 548.0f, 240.0f, 56.0f}, "UI_Skill_Reset",
                    [skills] { skills->ResetSkill_OpenPanel(); });

  UiFactory::DialogLayout question;
  question.name = kResetPanel;
  question.rect = kResetPanelRect;
  question.panel = "art/ui/window_panel";
  question.border = kPanelBorder;
  question.messageRect = {40.0f, 30.0f, 520.0f, 90.0f};
  // The buttons span 90 to 280 and 320 to 510 of the panel's 600, which leaves 90 on both sides.
  question.buttons = {
      {kResetYes, {90.0f, 180.0f, 190.0f, 56.0f}, "yes", [skills] { skills->ResetSkill_Do(); }},
      {kResetNo, {320.0f, 180.0f, 190.0f, 56.0f}, "no", [skills] { skills->ResetSkill_Cancel(); }}};
  const UiFactory::Dialog dialog = ui.MakeDialog(panel, question);
  // The message carries no text from here; the manager gets the text object, and the price label
  // below, to fill in.
  skills->usingRune_Panel = dialog.object;
  skills->usingRune_infoText = dialog.message;
  // Icon and price are children of the dialog, so they show and hide with it. They take y 120 to
  // 168, between the message, which ends at 120, and the buttons, which start at 180.
  ui.MakeImage("RuneIcon", dialog.object, {236.0f, 120.0f, 48.0f, 48.0f}, "art/ui/icon_rune");
  skills->usingRune_AmountText =
      ui.MakeLabel("Price", dialog.object, {290.0f, 120.0f, 120.0f, 48.0f}, kPointsLook);

  // The HUD's button and its mark.
  Button* open = ui.MakeButton(kOpenButton, hud, kOpenButtonRect, "art/ui/button_skills", {},
                               [window] { window->Toggle(); });
  skills->exclamationMark = &ui.MakeImage(kMark, &open->gameObject(), {56.0f, -10.0f, 30.0f, 40.0f},
                                          "art/ui/exclamation_mark")
                                 ->gameObject();
  skills->exclamationMark->SetActive(false);
  // The mark overlaps the button's upper right corner, so without this it would catch clicks meant
  // for the button.
  skills->exclamationMark->GetComponent<Image>()->raycastTarget = false;

  game.skillManager = skills;
}

}  // namespace anvil
