#pragma once

#include <string>

#include "platform/PlatformServices.h"
#include "scenes/hud/HudBuilder.h"

namespace anvil {

class GameManager;
class GameObject;
class OptionManager;
class UiFactory;

// Builds the options: the options window on a canvas of its own above the shop's windows
// (three volume sliders with their switches, the vibration and camera-shake switches, seven
// language buttons each labelled in its own language, and the erase-all button), the screen
// cover shown while an erase runs, and the OptionManager on an object of its own with every
// control bound to its handler. Hands the window to the game manager; the HUD's options button
// opens it.
class OptionsWindowBuilder {
 public:
  explicit OptionsWindowBuilder(PlatformServices services) : services_(services) {}

  void Build(UiFactory& ui, GameManager& game) const;

  // Names of the objects tests and scripts click by.
  static constexpr const char* kOptionsButton = HudBuilder::kOptionsButton;
  static constexpr const char* kWindow = "OptionsWindow";
  static constexpr const char* kCloseButton = "Button_CloseOptions";
  static constexpr const char* kMasterSlider = "Slider_MasterVolume";
  static constexpr const char* kBGMSlider = "Slider_BGMVolume";
  static constexpr const char* kSFXSlider = "Slider_SFXVolume";
  static constexpr const char* kMasterSwitch = "Toggle_MasterVolume";
  static constexpr const char* kBGMSwitch = "Toggle_BGMVolume";
  static constexpr const char* kSFXSwitch = "Toggle_SFXVolume";
  static constexpr const char* kVibrationSwitch = "Toggle_Vibration";
  static constexpr const char* kShakeCameraSwitch = "Toggle_ShakeCamera";
  static constexpr const char* kEraseButton = "Button_EraseData";
  static constexpr const char* kEraseBlocker = "EraseBlocker";
  static constexpr const char* kLanguageMark = "LanguageMark";
  // The language buttons are "Button_Lang_" followed by the language's code.
  static std::string LanguageButton(const std::string& code) { return "Button_Lang_" + code; }

 private:
  void BuildRows(UiFactory& ui, GameObject* window, OptionManager& options) const;
  void BuildLanguages(UiFactory& ui, GameObject* window, OptionManager& options) const;
  void BuildEraseData(UiFactory& ui, GameObject* canvas, GameObject* window,
                      OptionManager& options) const;

  PlatformServices services_;
};

}  // namespace anvil
