/*
 * Keeps the player's options in step between the window's controls, the preference store and the
 * mixer, and carries out the erasing of all progress. Start loads the stored values and then
 * applies them; later changes go to both the mixer and the store. Erasing runs in stages: a fresh
 * record is saved and read back, and only if the bytes match are the progress flags cleared and
 * the first scene loaded. Otherwise the old record, kept in recordBeforeErase_, is put back and
 * saved.
 */
#include "options/OptionManager.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "core/TextString.h"
#include "core/save/PlayerDataSerializer.h"
#include "items/ItemDatabase.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Decibels.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/services/GameServices.h"
#include "platform/services/NativeDialogs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TrackedObject.h"

namespace anvil {

namespace {

constexpr float kDefaultVolume = 1.0f;
constexpr int kSwitchOn = 1;
constexpr int kSwitchOff = 0;
constexpr float kQuietestLinearLevel = 0.2f;

// The flags of progress kept outside the record, all cleared by the reset.
constexpr std::array<const char*, 4> kProgressFlags = {"Tutorial_Basic", "Tutorial_Forge",
                                                       "isTraveling", "Request"};
// Kept apart from kProgressFlags because it holds an array of flags, not a single one.
constexpr const char* kQuestAchievementKey = "QuestAchievement";

}  // namespace

// ---- levels -------------------------------------------------------------------------------

float OptionManager::SliderDecibels(float value) {
  // Picks between two slopes: 0.5 gives -10 decibels, while 0.1 falls to the steeper one and gives
  // -72. At 1.0 both formulas give 0.
  if (value > kQuietestLinearLevel && value != 1.0f) return 20.0f * value - 20.0f;
  return SwitchedOnDecibels(value);
}

// A straight line from -80 decibels at 0 to 0 at 1, so 0.5 gives -40. SwitchVolume uses it
// directly, without the gentler slope of SliderDecibels.
float OptionManager::SwitchedOnDecibels(float value) { return 80.0f * value - 80.0f; }

// ---- start --------------------------------------------------------------------------------

void OptionManager::Start() {
  // A mixer already set on the component takes precedence over the shared one.
  if (!audioMixer) audioMixer = services.mixer;
  // Loading comes before applying, since ApplyVolume reads the slider and the switch that
  // LoadVolume fills in.
  LoadVolume(Master());
  LoadVolume(BGM());
  LoadVolume(SFX());
  isON_Vibration = LoadSwitch(toggle_Vibration, kVibrationKey);
  isON_ShakeCamera = LoadSwitch(toggle_ShakeCamera, kShakeCameraKey);
  ApplyVolume(Master());
  ApplyVolume(BGM());
  ApplyVolume(SFX());
}

// Bundles what one volume needs so that the three share the same code. isOn refers to the
// manager's own field, which is why a temporary, const Volume can still change it.
OptionManager::Volume OptionManager::Master() {
  return {MasterVolume,     toggle_MasterVolume, isOn_MasterVolume,
          kMasterVolumeKey, kMasterSwitchKey,    "MasterVol"};
}

OptionManager::Volume OptionManager::BGM() {
  return {BGMVolume, toggle_BGMVolume, isOn_BGMVolume, kBGMVolumeKey, kBGMSwitchKey, "BGMVol"};
}

OptionManager::Volume OptionManager::SFX() {
  return {SFXVolume, toggle_SFXVolume, isOn_SFXVolume, kSFXVolumeKey, kSFXSwitchKey, "SFXVol"};
}

void OptionManager::LoadVolume(const Volume& volume) {
  const float stored = services.preferences
                           ? services.preferences->GetFloat(volume.valueKey, kDefaultVolume)
                           : kDefaultVolume;
  if (volume.slider) {
    // Set without notifying, so that showing the stored value does not count as a move of the
    // slider and write to the store.
    volume.slider->SetValueWithoutNotify(stored);
    // Reading the value back reveals whether the slider accepted it; a difference means it was out
    // of range.
    if (volume.slider->value() != stored) {
      // Left as stored: the slider's next move writes a value of its own range.
      spdlog::warn("the stored {} {} is outside the slider's range; the slider shows {}",
                   volume.valueKey, stored, volume.slider->value());
    }
  }
  volume.isOn = LoadSwitch(volume.toggle, volume.switchKey);
}

void OptionManager::ApplyVolume(const Volume& volume) {
  // Read from the slider rather than the store, so the mixer gets the value on display.
  const float value = SliderValue(volume.slider, kDefaultVolume);
  SetMixer(volume.parameter, volume.isOn ? SliderDecibels(value) : kSilenceDecibels);
}

bool OptionManager::LoadSwitch(Toggle* toggle, const char* key) const {
  // A missing store or a missing key counts as on; a stored number other than 1 counts as off.
  const bool on =
      !services.preferences || services.preferences->GetInt(key, kSwitchOn) == kSwitchOn;
  if (toggle) toggle->SetIsOnWithoutNotify(on);
  return on;
}

float OptionManager::SliderValue(const Slider* slider, float fallback) {
  return slider ? slider->value() : fallback;
}

// ---- volumes and switches -----------------------------------------------------------------

void OptionManager::SetMasterLvl(float value) { SetLevel(Master(), value); }
void OptionManager::SetBGMLvl(float value) { SetLevel(BGM(), value); }
void OptionManager::SetSFXLvl(float value) { SetLevel(SFX(), value); }

void OptionManager::SetLevel(const Volume& volume, float value) {
  // While the volume is off the mixer stays silent, but the new value is still stored below for
  // when it is switched on.
  if (volume.isOn) SetMixer(volume.parameter, SliderDecibels(value));
  if (services.preferences) {
    // The slider's own value is preferred; the argument is stored only when there is no slider.
    services.preferences->SetFloat(volume.valueKey, SliderValue(volume.slider, value));
  }
}

void OptionManager::Toggle_MasterVolume(bool on) { SwitchVolume(Master(), on); }
void OptionManager::Toggle_BGMVolume(bool on) { SwitchVolume(BGM(), on); }
void OptionManager::Toggle_SFXVolume(bool on) { SwitchVolume(SFX(), on); }

void OptionManager::SwitchVolume(const Volume& volume, bool on) {
  StoreSwitch(volume.switchKey, on);
  volume.isOn = on;
  // The slider keeps its value while the volume is off, so switching on needs no separately
  // remembered level.
  const float value = SliderValue(volume.slider, kDefaultVolume);
  SetMixer(volume.parameter, on ? SwitchedOnDecibels(value) : kSilenceDecibels);
}

void OptionManager::Toggle_Vibration(bool on) {
  StoreSwitch(kVibrationKey, on);
  isON_Vibration = on;
}

void OptionManager::Toggle_ShakeCamera(bool on) {
  StoreSwitch(kShakeCameraKey, on);
  isON_ShakeCamera = on;
}

void OptionManager::StoreSwitch(const char* key, bool on) const {
  if (services.preferences) services.preferences->SetInt(key, on ? kSwitchOn : kSwitchOff);
}

void OptionManager::SetMixer(const char* parameter, float decibels) const {
  // Looks for the shared mixer again here, so a call made before Start has filled audioMixer can
  // still reach it.
  AudioMixer* mixer = audioMixer ? audioMixer : services.mixer;
  if (mixer && !mixer->SetFloat(parameter, decibels)) {
    spdlog::warn("the mixer has no level named {}", parameter);
  }
}

// ---- language -----------------------------------------------------------------------------

void OptionManager::SelectLanguage(int langNum) {
  if (!services.localization) return;
  // A number without a language leaves language and preference as they are, though the names and
  // texts below are refreshed all the same.
  if (const auto code = Localization::CodeForOptionNumber(langNum)) {
    services.localization->SetLanguage(*code);
    if (services.preferences) services.preferences->SetString(kLanguageKey, *code);
  }
  // The vendor's list follows the language.
  if (GameManager* game = Game()) game->RefreshVendorNames();
  TextString::Shared(*services.localization).SetString();
}

std::optional<std::string> OptionManager::StoredLanguage(const PreferenceStore& preferences) {
  // Asks for the key first, so that "never chosen" is told apart from whatever text is stored.
  if (!preferences.HasKey(kLanguageKey)) return std::nullopt;
  return preferences.GetString(kLanguageKey);
}

bool OptionManager::ApplyStoredLanguage(const PreferenceStore& preferences,
                                        Localization& localization) {
  const std::optional<std::string> code = StoredLanguage(preferences);
  if (!code) return false;
  // An unsupported code is ignored but stays in the store. The result is true only when a language
  // was set from the store.
  if (!Localization::IsSupported(*code)) {
    spdlog::warn("the stored language \"{}\" is not one the game offers; keeping {}", *code,
                 localization.CurrentLanguage());
    return false;
  }
  localization.SetLanguage(*code);
  return true;
}

// ---- erasing all progress -----------------------------------------------------------------

GameManager* OptionManager::Game() const {
  // May be null when neither is there, so callers test the result or rely on CanErase.
  return gameManager ? gameManager : GameManager::Instance();
}

DataController* OptionManager::Saves() const {
  return dataController ? dataController : DataController::Instance();
}

void OptionManager::AskInitializeAllData() {
  if (erasing_ || !services.dialogs || !services.localization) return;
  const Localization& texts = *services.localization;
  services.dialogs->ShowTwoButtonDialog(
      TwoButtonDialog{texts.Translate("UI_Options_EraseData"),
                      texts.Translate("UI_Options_EraseConfirm"), texts.Translate("yes"),
                      texts.Translate("no")},
      [this, self = TrackedObject(&gameObject())](int button) {
        // The answer can arrive after this component is gone, so self is asked before any member
        // is touched. Button 0 is the one that erases.
        if (self.Get() && button == 0) InitializeAllData();
      });
}

bool OptionManager::CanErase() const {
  const DataController* saves = Saves();
  // Until the stored record has been read, a fresh record written now would be followed by
  // the load putting the old one back in memory (and saving it again at the next event).
  return saves && Game() && saves->recordLoaded() && saves->mySavedGame &&
         saves->mySavedGame->isOpen && services.gameServices;
}

void OptionManager::InitializeAllData() {
  // Tested again because the dialog's answer comes later, when an erase may already be running.
  if (erasing_) return;
  if (!CanErase()) {
    spdlog::warn("all progress was not erased: no saved game has been read yet");
    TellEraseFailed();
    return;
  }
  // Set before the save begins, so that GiveUpErase can undo both the mark and the blocker. On
  // success they stay in place while the reload is pending.
  erasing_ = true;
  ShowBlocker(true);
  SaveFreshRecord();
}

void OptionManager::SaveFreshRecord() {
  DataController& saves = *Saves();
  // The copy must be taken before the next line overwrites the record; it is all GiveUpErase has
  // to restore from.
  recordBeforeErase_ = saves.playerData;
  saves.playerData = PlayerData();
  Game()->Save();
  // The flags are cleared only once the slot is seen to hold the fresh record: if the save
  // did not go through, the player's progress is still there, and so must its flags be.
  const std::vector<std::uint8_t> expected = PlayerDataSerializer::Serialize(saves.playerData);
  services.gameServices->ReadSavedGame(
      *saves.mySavedGame, [this, self = TrackedObject(&gameObject()), expected](
                              const Status& status, const SavedGameBytes& bytes) {
        if (!self.Get()) return;
        if (!status)
          spdlog::error("the erased saved game could not be read back: {}", status.message());
        // A failed read and differing bytes are treated alike: the fresh record does not count as
        // stored.
        OnFreshRecordRead(status.ok() && bytes == expected);
      });
}

void OptionManager::OnFreshRecordRead(bool stored) {
  if (!stored) {
    GiveUpErase();
    return;
  }
  // From here on there is no way back, so the old record is dropped before the flags are cleared.
  recordBeforeErase_.reset();
  engine().timeScale = 1.0f;
  ClearProgressFlags();
  StartRoutine(ReloadAfterErase());
}

// The game's own flag and the stored ones are handled separately, so a missing game does not keep
// the preferences from being cleared.
void OptionManager::ClearProgressFlags() const {
  if (GameManager* game = Game()) game->isOnTutorial = false;
  if (!services.preferences) return;
  for (const char* key : kProgressFlags) services.preferences->SetBool(key, false);
  // Writes a full-length array, one false per quest, instead of removing the key.
  services.preferences->SetBoolArray(kQuestAchievementKey,
                                     std::vector<bool>(PlayerData::kQuestCount, false));
}

void OptionManager::GiveUpErase() {
  spdlog::error("all progress was not erased: the fresh record could not be saved");
  // The old record has to be back in memory before Save is called, or the fresh one would be
  // written again.
  if (DataController* saves = Saves(); saves && recordBeforeErase_) {
    saves->playerData = std::move(*recordBeforeErase_);
    // Whatever the slot holds now, it holds the player's record again after this.
    if (GameManager* game = Game()) game->Save();
  }
  recordBeforeErase_.reset();
  // Clearing the mark lets the player try the erase again.
  erasing_ = false;
  ShowBlocker(false);
  TellEraseFailed();
}

void OptionManager::TellEraseFailed() const {
  if (!services.dialogs || !services.localization) return;
  const Localization& texts = *services.localization;
  // The handler is empty, so neither button starts anything further.
  services.dialogs->ShowTwoButtonDialog(
      TwoButtonDialog{texts.Translate("UI_Options_EraseData"),
                      texts.Translate("UI_Options_EraseFailed"), texts.Translate("UI_Common_Ok"),
                      texts.Translate("UI_Common_Close")},
      {});
}

void OptionManager::ShowBlocker(bool shown) const {
  if (eraseBlocker) eraseBlocker->SetActive(shown);
}

Routine OptionManager::ReloadAfterErase() {
  co_await Wait(reloadDelay);
  // Tweens and customer spawning are stopped before the scene is loaded, so that neither is still
  // acting on the scene being left.
  engine().Tweens().KillAll();
  // An optional hook, skipped when none has been set.
  if (stopCustomerSpawn) stopCustomerSpawn();
  // The save controller and the item database live on across the reload: the save controller
  // already holds the fresh record, and the held list is emptied so that no goods of the
  // erased game are counted in the new one.
  if (ItemDatabase* database = ItemDatabase::Instance()) {
    database->items.clear();
    database->randomList.clear();
  }
  engine().LoadScene(firstScene);
}

}  // namespace anvil
