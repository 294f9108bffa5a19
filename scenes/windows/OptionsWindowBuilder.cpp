/*
 * Assembles the options window and binds its controls to an OptionManager. Build creates the
 * manager first and gives it its services, since the row, language and erase helpers seat controls
 * on it or capture its pointer in their callbacks. From then on a changed slider or switch calls a
 * manager method through a pointer to member taken from a table. The layout runs downwards by
 * fixed steps, from the five rows through the language buttons to the erase button, so a change of
 * one height can crowd what lies below.
 */
#include "scenes/windows/OptionsWindowBuilder.h"

#include <iterator>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "options/LanguageMark.h"
#include "options/OptionManager.h"
#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIWindow.h"
#include "scenes/CanvasOrder.h"
#include "scenes/UiFactory.h"

namespace anvil {

namespace {

constexpr Rect kWindowRect{300.0f, 40.0f, 680.0f, 640.0f};
constexpr float kFrameBorder = 28.0f;
constexpr float kMargin = 40.0f;
constexpr float kFirstRow = 90.0f;
constexpr float kRowStep = 64.0f;
constexpr float kRowHeight = 40.0f;
constexpr float kLabelWidth = 230.0f;
constexpr UiFactory::TextLook kRowLabel{22, UiFactory::kInk, TextAnchor::MiddleLeft, false};
constexpr float kControlX = 290.0f;
constexpr float kSliderWidth = 230.0f;
constexpr float kSliderHeight = 20.0f;
constexpr float kSwitchX = 564.0f;
constexpr float kSwitchWidth = 72.0f;
constexpr float kSwitchHeight = 36.0f;
// Gives 90 + 5 * 64 = 410. The 5 is not tied to the row table in BuildRows, so a row added there
// needs this changed too, or it lands on the language label.
constexpr float kLanguageRow = kFirstRow + 5.0f * kRowStep;  // under the five rows
constexpr float kLanguageButtonWidth = 142.0f;
constexpr float kLanguageButtonHeight = 44.0f;
constexpr float kLanguageGap = 8.0f;
// The language buttons start at y = 456 and take 52 per line, so two lines end at 552, above the
// erase button at 566. A ninth language would open a third line at 560 and run into it.
constexpr int kLanguagesPerRow = 4;
// Smaller than the gap of 8, so the frame around one button does not touch its neighbours.
constexpr float kMarkOutset = 5.0f;
constexpr Image::SliceBorder kMarkBorder{14.0f, 14.0f, 14.0f, 14.0f};
constexpr Color kEraseTint{1.0f, 0.62f, 0.55f, 1.0f};
constexpr Color kBlockerShade{0.0f, 0.0f, 0.0f, 0.35f};

// A row's label, at the left of the row.
void MakeRowLabel(UiFactory& ui, GameObject* window, const std::string& key, float y) {
  ui.MakeLabel("Label_" + key, window, {kMargin, y, kLabelWidth, kRowHeight}, kRowLabel, key);
}

// One row of the window: its label at the left, then, on a volume row, its slider, and at the
// right its switch, each bound to the manager's handler and seated on the manager.
struct Row {
  const char* label;
  const char* sliderName;  // none on a row with only a switch
  Slider* OptionManager::*slider;
  void (OptionManager::*onSlide)(float);
  const char* switchName;
  Toggle* OptionManager::*toggle;
  void (OptionManager::*onSwitch)(bool);
};

// Makes `row` at height `y`: the slider full at first, the switch on.
void MakeRow(UiFactory& ui, GameObject* window, OptionManager& options, const Row& row, float y) {
  OptionManager* manager = &options;
  MakeRowLabel(ui, window, row.label, y);
  // The name alone decides whether the row has a slider; without it the row's slider and onSlide
  // are null and must not be used.
  if (row.sliderName) {
    const float top = y + (kRowHeight - kSliderHeight) * 0.5f;
    Slider* slider =
        ui.MakeSlider(row.sliderName, window, {kControlX, top, kSliderWidth, kSliderHeight}, 1.0f);
    // Added after the slider exists with its value of 1, so that first value does not reach the
    // manager. The lambda copies the member pointer instead of holding `row` by reference, so it
    // does not depend on the row's lifetime.
    slider->onValueChanged.AddListener(
        [manager, onSlide = row.onSlide](float v) { (manager->*onSlide)(v); });
    options.*row.slider = slider;
  }
  const float top = y + (kRowHeight - kSwitchHeight) * 0.5f;
  Toggle* toggle =
      ui.MakeSwitch(row.switchName, window, {kSwitchX, top, kSwitchWidth, kSwitchHeight}, true);
  toggle->onValueChanged.AddListener(
      [manager, onSwitch = row.onSwitch](bool on) { (manager->*onSwitch)(on); });
  options.*row.toggle = toggle;
}

}  // namespace

void OptionsWindowBuilder::Build(UiFactory& ui, GameManager& game) const {
  GameObject* canvas =
      ui.MakeCanvas("OptionsCanvas", CanvasOrder::kOptions, services_.localization);

  // The panel's component stays active while its window opens and closes.
  auto* options = ui.MakeObject("OptionManager", nullptr, {})->AddComponent<OptionManager>();
  options->services = services_;
  options->audioMixer = services_.mixer;
  options->gameManager = &game;
  options->dataController = DataController::Instance();

  UIWindow* kit =
      ui.MakeWindow(kWindow, canvas, kWindowRect, "UI_Options_Title", kCloseButton, kFrameBorder);
  GameObject* window = &kit->gameObject();
  BuildRows(ui, window, *options);
  BuildLanguages(ui, window, *options);
  BuildEraseData(ui, canvas, window, *options);
  game.window_Options = kit;
  // The HUD steps away while the options are open, so no button of it is half-hidden.
  if (GameObject* hud = canvas->scene().Find(HudBuilder::kCanvas)) {
    // Attached only if the HUD canvas is already in the scene, so the HUD has to be built before
    // this runs.
    kit->onShow.AddListener([hud] { hud->SetActive(false); });
    kit->onHide.AddListener([hud] { hud->SetActive(true); });
  }
}

void OptionsWindowBuilder::BuildRows(UiFactory& ui, GameObject* window,
                                     OptionManager& options) const {
  using M = OptionManager;
  // Each entry must pair the slider, switch and handlers of the same setting: the types are alike
  // across entries, so a mix-up still compiles. The order here is the order on screen, from y = 90
  // for the first to 346 for the fifth.
  static constexpr Row kRows[] = {
      {"UI_Options_MasterVolume", kMasterSlider, &M::MasterVolume, &M::SetMasterLvl, kMasterSwitch,
       &M::toggle_MasterVolume, &M::Toggle_MasterVolume},
      {"UI_Options_MusicVolume", kBGMSlider, &M::BGMVolume, &M::SetBGMLvl, kBGMSwitch,
       &M::toggle_BGMVolume, &M::Toggle_BGMVolume},
      {"UI_Options_EffectsVolume", kSFXSlider, &M::SFXVolume, &M::SetSFXLvl, kSFXSwitch,
       &M::toggle_SFXVolume, &M::Toggle_SFXVolume},
      {"UI_Options_Vibration", nullptr, nullptr, nullptr, kVibrationSwitch, &M::toggle_Vibration,
       &M::Toggle_Vibration},
      {"UI_Options_CameraShake", nullptr, nullptr, nullptr, kShakeCameraSwitch,
       &M::toggle_ShakeCamera, &M::Toggle_ShakeCamera},
  };
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    MakeRow(ui, window, options, kRows[i], kFirstRow + static_cast<float>(i) * kRowStep);
  }
}

void OptionsWindowBuilder::BuildLanguages(UiFactory& ui, GameObject* window,
                                          OptionManager& options) const {
  OptionManager* manager = &options;
  MakeRowLabel(ui, window, "UI_Options_Language", kLanguageRow);
  const float top = kLanguageRow + 46.0f;
  auto* marking = window->AddComponent<LanguageMark>();
  marking->localization = services_.localization;
  for (std::size_t i = 0; i < Localization::kLanguageCodes.size(); ++i) {
    const std::string code(Localization::kLanguageCodes[i]);
    // SelectLanguage is given the place in kLanguageCodes counted from 1, so the first code is 1
    // and not 0.
    const int number = static_cast<int>(i) + 1;
    // Fills lines of four from the left: i = 5 gives column 1 and row 1, so x = 40 + 150 = 190 and
    // y = 456 + 52 = 508.
    const auto column = static_cast<float>(static_cast<int>(i) % kLanguagesPerRow);
    const auto row = static_cast<float>(static_cast<int>(i) / kLanguagesPerRow);
    const Rect rect{kMargin + column * (kLanguageButtonWidth + kLanguageGap),
                    top + row * (kLanguageButtonHeight + kLanguageGap), kLanguageButtonWidth,
                    kLanguageButtonHeight};
    // Each name is written in its own language, whatever language is current.
    Button* button = ui.MakeTextButton(LanguageButton(code), window, rect, "Lang_" + code,
                                       [manager, number] { manager->SelectLanguage(number); });
    marking->buttons.emplace_back(code, &button->gameObject());
  }
  // The language being played is lit and framed in gold.
  Image* mark = ui.MakeSlicedImage(
      kLanguageMark, window,
      {kMargin - kMarkOutset, top - kMarkOutset, kLanguageButtonWidth + 2 * kMarkOutset,
       kLanguageButtonHeight + 2 * kMarkOutset},
      "art/ui/slot_hover", kMarkBorder);
  // The frame lies over a button, so without this it could take the clicks meant for that button.
  mark->raycastTarget = false;
  marking->mark = &mark->gameObject();
}

void OptionsWindowBuilder::BuildEraseData(UiFactory& ui, GameObject* canvas, GameObject* window,
                                          OptionManager& options) const {
  OptionManager* manager = &options;
  Button* erase =
      ui.MakeTextButton(kEraseButton, window, {190.0f, kWindowRect.height - 74.0f, 300.0f, 50.0f},
                        "UI_Options_EraseData", [manager] { manager->AskInitializeAllData(); });
  if (auto* image = erase->gameObject().GetComponent<Image>()) image->color = kEraseTint;

  // Drawn over everything of the shop while an erase runs, so nothing more is done to it.
  Image* blocker =
      ui.MakeImage(kEraseBlocker, canvas,
                   {0.0f, 0.0f, Canvas::kScreenSize.x, Canvas::kScreenSize.y}, {}, kBlockerShade);
  // The cover hangs on the canvas, not the window, so its place does not depend on the window's,
  // and it starts inactive because an active one would lie over the options from the start.
  blocker->gameObject().SetActive(false);
  options.eraseBlocker = &blocker->gameObject();
}

}  // namespace anvil
