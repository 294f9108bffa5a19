/*
 * Assembles the options window on a canvas of its own and wires its widgets to an OptionManager.
 * Build makes the manager first, because the row builders store their sliders and switches in its
 * fields and each listener holds a pointer to it. BuildVolumes, BuildFeelSwitches and
 * BuildLanguages then fill the hidden panel from top to bottom, using MakeLabel, MakeSlider and
 * MakeSwitch to place one piece at a given row height. The caller gets back the window component
 * and the manager.
 */
#include "scenes/OptionsWindowBuilder.h"

#include <array>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "options/OptionManager.h"
#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIWindow.h"
#include "scenes/UiFactory.h"

namespace anvil {

namespace {

// Above the inventory and the notification box, below the dialogs of the services.
constexpr int kOptionsOrder = 20;

// Spans x 300 to 980 and y 40 to 680 on the canvas. Everything inside the window is placed
// relative to its corner, which is why the frame starts at 0, 0.
constexpr Rect kWindowRect{300.0f, 40.0f, 680.0f, 640.0f};
constexpr float kMargin = 40.0f;
constexpr float kFirstRow = 90.0f;
// Rows start 64 apart at 90, 154, 218, 282 and 346; each is 40 high, so 24 stays free between
// them.
constexpr float kRowStep = 64.0f;
constexpr float kLabelWidth = 230.0f;
// The columns must not overlap: labels end at 40 + 230 = 270, sliders run from 290 to 520, and
// switches from 564 to 636 in a window 680 wide.
constexpr float kControlX = 290.0f;
constexpr float kSliderWidth = 230.0f;
constexpr float kSliderHeight = 20.0f;
constexpr float kKnobWidth = 36.0f;
constexpr float kKnobHeight = 38.0f;
constexpr float kSwitchX = 564.0f;
constexpr float kSwitchWidth = 72.0f;
constexpr float kSwitchHeight = 36.0f;
// Follows the five rows above it: 90 + 5 * 64 = 410. Another row of switches needs the 5 raised as
// well.
constexpr float kLanguageRow = kFirstRow + 5.0f * kRowStep;
// Four buttons and three gaps take 4 * 142 + 3 * 8 = 592, which just fits the 600 left between the
// two margins.
constexpr float kLanguageButtonWidth = 142.0f;
constexpr float kLanguageButtonHeight = 44.0f;
constexpr float kLanguageGap = 8.0f;
constexpr int kLanguagesPerRow = 4;
constexpr Color kEraseTint{1.0f, 0.62f, 0.55f, 1.0f};
constexpr Color kBlockerShade{0.0f, 0.0f, 0.0f, 0.35f};

}  // namespace

// The order of the steps matters: the manager exists before any listener captures it, the window
// is hidden before it is filled, and the blocker comes last so that it lies over the window.
OptionsWindowBuilder::Built OptionsWindowBuilder::Build(UiFactory& ui, GameManager& game) const {
  GameObject* canvas = ui.MakeCanvas("OptionsCanvas", kOptionsOrder, services_.localization);

  // The panel's component stays active while its window opens and closes.
  auto* options = ui.MakeObject("OptionManager", nullptr, {})->AddComponent<OptionManager>();
  options->services = services_;
  options->audioMixer = services_.mixer;
  options->gameManager = &game;
  // The instance is fetched once, here, so the DataController has to be set up before the window
  // is built for the manager to receive it.
  options->dataController = DataController::Instance();

  // Hidden before anything is put in it: a text only follows the language while it is live.
  GameObject* window = ui.MakeObject(kWindow, canvas, kWindowRect);
  window->SetActive(false);
  auto* kit = window->AddComponent<UIWindow>();
  kit->fadeDuration = 0.15f;
  Image* frame = ui.MakeImage("Frame", window, {0.0f, 0.0f, kWindowRect.width, kWindowRect.height},
                              "art/ui/window_panel");
  frame->type = Image::Type::Sliced;
  // A sliced image keeps its 28-unit corners unstretched while the middle grows to the window's
  // size.
  frame->border = {28.0f, 28.0f, 28.0f, 28.0f};
  Text* title = ui.MakeText("Title", window, {kMargin, 20.0f, kWindowRect.width - 2 * kMargin, 44.0f},
                            30, "UI_Options_Title", UiFactory::kInk);
  title->alignment = TextAnchor::MiddleCenter;
  title->bold = true;
  // Sits 16 from the top and right edges: 680 - 64 + 48 = 664. The lambda copies the kit pointer,
  // since it runs long after Build has returned.
  ui.MakeButton(kCloseButton, window, {kWindowRect.width - 64.0f, 16.0f, 48.0f, 48.0f},
                "art/ui/button_close", {}, [kit] { kit->Hide(); });

  BuildVolumes(ui, window, *options);
  BuildFeelSwitches(ui, window, *options);
  BuildLanguages(ui, window, *options);

  // Centred, with 190 free on both sides, and running from 566 to 616. Two rows of language
  // buttons end at 552; a third would end at 604 and run into this button.
  Button* erase = ui.MakeTextButton(
      kEraseButton, window, {190.0f, kWindowRect.height - 74.0f, 300.0f, 50.0f},
      "UI_Options_EraseData", [options] { options->AskInitializeAllData(); });
  if (auto* image = erase->gameObject().GetComponent<Image>()) image->color = kEraseTint;

  // Drawn over everything of the shop while an erase runs, so nothing more is done to it.
  Image* blocker = ui.MakeImage(kEraseBlocker, canvas, {0.0f, 0.0f, Canvas::kScreenSize.x,
                                                        Canvas::kScreenSize.y},
                                {}, kBlockerShade);
  // A child of the canvas rather than of the window, so it covers the full screen and does not
  // depend on the window being open. It starts hidden and is handed to the manager to switch.
  blocker->gameObject().SetActive(false);
  options->eraseBlocker = &blocker->gameObject();
  return {kit, options};
}

// Each of the three rows follows the same pattern: label, slider, switch, with the widgets kept in
// the manager's fields and their changes sent to its methods.
void OptionsWindowBuilder::BuildVolumes(UiFactory& ui, GameObject* window,
                                        OptionManager& options) const {
  // The listeners outlive this call, so they copy this pointer instead of referring to the
  // parameter. The manager must live as long as the widgets can fire.
  OptionManager* manager = &options;
  MakeLabel(ui, window, "UI_Options_MasterVolume", kFirstRow);
  options.MasterVolume = MakeSlider(ui, window, kMasterSlider, kFirstRow);
  // Added after MakeSlider has set the starting value, so building the window never calls the
  // manager's volume methods.
  options.MasterVolume->onValueChanged.AddListener([manager](float v) { manager->SetMasterLvl(v); });
  options.toggle_MasterVolume = MakeSwitch(ui, window, kMasterSwitch, kFirstRow);
  options.toggle_MasterVolume->onValueChanged.AddListener(
      [manager](bool on) { manager->Toggle_MasterVolume(on); });

  const float music = kFirstRow + kRowStep;
  MakeLabel(ui, window, "UI_Options_MusicVolume", music);
  options.BGMVolume = MakeSlider(ui, window, kBGMSlider, music);
  options.BGMVolume->onValueChanged.AddListener([manager](float v) { manager->SetBGMLvl(v); });
  options.toggle_BGMVolume = MakeSwitch(ui, window, kBGMSwitch, music);
  options.toggle_BGMVolume->onValueChanged.AddListener(
      [manager](bool on) { manager->Toggle_BGMVolume(on); });

  const float effects = kFirstRow + 2 * kRowStep;
  MakeLabel(ui, window, "UI_Options_EffectsVolume", effects);
  options.SFXVolume = MakeSlider(ui, window, kSFXSlider, effects);
  options.SFXVolume->onValueChanged.AddListener([manager](float v) { manager->SetSFXLvl(v); });
  options.toggle_SFXVolume = MakeSwitch(ui, window, kSFXSwitch, effects);
  options.toggle_SFXVolume->onValueChanged.AddListener(
      [manager](bool on) { manager->Toggle_SFXVolume(on); });
}

// Fills the fourth and fifth rows, at 282 and 346. They have no slider, but their switches stay in
// the same column as those of the volumes.
void OptionsWindowBuilder::BuildFeelSwitches(UiFactory& ui, GameObject* window,
                                             OptionManager& options) const {
  OptionManager* manager = &options;
  const float vibration = kFirstRow + 3 * kRowStep;
  MakeLabel(ui, window, "UI_Options_Vibration", vibration);
  options.toggle_Vibration = MakeSwitch(ui, window, kVibrationSwitch, vibration);
  options.toggle_Vibration->onValueChanged.AddListener(
      [manager](bool on) { manager->Toggle_Vibration(on); });

  const float shake = kFirstRow + 4 * kRowStep;
  MakeLabel(ui, window, "UI_Options_CameraShake", shake);
  options.toggle_ShakeCamera = MakeSwitch(ui, window, kShakeCameraSwitch, shake);
  options.toggle_ShakeCamera->onValueChanged.AddListener(
      [manager](bool on) { manager->Toggle_ShakeCamera(on); });
}

// Lays the languages out as a grid, left to right and then down, under a label of their own.
void OptionsWindowBuilder::BuildLanguages(UiFactory& ui, GameObject* window,
                                          OptionManager& options) const {
  OptionManager* manager = &options;
  MakeLabel(ui, window, "UI_Options_Language", kLanguageRow);
  // Leaves 6 below the 40-high label, so the first buttons start at 410 + 46 = 456.
  const float top = kLanguageRow + 46.0f;
  for (std::size_t i = 0; i < Localization::kLanguageCodes.size(); ++i) {
    const std::string code(Localization::kLanguageCodes[i]);
    // SelectLanguage is given the position counted from 1, so reordering kLanguageCodes changes
    // which number each button sends.
    const int number = static_cast<int>(i) + 1;
    const auto column = static_cast<float>(static_cast<int>(i) % kLanguagesPerRow);
    const auto row = static_cast<float>(static_cast<int>(i) / kLanguagesPerRow);
    // The sixth language, i = 5, falls in column 1 and row 1: x = 40 + 150 = 190 and y = 456 + 52
    // = 508.
    const Rect rect{kMargin + column * (kLanguageButtonWidth + kLanguageGap),
                    top + row * (kLanguageButtonHeight + kLanguageGap), kLanguageButtonWidth,
                    kLanguageButtonHeight};
    // Each name is written in its own language, whatever language is current.
    ui.MakeTextButton(LanguageButton(code), window, rect, "Lang_" + code,
                      [manager, number] { manager->SelectLanguage(number); });
  }
}

// The key also goes into the object's name, so labels with different keys can be told apart. The
// height of 40 is the one MakeSlider and MakeSwitch centre their widgets on.
void OptionsWindowBuilder::MakeLabel(UiFactory& ui, GameObject* window, const std::string& key,
                                     float y) const {
  Text* label = ui.MakeText("Label_" + key, window, {kMargin, y, kLabelWidth, 40.0f}, 22, key,
                            UiFactory::kInk);
  label->alignment = TextAnchor::MiddleLeft;
}

Slider* OptionsWindowBuilder::MakeSlider(UiFactory& ui, GameObject* window, const char* name,
                                         float y) const {
  // Centres the 20-high bar in the 40-high row, 10 below the row's top.
  const float top = y + (40.0f - kSliderHeight) * 0.5f;
  GameObject* object = ui.MakeObject(name, window, {kControlX, top, kSliderWidth, kSliderHeight});
  Image* track = ui.MakeImage("Track", object, {0.0f, 0.0f, kSliderWidth, kSliderHeight},
                              "art/ui/slider_track");
  track->type = Image::Type::Sliced;
  track->border = {10.0f, 8.0f, 10.0f, 8.0f};
  Image* fill = ui.MakeImage("Fill", object, {0.0f, 0.0f, kSliderWidth, kSliderHeight},
                             "art/ui/slider_fill");
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->fillOrigin = Image::FillOrigin::Left;
  // The fill covers the whole track, so it must let the pointer through or it would take the
  // presses meant for the track.
  fill->raycastTarget = false;
  // Centred on the bar's left end: x is -18, and y is (20 - 38) / 2 = -9, so the knob sticks out 9
  // above and below.
  Image* knob = ui.MakeImage("Knob", object,
                             {-kKnobWidth * 0.5f, (kSliderHeight - kKnobHeight) * 0.5f, kKnobWidth,
                              kKnobHeight},
                             "art/ui/slider_knob");
  auto* slider = object->AddComponent<Slider>();
  slider->track = &track->gameObject();
  slider->fillImage = fill;
  slider->handle = &knob->gameObject();
  slider->targetGraphic = knob;
  // Starts full without telling any listener.
  slider->SetValueWithoutNotify(1.0f);
  return slider;
}

// The toggle sits on the background image itself, so the object found by this name is the one
// carrying the Toggle. The "on" picture has the same rectangle and hides the "off" picture
// completely while it shows.
Toggle* OptionsWindowBuilder::MakeSwitch(UiFactory& ui, GameObject* window, const char* name,
                                         float y) const {
  const float top = y + (40.0f - kSwitchHeight) * 0.5f;
  Image* back = ui.MakeImage(name, window, {kSwitchX, top, kSwitchWidth, kSwitchHeight},
                             "art/ui/toggle_off");
  Image* on = ui.MakeImage("On", &back->gameObject(), {0.0f, 0.0f, kSwitchWidth, kSwitchHeight},
                           "art/ui/toggle_on");
  on->raycastTarget = false;
  auto* toggle = back->gameObject().AddComponent<Toggle>();
  toggle->targetGraphic = back;
  toggle->graphic = on;
  toggle->SetIsOnWithoutNotify(true);
  return toggle;
}

}  // namespace anvil
