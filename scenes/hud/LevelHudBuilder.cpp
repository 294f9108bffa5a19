/*
 * Builds the part of the HUD that shows the player's level and connects it to a new LevelManager.
 * Build first copies the tuning values into the manager, then passes it through three steps that
 * create the badge with its popup, the two bars with the rune counter, and the level-up notice,
 * each storing its widgets in the manager's fields. The rune text goes to the game manager
 * instead. The popup, the banner, the panel and the panel's contents are all created inactive, to
 * be switched on during play. The game manager receives the LevelManager only after every step has
 * run.
 */
#include "scenes/hud/LevelHudBuilder.h"

#include <string>

#include "core/GameManager.h"
#include "items/ItemSlotManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/Text.h"
#include "progression/InfoManager.h"
#include "progression/LevelManager.h"
#include "scenes/CanvasOrder.h"
#include "scenes/UiFactory.h"

namespace anvil {

namespace {

// The badge sits right of the purse, the bars and the rune counter right of the badge.
constexpr Rect kFrameRect{452.0f, 2.0f, 104.0f, 104.0f};
// Relative to the frame, and centred in it: 14 + 76 + 14 = 104.
constexpr Rect kBadgeRect{14.0f, 14.0f, 76.0f, 76.0f};
// The bars start 10 units right of the frame, which ends at 452 + 104 = 556.
constexpr float kBarLeft = 566.0f;
constexpr float kBarWidth = 300.0f;
constexpr float kBarHeight = 32.0f;
constexpr float kExpBarTop = 16.0f;
constexpr float kReputationBarTop = 60.0f;
constexpr float kBarIconSize = 40.0f;
// The rune icon follows the bars, which end at 866, after a gap of 12. Its text ends at 924 + 70 =
// 994, just short of the game services' buttons at 1000, so there is hardly any room to widen it.
constexpr Rect kRuneIconRect{878.0f, 30.0f, 44.0f, 44.0f};
constexpr Rect kRuneTextRect{924.0f, 30.0f, 70.0f, 44.0f};

constexpr UiFactory::TextLook kLevelLook{40, UiFactory::kLabel, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kBarLook{18, UiFactory::kLabel, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kCounterLook{28, UiFactory::kLabel, TextAnchor::MiddleLeft, true};

// The level-info popup below the badge.
constexpr Rect kInfoRect{452.0f, 110.0f, 300.0f, 96.0f};
constexpr Image::SliceBorder kInfoBorder{16.0f, 16.0f, 16.0f, 16.0f};
constexpr UiFactory::TextLook kInfoLabel{20, UiFactory::kLabel, TextAnchor::MiddleLeft, false};
constexpr UiFactory::TextLook kInfoValue{20, UiFactory::kLabel, TextAnchor::MiddleRight, true};

// The notice: the banner in the middle of the screen, then the panel of what the level makes
// available, as tall as its sections need: the new recipes (one or two rows) and the mercenaries
// announced, each card a slot with the mercenary's name under it.
constexpr Rect kBannerRect{460.0f, 170.0f, 360.0f, 120.0f};
// Shares the banner's horizontal centre, x = 640, and covers the banner's whole area, so the two
// would overlap if shown together.
constexpr Rect kAvailableRect{340.0f, 150.0f, 600.0f, 250.0f};
constexpr float kPanelPaddingTop = 26.0f;
constexpr float kPanelPaddingBottom = 30.0f;
constexpr float kSectionSpacing = 18.0f;
constexpr float kSectionTitleHeight = 40.0f;
// Measured from the section's top: the 40-unit title and a gap of 12.
constexpr float kSectionSlotsTop = 52.0f;
constexpr int kAvailableColumns = 8;
constexpr Image::SliceBorder kPanelBorder{32.0f, 32.0f, 32.0f, 32.0f};
constexpr float kAvailableSlotSize = 60.0f;
constexpr float kAvailableSlotGap = 8.0f;
constexpr float kMercenaryCardWidth = 132.0f;
constexpr float kMercenaryCardGap = 12.0f;
constexpr float kMercenarySlotSize = 64.0f;
constexpr float kMercenaryNameHeight = 30.0f;
constexpr UiFactory::TextLook kMercenaryName{19, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kBannerTitle{30, UiFactory::kLabel, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kBannerLevel{40, UiFactory::kLabel, TextAnchor::MiddleCenter, true};

// While the notice is up the HUD is drawn in front of the shop's windows.
constexpr int kNoticeOrder = CanvasOrder::kWindows + 5;

}  // namespace

LevelManager& LevelHudBuilder::Build(UiFactory& ui, GameObject* hud, GameManager& game) const {
  // The manager has nothing to draw itself, so its object has an empty rect; it hangs under the
  // HUD canvas.
  auto* levels =
      ui.MakeObject("LevelManager", hud, {0.0f, 0.0f, 0.0f, 0.0f})->AddComponent<LevelManager>();
  levels->gameManager = &game;
  levels->riseExpPoints = values_.riseExpPoints;
  levels->riseReputationPoints = values_.riseReputationPoints;
  levels->dropReputationMin = values_.dropReputationMin;
  levels->dropReputationMax = values_.dropReputationMax;
  levels->maxReputation = values_.maxReputation;
  levels->noti_duration = values_.notiDuration;
  levels->barSeconds = values_.barSeconds;
  levels->eventQuestDelay = values_.eventQuestDelay;
  levels->goodColor = values_.goodColor;
  levels->bedColor = values_.badColor;
  levels->frames = values_.frames;
  // `hud` must be the object that carries the Canvas itself, because the manager gets that canvas
  // together with the two sort orders below: the HUD's usual one and the one for the notice.
  levels->menuCanvas = hud->GetComponent<Canvas>();
  levels->menuSortOrder = CanvasOrder::kHud;
  levels->notiSortOrder = kNoticeOrder;

  BuildBadge(ui, hud, *levels);
  BuildBars(ui, hud, *levels, game);
  BuildNotice(ui, hud, *levels);
  game.levelManager = levels;
  return *levels;
}

void LevelHudBuilder::BuildBadge(UiFactory& ui, GameObject* hud, LevelManager& levels) const {
  // The popup of the level's details, opened and closed by the badge.
  Image* popup = ui.MakeSlicedImage(kLevelInfo, hud, kInfoRect, "art/ui/tooltip_box", kInfoBorder);
  // The popup's component gets its level manager here and its two value texts further down, all
  // before the badge that opens it exists.
  auto* info = popup->gameObject().AddComponent<InfoManager>();
  info->levelManager = &levels;
  info->duration = values_.infoSeconds;
  // Makes one line of the popup, a translated label on the left and a value on the right, and
  // returns only the value's text, since the label needs no later updates. The value starts where
  // the label ends: 18 + 170 = 188.
  const auto row = [&](const char* name, float top, const char* key) {
    ui.MakeLabel(std::string(name) + "Label", &popup->gameObject(), {18.0f, top, 170.0f, 34.0f},
                 kInfoLabel, key);
    return ui.MakeLabel(name, &popup->gameObject(), {188.0f, top, 100.0f, 34.0f}, kInfoValue);
  };
  info->expValueText = row(kInfoExp, 14.0f, "UI_Hud_Experience");
  info->reputationValueText = row(kInfoReputation, 52.0f, "UI_Hud_Reputation");
  // The badge's handler flips the popup's own active flag, so starting inactive makes the first
  // click open it.
  popup->gameObject().SetActive(false);
  popup->transform().localScale = Vector3{};

  GameObject* shownPopup = &popup->gameObject();
  // The button is the frame itself, showing the first frame picture at the start. The check for an
  // empty list is needed because front() on an empty vector is undefined.
  Button* badge = ui.MakeButton(kLevelFrame, hud, kFrameRect,
                                values_.frames.empty() ? std::string() : values_.frames.front(), {},
                                [shownPopup] { shownPopup->SetActive(!shownPopup->activeSelf()); });
  // The manager keeps the button's image, so the frame picture can be exchanged without rebuilding
  // the button.
  levels.levelFrame = badge->gameObject().GetComponent<Image>();
  GameObject* frame = &badge->gameObject();
  // The badge picture lies over the frame's button and must let clicks through to it.
  ui.MakeImage("LevelBadge", frame, kBadgeRect, "art/ui/level_badge")->raycastTarget = false;
  levels.levelText = ui.MakeLabel(kLevelText, frame, kBadgeRect, kLevelLook);
  levels.levelText->SetText("1");
}

void LevelHudBuilder::BuildBars(UiFactory& ui, GameObject* hud, LevelManager& levels,
                                GameManager& game) const {
  // Makes a bar with its icon and its centred text, and returns the slider and text as a pair,
  // which the callers below unpack into the manager's fields with std::tie.
  const auto bar = [&](const char* name, const char* textName, float top, const char* fill,
                       const char* icon) {
    Slider* slider = ui.MakeBar(name, hud, {kBarLeft, top, kBarWidth, kBarHeight}, fill);
    // The icon is centred on the bar's left end, from 546 to 586. It is 8 units taller than the
    // bar, so it starts 4 units higher to stay centred vertically.
    ui.MakeImage(std::string(name) + "Icon", hud,
                 {kBarLeft - kBarIconSize * 0.5f, top - 4.0f, kBarIconSize, kBarIconSize}, icon)
        ->raycastTarget = false;
    Text* text = ui.MakeLabel(textName, &slider->gameObject(), {0.0f, 0.0f, kBarWidth, kBarHeight},
                              kBarLook);
    return std::pair{slider, text};
  };
  std::tie(levels.expSlider, levels.ui_exp) =
      bar(kExpBar, kExpText, kExpBarTop, "art/ui/bar_fill_exp", "art/ui/icon_exp");
  std::tie(levels.reputationSlider, levels.ui_repu) =
      bar(kReputationBar, kReputationText, kReputationBarTop, "art/ui/bar_fill_reputation",
          "art/ui/icon_reputation");
  // Only the reputation bar gets its range here, from zero to the configured maximum, so its value
  // can be set in plain reputation points.
  levels.reputationSlider->SetRange(0.0f, static_cast<float>(values_.maxReputation));
  // This is the slider's own fill image, not a copy, so a colour set through the manager's field
  // shows on the bar at once. It starts in the bad colour.
  levels.reputationFillImage = levels.reputationSlider->fillImage;
  levels.reputationFillImage->color = values_.badColor;

  ui.MakeImage("RuneIcon", hud, kRuneIconRect, "art/ui/icon_rune")->raycastTarget = false;
  game.runeText = ui.MakeLabel(kRuneText, hud, kRuneTextRect, kCounterLook);
  game.runeText->SetText("0");
}

void LevelHudBuilder::BuildNotice(UiFactory& ui, GameObject* hud, LevelManager& levels) const {
  Image* banner = ui.MakeImage(kNotice, hud, kBannerRect, "art/ui/level_up_banner");
  // The manager holds the banner's object to switch the whole banner, and its level text
  // separately to fill in the number. That label gets no translation key.
  levels.noti_level = &banner->gameObject();
  ui.MakeLabel("Title", levels.noti_level, {20.0f, 14.0f, 320.0f, 40.0f}, kBannerTitle,
               "UI_LevelUp_Title");
  levels.noti_levelText =
      ui.MakeLabel(kNoticeLevel, levels.noti_level, {20.0f, 54.0f, 320.0f, 52.0f}, kBannerLevel);
  levels.noti_level->SetActive(false);

  Image* panel =
      ui.MakeSlicedImage(kAvailable, hud, kAvailableRect, "art/ui/window_panel", kPanelBorder);
  levels.noti_Available = &panel->gameObject();
  // The sections are stacked by this layout, which is why they are all created at the top, y = 0,
  // with only their heights differing.
  auto* layout = levels.noti_Available->AddComponent<StackLayout>();
  layout->paddingTop = kPanelPaddingTop;
  layout->paddingBottom = kPanelPaddingBottom;
  layout->spacing = kSectionSpacing;
  const float sectionWidth = kAvailableRect.width;
  // Makes a titled section of the given height, hidden at first. Sections are switched on
  // separately from the panel, so one with nothing to announce can stay hidden.
  const auto section = [&](const char* name, const char* titleKey, float height) {
    GameObject* object =
        ui.MakeObject(name, levels.noti_Available, {0.0f, 0.0f, sectionWidth, height});
    Text* title =
        ui.MakeLabel("Title", object, {30.0f, 0.0f, sectionWidth - 60.0f, kSectionTitleHeight},
                     UiFactory::kTitle, titleKey);
    title->shrinkToFit = true;  // a long translation stays on its line
    object->SetActive(false);
    return object;
  };

  // Eight slots of 60 with gaps of 8 make a row of 8 * 68 - 8 = 536; the last gap is taken off so
  // that the row is truly centred, with (600 - 536) / 2 = 32 on each side.
  const float step = kAvailableSlotSize + kAvailableSlotGap;
  const float rowWidth = kAvailableColumns * step - kAvailableSlotGap;
  // Rounds up, so a partly filled row still gets its height: 8 slots need (8 + 7) / 8 = 1 row, 9
  // need 16 / 8 = 2. Two rows make the section 52 + 2 * 68 = 188 tall.
  const int rows = (kAvailableSlots + kAvailableColumns - 1) / kAvailableColumns;
  GameObject* items = section(kAvailableItems, "UI_LevelUp_NewRecipes",
                              kSectionSlotsTop + static_cast<float>(rows) * step);
  levels.available_Item = items;
  const float left = (sectionWidth - rowWidth) * 0.5f;
  // Slots fill row by row: slot 8 is back in column 0 but one step lower, at 52 + 68 = 120. They
  // are added to the manager's list in this same order, so a list index matches the number in the
  // slot's name.
  for (int i = 0; i < kAvailableSlots; ++i) {
    ItemSlotManager* slot =
        ui.MakeDisplaySlot(kAvailableSlot + std::to_string(i), items,
                           {left + static_cast<float>(i % kAvailableColumns) * step,
                            kSectionSlotsTop + static_cast<float>(i / kAvailableColumns) * step,
                            kAvailableSlotSize, kAvailableSlotSize});
    slot->gameObject().SetActive(false);
    levels.available_Items.push_back(slot);
  }

  const float cardHeight = kMercenarySlotSize + kMercenaryNameHeight;
  GameObject* mercenaries =
      section(kAvailableMercenaries, "UI_LevelUp_NewMercenaries", kSectionSlotsTop + cardHeight);
  levels.available_Mercenary = mercenaries;
  // As with the recipe row, the last gap is dropped before centring: three cards, for example,
  // would take 3 * 144 - 12 = 420 and leave 90 on each side.
  const float cardsWidth =
      kAvailableMercenarySlots * (kMercenaryCardWidth + kMercenaryCardGap) - kMercenaryCardGap;
  const float cardsLeft = (sectionWidth - cardsWidth) * 0.5f;
  for (int i = 0; i < kAvailableMercenarySlots; ++i) {
    const float cardLeft =
        cardsLeft + static_cast<float>(i) * (kMercenaryCardWidth + kMercenaryCardGap);
    // The slot is narrower than its card and sits in the card's middle, (132 - 64) / 2 = 34 units
    // in.
    ItemSlotManager* slot =
        ui.MakeDisplaySlot(kAvailableMercenarySlot + std::to_string(i), mercenaries,
                           {cardLeft + (kMercenaryCardWidth - kMercenarySlotSize) * 0.5f,
                            kSectionSlotsTop, kMercenarySlotSize, kMercenarySlotSize});
    slot->isMercenary = true;
    // The name under the card's picture; it follows the slot in and out of sight.
    slot->itemName = ui.MakeLabel("Name", &slot->gameObject(),
                                  {(kMercenarySlotSize - kMercenaryCardWidth) * 0.5f,
                                   kMercenarySlotSize, kMercenaryCardWidth, kMercenaryNameHeight},
                                  kMercenaryName);
    slot->gameObject().SetActive(false);
    levels.available_mercenary.push_back(slot);
  }
  // The panel is hidden separately from its sections and slots, so showing an entry takes all
  // three: the panel, its section and the slot.
  levels.noti_Available->SetActive(false);
}

}  // namespace anvil
