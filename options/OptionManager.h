#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/PlayerData.h"
#include "platform/PlatformServices.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace anvil {

class DataController;
class GameManager;
class GameObject;
class Slider;
class Toggle;

// The options panel: the master, music and effects volumes with their on/off switches, the
// vibration and camera-shake switches, the language and the button that erases all progress.
// The settings live in the preference store, never in the player record; the volumes drive the
// mixer's "MasterVol", "BGMVol" and "SFXVol" levels in decibels, set from the stored settings
// whenever the panel starts. The furnace, the anvil and the chopping block read isON_Vibration
// and isON_ShakeCamera before they shake anything. Its handlers are bound to the options
// window's controls (OptionsWindowBuilder); it sits on an object of its own that stays active
// while the window opens and closes, so the data reset's timed steps are never cut short.
class OptionManager : public Component {
 public:
  // Preference keys of the settings.
  static constexpr const char* kMasterVolumeKey = "MasterVolume";
  static constexpr const char* kBGMVolumeKey = "BGMVolume";
  static constexpr const char* kSFXVolumeKey = "SFXVolume";
  static constexpr const char* kMasterSwitchKey = "toggle_MasterVolume";
  static constexpr const char* kBGMSwitchKey = "toggle_BGMVolume";
  static constexpr const char* kSFXSwitchKey = "toggle_SFXVolume";
  static constexpr const char* kVibrationKey = "toggle_Vibration";
  static constexpr const char* kShakeCameraKey = "toggle_ShakeCamera";
  // The chosen language's code ("ko" ... "ja"); absent until the player picks one.
  static constexpr const char* kLanguageKey = "Language";

  // Set in the scene.
  PlatformServices services;
  AudioMixer* audioMixer = nullptr;  // the services' mixer when unset
  Slider* MasterVolume = nullptr;
  Slider* BGMVolume = nullptr;
  Slider* SFXVolume = nullptr;
  Toggle* toggle_MasterVolume = nullptr;
  Toggle* toggle_BGMVolume = nullptr;
  Toggle* toggle_SFXVolume = nullptr;
  Toggle* toggle_Vibration = nullptr;
  Toggle* toggle_ShakeCamera = nullptr;
  GameManager* gameManager = nullptr;        // the live game manager when unset
  DataController* dataController = nullptr;  // the save controller's instance when unset
  // Covers the screen while the reset runs, so nothing is done to the old shop meanwhile.
  GameObject* eraseBlocker = nullptr;
  // The scene a reset starts the game again from.
  std::string firstScene = "Intro";
  float reloadDelay = 0.6f;  // seconds of game time between erasing and reloading
  // Stops the order manager's customer-spawn sequence before the reset reloads; unset until
  // the order manager is part of the shop (the reload ends every sequence anyway).
  std::function<void()> stopCustomerSpawn;

  // Current state of the switches.
  bool isOn_MasterVolume = true;
  bool isOn_BGMVolume = true;
  bool isOn_SFXVolume = true;
  bool isON_Vibration = true;
  bool isON_ShakeCamera = true;

  // Volumes (bound to the sliders): the level in dB when the switch is on; the slider's
  // value is stored in any case.
  void SetMasterLvl(float value);
  void SetBGMLvl(float value);
  void SetSFXLvl(float value);

  // Switches (bound to the toggles): stored as 1 or 0 at once.
  void Toggle_MasterVolume(bool on);
  void Toggle_BGMVolume(bool on);
  void Toggle_SFXVolume(bool on);
  void Toggle_Vibration(bool on);
  void Toggle_ShakeCamera(bool on);

  // Language by option number, 1 "ko" ... 7 "ja"; any other number keeps the language. Either
  // way the vendor's names and the message texts are refilled in the current language.
  void SelectLanguage(int langNum);

  // The erase button: asks the player with the native two-button dialog, and erases on yes.
  void AskInitializeAllData();
  // Erases all progress: a fresh record is saved, and only once the slot is seen to hold it
  // are the tutorial, expedition, visitor-request and quest flags cleared and the game started
  // again from the first scene. If the fresh record cannot be saved (or no saved game has
  // been read yet) nothing is erased and the player is told. Settings, consent and the other
  // preferences keep their values.
  void InitializeAllData();
  bool isErasing() const { return erasing_; }

  // Levels. A slider's level: 20v - 20 dB above 0.2 (1 itself is 0 dB), 80v - 80 dB at or
  // below. A switch turned on sets 80v - 80 dB until the slider next moves.
  static float SliderDecibels(float value);
  static float SwitchedOnDecibels(float value);

  // The stored language: applied when it is one of the seven; otherwise nothing changes (an
  // unknown stored code is logged and left in place). The front end calls this at launch
  // unless the player named a language on the command line for this run.
  static bool ApplyStoredLanguage(const PreferenceStore& preferences, Localization& localization);
  static std::optional<std::string> StoredLanguage(const PreferenceStore& preferences);

 protected:
  void Start() override;

 private:
  // One of the three volumes: its slider, switch state, keys and mixer level.
  struct Volume {
    Slider* slider;
    Toggle* toggle;
    bool& isOn;
    const char* valueKey;
    const char* switchKey;
    const char* parameter;
  };
  Volume Master();
  Volume BGM();
  Volume SFX();

  void LoadVolume(const Volume& volume);
  void ApplyVolume(const Volume& volume);
  void SetLevel(const Volume& volume, float value);
  void SwitchVolume(const Volume& volume, bool on);
  bool LoadSwitch(Toggle* toggle, const char* key) const;
  void StoreSwitch(const char* key, bool on) const;
  void SetMixer(const char* parameter, float decibels) const;
  static float SliderValue(const Slider* slider, float fallback);

  GameManager* Game() const;
  DataController* Saves() const;
  bool CanErase() const;
  void SaveFreshRecord();
  void OnFreshRecordRead(bool stored);
  void ClearProgressFlags() const;
  void GiveUpErase();
  void TellEraseFailed() const;
  void ShowBlocker(bool shown) const;
  Routine ReloadAfterErase();

  bool erasing_ = false;
  std::optional<PlayerData> recordBeforeErase_;
};

}  // namespace anvil
