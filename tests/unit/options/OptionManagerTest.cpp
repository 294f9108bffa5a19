/*
 * Tests the options panel at three levels: the volume arithmetic as plain static functions, the
 * running panel as its sliders and switches drive it, and the stored language applied with no
 * panel at all. Panel tests fill the preferences, start the panel, move a widget, then read the
 * mixer, the preferences and the panel's own flags. Stored values have to be in place before
 * StartPanel, since the panel takes them up when it starts. The three volumes behave alike, so one
 * table of member pointers runs the same checks over each.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/TextString.h"
#include "options/OptionManager.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "scenes/UiFactory.h"
#include "support/LogCapture.h"

namespace anvil {
namespace {

// The panel on a scene of its own: three sliders and five switches of the game's making bound
// to its handlers as the options window binds them, on in-memory preferences and a recording
// mixer.
class OptionManagerTest : public ::testing::Test {
 protected:
  OptionManagerTest() {
    // Only registers the builder; nothing is built until StartPanel loads the scene. Each further
    // load runs Build again and points options at the new panel.
    engine.RegisterScene("Options", [this](Scene& scene) { Build(scene); });
  }

  void Build(Scene& scene) {
    options = scene.CreateObject("OptionManager")->AddComponent<OptionManager>();
    // The services are handed over while the scene is being built, ahead of the first frame,
    // because the panel needs them when it starts.
    options->services.preferences = &preferences;
    options->services.localization = &localization;
    options->services.mixer = &audio;
    // The handlers capture this local pointer, not the fixture. The options member is reassigned
    // on each load, while a widget must keep calling the panel it was built with.
    OptionManager* o = options;
    o->MasterVolume = MakeSlider(scene, [o](float v) { o->SetMasterLvl(v); });
    o->BGMVolume = MakeSlider(scene, [o](float v) { o->SetBGMLvl(v); });
    o->SFXVolume = MakeSlider(scene, [o](float v) { o->SetSFXLvl(v); });
    o->toggle_MasterVolume = MakeSwitch(scene, [o](bool on) { o->Toggle_MasterVolume(on); });
    o->toggle_BGMVolume = MakeSwitch(scene, [o](bool on) { o->Toggle_BGMVolume(on); });
    o->toggle_SFXVolume = MakeSwitch(scene, [o](bool on) { o->Toggle_SFXVolume(on); });
    o->toggle_Vibration = MakeSwitch(scene, [o](bool on) { o->Toggle_Vibration(on); });
    o->toggle_ShakeCamera = MakeSwitch(scene, [o](bool on) { o->Toggle_ShakeCamera(on); });
  }

  // A slider and a switch of the game's making, as the options window shows them: the
  // slider full, the switch on.
  template <class Handler>
  static Slider* MakeSlider(Scene& scene, Handler handler) {
    Slider* slider =
        UiFactory(scene).MakeSlider("Slider", nullptr, {0.0f, 0.0f, 230.0f, 20.0f}, 1.0f);
    // The listener is attached after the slider exists, so setting it to full while it is made
    // does not reach the panel and cannot overwrite a stored volume.
    slider->onValueChanged.AddListener(handler);
    return slider;
  }

  template <class Handler>
  static Toggle* MakeSwitch(Scene& scene, Handler handler) {
    Toggle* toggle =
        UiFactory(scene).MakeSwitch("Switch", nullptr, {0.0f, 0.0f, 72.0f, 36.0f}, true);
    // Attached last for the same reason as on the slider: creating the switch in the on position
    // must not count as the player switching it.
    toggle->onValueChanged.AddListener(handler);
    return toggle;
  }

  // Builds the scene and runs its first frame, when the panel starts.
  void StartPanel() {
    // A test may call this repeatedly. Pointers to widgets or to the panel taken before a call
    // belong to the earlier scene, so fetch them again through options.
    engine.LoadSceneNow("Options");
    engine.Advance(0.02f);
  }

  // Every message text of a language, the money message reading "money/<code><suffix>".
  static Localization::Table Table(std::string_view code, const std::string& suffix) {
    Localization::Table table;
    for (const std::string& key : TextString::Keys()) table[key] = key + "/" + std::string(code);
    // Replaces the entry the loop has just written for this key. The suffix allows two different
    // tables for one language, which is how a test can see that the texts were filled again.
    table["Noti_5"] = "money/" + std::string(code) + suffix;
    return table;
  }

  // The levels tested run from -80 to 0, so 999 stands out as a parameter the mixer was never
  // given, and it fails whichever comparison it lands in.
  float Level(const char* parameter) const { return audio.GetFloat(parameter).value_or(999.0f); }

  Localization localization;
  MemoryPreferenceStore preferences;
  RecordingAudio audio;
  // Declared after the services on purpose: members are destroyed in reverse order, so the engine
  // and its scene go first, while the preferences, mixer and localization the panel points to
  // still exist.
  Engine engine;
  OptionManager* options = nullptr;
};

// One volume's slider, switch, handlers' keys and mixer level.
struct VolumeCase {
  const char* name;
  // Pointers to members rather than to objects, so one static table works with whichever panel
  // options holds at the moment, as in options->*v.slider.
  Slider* OptionManager::*slider;
  Toggle* OptionManager::*toggle;
  bool OptionManager::*isOn;
  const char* valueKey;
  const char* switchKey;
  const char* parameter;
};

const std::vector<VolumeCase>& Volumes() {
  static const std::vector<VolumeCase> volumes = {
      {"master", &OptionManager::MasterVolume, &OptionManager::toggle_MasterVolume,
       &OptionManager::isOn_MasterVolume, "MasterVolume", "toggle_MasterVolume", "MasterVol"},
      {"music", &OptionManager::BGMVolume, &OptionManager::toggle_BGMVolume,
       &OptionManager::isOn_BGMVolume, "BGMVolume", "toggle_BGMVolume", "BGMVol"},
      {"effects", &OptionManager::SFXVolume, &OptionManager::toggle_SFXVolume,
       &OptionManager::isOn_SFXVolume, "SFXVolume", "toggle_SFXVolume", "SFXVol"},
  };
  return volumes;
}

// Two curves are pinned here. The switched-on level is 80 * value - 80 throughout: 0.5 gives -40.
// The slider uses that same line up to 0.2 (-64), then 20 * value - 20 above it: 0.5 gives -10.
// The cases 0.2 and 0.21 sit on either side of the change, where the slider jumps from -64 to
// -15.8.
TEST(OptionLevelsTest, SliderAndSwitchLevelsInDecibels) {
  struct Case {
    float value;
    float slider;
    float switchedOn;
  };
  const std::vector<Case> cases = {
      {0.0f, -80.0f, -80.0f}, {0.2f, -64.0f, -64.0f}, {0.21f, -15.8f, -63.2f},
      {0.5f, -10.0f, -40.0f}, {0.99f, -0.2f, -0.8f},  {1.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(OptionManager::SliderDecibels(c.value), c.slider, 1e-4f) << c.value;
    EXPECT_NEAR(OptionManager::SwitchedOnDecibels(c.value), c.switchedOn, 1e-4f) << c.value;
  }
}

TEST_F(OptionManagerTest, WithNothingStoredEveryVolumeIsFullAndEverySwitchOn) {
  StartPanel();
  for (const VolumeCase& v : Volumes()) {
    EXPECT_FLOAT_EQ(Level(v.parameter), 0.0f) << v.name;
    EXPECT_FLOAT_EQ((options->*v.slider)->value(), 1.0f) << v.name;
    EXPECT_TRUE((options->*v.toggle)->isOn()) << v.name;
    EXPECT_TRUE(options->*v.isOn) << v.name;
  }
  EXPECT_TRUE(options->isON_Vibration);
  EXPECT_TRUE(options->isON_ShakeCamera);
  EXPECT_TRUE(options->toggle_Vibration->isOn());
  EXPECT_TRUE(options->toggle_ShakeCamera->isOn());
  // HasKey tells a default that was merely read from a value that was written; GetFloat could not
  // show the difference.
  EXPECT_FALSE(preferences.HasKey("MasterVolume")) << "starting writes nothing";
}

TEST_F(OptionManagerTest, StartSetsTheMixerFromWhatIsStored) {
  struct Case {
    const char* what;
    // An empty optional means the key is not stored at all, which differs from storing a zero.
    std::optional<float> value;
    std::optional<int> switchValue;
    float expectedSlider;
    bool expectedOn;
    float expectedDecibels;
  };
  // Expected levels follow the slider curve after the value is limited to 0..1: 0.1 gives 80 * 0.1
  // - 80 = -72, while 3.0 counts as 1.0 and gives 0. Only a stored 1 or a missing key reads as on;
  // off is -80 whatever the slider shows.
  const std::vector<Case> cases = {
      {"half, on", 0.5f, 1, 0.5f, true, -10.0f},
      {"half, off", 0.5f, 0, 0.5f, false, -80.0f},
      {"quiet end", 0.1f, std::nullopt, 0.1f, true, -72.0f},
      {"a switch stored as 2 reads as off", 1.0f, 2, 1.0f, false, -80.0f},
      {"above the range shows full", 3.0f, 1, 1.0f, true, 0.0f},
      {"below the range shows silence", -0.5f, 1, 0.0f, true, -80.0f},
  };
  for (const Case& c : cases) {
    for (const VolumeCase& v : Volumes()) {
      SCOPED_TRACE(std::string(c.what) + " / " + v.name);
      // Clears what the previous round stored, so only the volume under test differs from its
      // default when the panel starts again.
      preferences.DeleteAll();
      if (c.value) preferences.SetFloat(v.valueKey, *c.value);
      if (c.switchValue) preferences.SetInt(v.switchKey, *c.switchValue);
      StartPanel();
      EXPECT_FLOAT_EQ((options->*v.slider)->value(), c.expectedSlider);
      EXPECT_EQ((options->*v.toggle)->isOn(), c.expectedOn);
      EXPECT_EQ(options->*v.isOn, c.expectedOn);
      EXPECT_NEAR(Level(v.parameter), c.expectedDecibels, 1e-4f);
      if (c.value) {
        // Limiting affects the display only: a stored 3.0 shows as 1.0 but stays 3.0, so starting
        // the panel must not write the slider's position back.
        EXPECT_FLOAT_EQ(preferences.GetFloat(v.valueKey), *c.value) << "the stored value is kept";
      }
    }
  }
}

TEST_F(OptionManagerTest, SwitchingOffAndOnUsesTheLinearLevelUntilTheSliderMoves) {
  StartPanel();
  for (const VolumeCase& v : Volumes()) {
    SCOPED_TRACE(v.name);
    Slider& slider = *(options->*v.slider);
    Toggle& toggle = *(options->*v.toggle);
    slider.SetValue(0.5f);
    EXPECT_NEAR(Level(v.parameter), -10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(preferences.GetFloat(v.valueKey), 0.5f);

    toggle.SetIsOn(false);
    EXPECT_FLOAT_EQ(Level(v.parameter), -80.0f);
    // The fallback -1 is neither on nor off, so a key that was never written cannot pass for a
    // stored 0 or 1.
    EXPECT_EQ(preferences.GetInt(v.switchKey, -1), 0);
    EXPECT_FALSE(options->*v.isOn);

    toggle.SetIsOn(true);
    // At 0.5 the linear curve gives -40, not the -10 the slider had set. Switching off and on
    // therefore does not restore the earlier level.
    EXPECT_NEAR(Level(v.parameter), -40.0f, 1e-4f);
    EXPECT_EQ(preferences.GetInt(v.switchKey, -1), 1);

    slider.SetValue(0.6f);
    // Back on the slider's curve: 20 * 0.6 - 20 = -8.
    EXPECT_NEAR(Level(v.parameter), -8.0f, 1e-4f) << "a moved slider uses its own level again";
  }
}

TEST_F(OptionManagerTest, MovingASliderWhileItsSwitchIsOffOnlyStoresTheValue) {
  StartPanel();
  for (const VolumeCase& v : Volumes()) {
    SCOPED_TRACE(v.name);
    (options->*v.toggle)->SetIsOn(false);
    (options->*v.slider)->SetValue(0.3f);
    EXPECT_FLOAT_EQ(Level(v.parameter), -80.0f);
    EXPECT_FLOAT_EQ(preferences.GetFloat(v.valueKey), 0.3f);
    (options->*v.toggle)->SetIsOn(true);
    // The switch picks up the value stored while it was off: 80 * 0.3 - 80 = -56. The slider's own
    // curve would have given -14.
    EXPECT_NEAR(Level(v.parameter), -56.0f, 1e-4f);
  }
  // Each volume drives its own level only.
  options->MasterVolume->SetValue(0.7f);
  // 20 * 0.7 - 20 = -6 for the moved slider. The loop left all three switched on at -56, so the
  // other two show at once if the handlers are crossed.
  EXPECT_NEAR(Level("MasterVol"), -6.0f, 1e-4f);
  EXPECT_NEAR(Level("BGMVol"), -56.0f, 1e-4f);
  EXPECT_NEAR(Level("SFXVol"), -56.0f, 1e-4f);
}

TEST_F(OptionManagerTest, FeelSwitchesAreStoredAndShared) {
  preferences.SetInt("toggle_Vibration", 0);
  StartPanel();
  EXPECT_FALSE(options->isON_Vibration);
  EXPECT_FALSE(options->toggle_Vibration->isOn());
  EXPECT_TRUE(options->isON_ShakeCamera);

  options->toggle_Vibration->SetIsOn(true);
  EXPECT_TRUE(options->isON_Vibration);
  EXPECT_EQ(preferences.GetInt("toggle_Vibration", -1), 1);
  options->toggle_ShakeCamera->SetIsOn(false);
  EXPECT_FALSE(options->isON_ShakeCamera);
  EXPECT_EQ(preferences.GetInt("toggle_ShakeCamera", -1), 0);
}

TEST_F(OptionManagerTest, LanguageNumbersChooseTheirCodeAndEveryChoiceRefillsTheTexts) {
  for (const auto code : Localization::kLanguageCodes) localization.SetTable(code, Table(code, ""));
  StartPanel();
  // Taken once and read after each choice. SelectLanguage has to refill this shared object in
  // place, or the reference would go on showing the old texts.
  const TextString& texts = TextString::Shared(localization);
  const std::vector<std::pair<int, std::string>> numbers = {
      {1, "ko"}, {2, "en"}, {3, "fr"}, {4, "de"}, {5, "es"}, {6, "ru"}, {7, "ja"}};
  // The order matters to the second half of the test: number 7 comes last and leaves "ja" as the
  // current language.
  for (const auto& [number, code] : numbers) {
    options->SelectLanguage(number);
    EXPECT_EQ(localization.CurrentLanguage(), code) << number;
    EXPECT_EQ(preferences.GetString("Language"), code) << number;
    EXPECT_EQ(texts.Deficient_Money, "money/" + code) << number;
  }

  // Numbers outside 1-7 keep the language (and what is stored) but still refill the texts.
  localization.SetTable("ja", Table("ja", ", reworded"));
  for (const int number : {0, 8, -1}) {
    options->SelectLanguage(number);
    EXPECT_EQ(localization.CurrentLanguage(), "ja") << number;
    EXPECT_EQ(preferences.GetString("Language"), "ja") << number;
    EXPECT_EQ(texts.Deficient_Money, "money/ja, reworded") << number;
  }
}

TEST_F(OptionManagerTest, StoredLanguageIsAppliedOnlyWhenTheGameOffersIt) {
  struct Case {
    std::optional<std::string> stored;
    bool applied;
    std::string language;
  };
  // Codes must match exactly, so "EN" is refused although "en" is offered. Refused cases expect
  // "en" because that is what the loop sets beforehand; they show the language was left alone.
  const std::vector<Case> cases = {
      {std::nullopt, false, "en"}, {"ja", true, "ja"}, {"ru", true, "ru"},
      {"xx", false, "en"},         {"", false, "en"},  {"EN", false, "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(nothing)"));
    preferences.DeleteAll();
    // An earlier case may have switched to "ja" or "ru", and that would hide a refusal in the next
    // one.
    localization.SetLanguage("en");
    if (c.stored) preferences.SetString("Language", *c.stored);
    // A fresh capture for each case, so a warning from the case before is not counted.
    testing::LogCapture log;
    EXPECT_EQ(OptionManager::ApplyStoredLanguage(preferences, localization), c.applied);
    EXPECT_EQ(localization.CurrentLanguage(), c.language);
    if (c.stored) {
      EXPECT_EQ(preferences.GetString("Language", "(gone)"), *c.stored) << "kept as stored";
      // A warning is due exactly when something is stored and refused. With nothing stored there
      // is no expectation about the log.
      EXPECT_EQ(log.Contains(spdlog::level::warn, "stored language"), !c.applied) << log.Dump();
    }
  }
  preferences.SetInt("Language", 3);  // a value of the wrong type reads as none
  EXPECT_FALSE(OptionManager::ApplyStoredLanguage(preferences, localization));
}

}  // namespace
}  // namespace anvil
