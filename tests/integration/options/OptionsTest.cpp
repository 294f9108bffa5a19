/*
 * Drives the options window as a player would and checks the effect in the mixer, the stored
 * preferences, the texts on screen and the saved record. The first tests cover volume, switches,
 * language and their return after a restart; the later ones cover erasing all data when it is
 * confirmed, declined, fails to save or comes before the record is loaded. To tell whether the
 * game was started again, a test renames a button with MarkTheShop and later looks for that name,
 * which a newly built scene does not have. Time moves on only through Run, so fades and the
 * delayed restart need it before they can be checked.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "core/TextString.h"
#include "items/Assign.h"
#include "items/ItemDatabase.h"
#include "options/OptionManager.h"
#include "platform/services/OverlayQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIWindow.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/windows/OptionsWindowBuilder.h"

namespace anvil {
namespace {

using Names = OptionsWindowBuilder;

// The game scene with the options window opened from the HUD, and what a player handles
// there: the sliders' knobs, the switches, the language buttons and the erase button.
class OptionsTest : public GameTestFixture {
 protected:
  void OpenOptions() {
    Click(Names::kOptionsButton);
    Run(0.3f);  // the window fades in
    ASSERT_TRUE(Part<UIWindow>(Object(Names::kWindow)).IsVisible());
  }

  // A component the scene must have put on `object`.
  template <class T>
  static T& Part(const GameObject& object) {
    // The lookups throw because they return references and so have nothing to give back on
    // failure; the test framework reports the exception as a failed test, naming the object
    // concerned.
    T* component = object.GetComponent<T>();
    if (!component) throw std::runtime_error(object.name + " lacks the component asked for");
    return *component;
  }
  static GameObject& ChildOf(const GameObject& object, const char* name) {
    GameObject* child = object.FindChild(name);
    if (!child) throw std::runtime_error(object.name + " has no child " + name);
    return *child;
  }

  OptionManager& options() const { return Part<OptionManager>(Object("OptionManager")); }
  Slider& SliderNamed(const char* name) const { return Part<Slider>(Object(name)); }
  Toggle& SwitchNamed(const char* name) const { return Part<Toggle>(Object(name)); }
  // 999 matches no level expected here, so a parameter the mixer does not know fails the
  // comparison instead of passing as 0, which means full volume.
  float Level(const char* parameter) const { return audio.GetFloat(parameter).value_or(999.0f); }
  std::string TextOf(const std::string& name) const { return Part<Text>(Object(name)).text(); }

  // Drags a slider's knob to `fraction` of its track.
  void DragSlider(const char* name, float fraction) {
    GameObject& slider = Object(name);
    // The target is worked out from the track's place on screen: on a track 200 wide starting at x
    // = 100, a fraction of 0.25 aims at x = 150. A fraction above 1 aims past the end on purpose.
    const Rect track = ChildOf(slider, "Track").WorldRect();
    input().DragToPoint(ChildOf(slider, "Knob"),
                        {track.x + track.width * fraction, track.y + track.height * 0.5f});
    Run(0.05f);
  }

  // Marks the shop on show, so a test can tell whether the scene has been built anew.
  void MarkTheShop() { Object(GameSceneBuilder::kHomeButton).name = "Button_Home_Marked"; }
  // (The HUD steps away while the options are open, so its hidden objects are looked at too.)
  bool ShopIsTheMarkedOne() const {
    // Passing true includes inactive objects; without it a hidden button would be missed and the
    // old shop mistaken for a new one.
    const auto buttons = scene().root().GetComponentsInChildren<Button>(true);
    return std::any_of(buttons.begin(), buttons.end(), [](const Button* button) {
      return button->gameObject().name == "Button_Home_Marked";
    });
  }

  // A smith well into the game, and the progress kept beside the record.
  static PlayerData Progress() {
    // These values differ from a default PlayerData, which has level 1, money 500 and no items, so
    // a kept record cannot be confused with an erased one.
    PlayerData data;
    data.level = 12;
    data.money = 987654;
    data.reputation = 2400;
    data.item.emplace_back(309, 14, 0, 0, 101);  // iron ingots
    data.item.emplace_back(101, 1, 2, 1, 102);   // a copper shortsword, grade A, enchanted
    return data;
  }
  void StoreProgressFlags() {
    for (const char* key : {"Tutorial_Basic", "Tutorial_Forge", "isTraveling", "Request"}) {
      // Sets each flag to the opposite of what an erase writes, so both a completed and a refused
      // erase can be recognised.
      preferences.SetBool(key, true);
    }
    preferences.SetBoolArray("QuestAchievement", std::vector<bool>(28, true));
  }

  void AskToErase() {
    Click(Names::kEraseButton);
    // Leaves the dialog open: the caller answers with Button_0 for yes or Button_1 for no.
    const OverlayItem* dialog = overlays.Newest(OverlayKind::Dialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, localization.Translate("UI_Options_EraseData"));
    EXPECT_EQ(dialog->message, localization.Translate("UI_Options_EraseConfirm"));
  }
};

TEST_F(OptionsTest, DraggingTheMasterSliderSetsTheMixerAndIsStored) {
  StartGame();
  EXPECT_FLOAT_EQ(Level("MasterVol"), 0.0f) << "nothing stored: full volume";
  OpenOptions();

  DragSlider(Names::kMasterSlider, 0.5f);
  EXPECT_NEAR(SliderNamed(Names::kMasterSlider).value(), 0.5f, 1e-4f);
  // Half of the track is -10 and the full track 0, so in this range the level is 20 * (value - 1).
  EXPECT_NEAR(Level("MasterVol"), -10.0f, 1e-3f);
  EXPECT_NEAR(preferences.GetFloat("MasterVolume"), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(Level("BGMVol"), 0.0f) << "the music keeps its own level";

  DragSlider(Names::kMasterSlider, 1.4f);  // beyond the end of the track
  // The drag aimed at 1.4, but the value stops at 1, both in the mixer and in what is stored.
  EXPECT_FLOAT_EQ(Level("MasterVol"), 0.0f);
  EXPECT_FLOAT_EQ(preferences.GetFloat("MasterVolume"), 1.0f);
}

TEST_F(OptionsTest, SwitchingTheMusicOffAndOnThroughTheWindow) {
  StartGame();
  OpenOptions();
  DragSlider(Names::kBGMSlider, 0.5f);
  ASSERT_NEAR(Level("BGMVol"), -10.0f, 1e-3f);

  Click(Names::kBGMSwitch);
  EXPECT_FALSE(SwitchNamed(Names::kBGMSwitch).isOn());
  EXPECT_FALSE(SwitchNamed(Names::kBGMSwitch).graphic->enabled()) << "the switch shows off";
  EXPECT_FLOAT_EQ(Level("BGMVol"), -80.0f);
  // The default of -1 tells a stored 0 from a key that was not written at all. The switch has a
  // key of its own, which is why the volume can still be changed and remembered while the music is
  // off.
  EXPECT_EQ(preferences.GetInt("toggle_BGMVolume", -1), 0);

  DragSlider(Names::kBGMSlider, 0.25f);  // moved while off: kept, not heard
  EXPECT_FLOAT_EQ(Level("BGMVol"), -80.0f);
  EXPECT_NEAR(preferences.GetFloat("BGMVolume"), 0.25f, 1e-4f);

  Click(Names::kBGMSwitch);
  EXPECT_TRUE(SwitchNamed(Names::kBGMSwitch).graphic->enabled());
  // The level comes from the 0.25 set while the switch was off, not from the earlier 0.5. The
  // scale is steeper at the low end: the line through 0.5 and 1 would give -15 here, not -60.
  EXPECT_NEAR(Level("BGMVol"), -60.0f, 1e-3f);
  EXPECT_EQ(preferences.GetInt("toggle_BGMVolume", -1), 1);

  Click(Names::kShakeCameraSwitch);
  EXPECT_FALSE(options().isON_ShakeCamera);
  EXPECT_EQ(preferences.GetInt("toggle_ShakeCamera", -1), 0);
}

TEST_F(OptionsTest, PickingALanguageRedrawsTheShopInIt) {
  StartGame();
  OpenOptions();
  ASSERT_EQ(TextOf("Title"), "Options");

  Click(Names::LanguageButton("fr"));
  EXPECT_EQ(localization.CurrentLanguage(), "fr");
  EXPECT_EQ(preferences.GetString("Language"), "fr");
  EXPECT_EQ(TextOf("Title"), "Réglages") << "texts set by key follow at once";
  EXPECT_EQ(TextOf("Label_UI_Options_MasterVolume"), "Volume général");
  EXPECT_EQ(TextString::Shared(localization).Deficient_Money, localization.Translate("Noti_5"))
      << "the message texts are refilled in French";
  EXPECT_EQ(Part<Text>(ChildOf(Object(Names::LanguageButton("ko")), "Label")).text(), "한국어")
      << "each language is named in its own language";

  // A second change starts from French, so the texts must be looked up by key again and not from
  // what is shown.
  Click(Names::LanguageButton("ja"));
  EXPECT_EQ(TextOf("Title"), "オプション");
}

// The language being played is marked among the buttons, and the mark follows the choice.
TEST_F(OptionsTest, TheCurrentLanguageIsMarked) {
  StartGame();
  OpenOptions();
  // The reference is taken once and read after each click, so the mark has to be moved between
  // buttons, not destroyed and made anew.
  const GameObject& mark = Object(Names::kLanguageMark);
  // The mark counts as placed when it is visible, shares the button's centre to within 0.01 and is
  // wider than the button, so that it shows around it.
  const auto markedIs = [&](const char* code) {
    const Rect button = Object(Names::LanguageButton(code)).WorldRect();
    const Rect around = mark.WorldRect();
    const Vector2 offset = around.Center() - button.Center();
    return mark.activeInHierarchy() && std::abs(offset.x) < 0.01f && std::abs(offset.y) < 0.01f &&
           around.width > button.width;
  };
  EXPECT_TRUE(markedIs("en"));
  for (const char* code : {"ru", "ja"}) {
    Click(Names::LanguageButton(code));
    Run(0.05f);
    EXPECT_TRUE(markedIs(code)) << code;
    EXPECT_FALSE(markedIs("en"));
  }
  EXPECT_FALSE(mark.GetComponent<Image>()->raycastTarget) << "the mark takes no click";
}

TEST_F(OptionsTest, SettingsAreKeptAcrossARestart) {
  StartGame();
  OpenOptions();
  // Changes one slider, two switches and the language, and leaves the music and the camera shake
  // alone, so the restart must bring back the changes and keep the defaults of the rest.
  DragSlider(Names::kMasterSlider, 0.5f);
  Click(Names::kSFXSwitch);
  Click(Names::kVibrationSwitch);
  Click(Names::LanguageButton("de"));
  StopGame();

  // A new run: the mixer starts at its own levels until the shop starts and applies the
  // stored settings. The language is the launcher's to apply, before the shop is built.
  for (const char* parameter : {"MasterVol", "BGMVol", "SFXVol"}) audio.SetFloat(parameter, 0.0f);
  // The language can be read from the preferences alone, with no shop running.
  EXPECT_EQ(OptionManager::StoredLanguage(preferences), "de");
  StartGame();
  // The mixer was just set to 0, so -10 can only come from the stored 0.5 being applied at the
  // start, before the options window is opened.
  EXPECT_NEAR(Level("MasterVol"), -10.0f, 1e-3f);
  EXPECT_FLOAT_EQ(Level("BGMVol"), 0.0f);
  EXPECT_FLOAT_EQ(Level("SFXVol"), -80.0f);
  EXPECT_FALSE(options().isON_Vibration);
  EXPECT_TRUE(options().isON_ShakeCamera);

  OpenOptions();
  EXPECT_NEAR(SliderNamed(Names::kMasterSlider).value(), 0.5f, 1e-4f);
  EXPECT_FALSE(SwitchNamed(Names::kSFXSwitch).isOn());
  EXPECT_FALSE(SwitchNamed(Names::kVibrationSwitch).isOn());
  EXPECT_TRUE(SwitchNamed(Names::kBGMSwitch).isOn());
}

TEST_F(OptionsTest, ErasingAllDataStartsTheGameAgainAsANewPlayer) {
  StoreRecord(Progress());
  StoreProgressFlags();
  preferences.SetFloat("MasterVolume", 0.4f);
  preferences.SetInt("Accept", 1);
  StartGame();
  ASSERT_EQ(record().level, 12);
  ASSERT_FALSE(ItemDatabase::Instance()->items.empty());
  game().isOnTutorial = true;
  MarkTheShop();
  OpenOptions();

  AskToErase();
  Click("Button_0");  // yes
  // The fresh record is saved as soon as yes is clicked, before any further time runs; the restart
  // comes later. Until then the blocker keeps clicks from the old shop, which is still on screen.
  EXPECT_EQ(StoredRecord(), PlayerData()) << "the fresh record is in the slot";
  EXPECT_FALSE(preferences.GetBool("Tutorial_Basic", true));
  EXPECT_TRUE(options().eraseBlocker->activeSelf()) << "the old shop takes no more clicks";
  EXPECT_TRUE(ShopIsTheMarkedOne()) << "the game starts again only after a moment";

  // Runs past the delay before the restart. From here on record() and game() must show the new
  // game.
  Run(1.5f);
  ASSERT_FALSE(ShopIsTheMarkedOne()) << "the game started again";
  EXPECT_EQ(record().level, 1);
  EXPECT_EQ(record().money, 500);
  EXPECT_TRUE(record().item.empty());
  EXPECT_EQ(TextOf("Amount_2"), "500");
  EXPECT_TRUE(ItemDatabase::Instance()->items.empty()) << "no goods of the erased game are held";
  // Each slot of the first grid has to be free, so the count is compared with the number of slots.
  EXPECT_EQ(game().Grid(1)->CheckEmptySlotNum(), static_cast<int>(game().Grid(1)->slots.size()))
      << "the inventory is empty";
  EXPECT_TRUE(game().isOnTutorial) << "the new player gets the basic tutorial again";
  EXPECT_FALSE(game().IsPaused());
  for (const char* key : {"Tutorial_Basic", "Tutorial_Forge", "isTraveling", "Request"}) {
    // The flags have to be stored as false, not removed: the key must exist, and the default of
    // true would give a missing one away.
    EXPECT_TRUE(preferences.HasKey(key)) << key;
    EXPECT_FALSE(preferences.GetBool(key, true)) << key;
  }
  EXPECT_EQ(preferences.GetBoolArray("QuestAchievement"), std::vector<bool>(28, false));
  EXPECT_FLOAT_EQ(preferences.GetFloat("MasterVolume"), 0.4f) << "settings are kept";
  EXPECT_EQ(preferences.GetInt("Accept"), 1) << "so is the consent";
  // The kept volume is applied again by the new shop: 20 * (0.4 - 1) = -12.
  EXPECT_NEAR(Level("MasterVol"), -12.0f, 1e-3f);

  StopGame();
  StartGame();
  EXPECT_EQ(record().level, 1) << "the next launch reads the fresh record";
  EXPECT_EQ(record().money, 500);
}

TEST_F(OptionsTest, AnsweringNoErasesNothing) {
  StoreRecord(Progress());
  StoreProgressFlags();
  StartGame();
  // A copy, so that later changes to the record in play show up in the comparison.
  const PlayerData inPlay = record();
  MarkTheShop();
  OpenOptions();
  AskToErase();
  Click("Button_1");  // no
  // Waits as long as the confirmed erase needs for its restart, so a restart that was wrongly
  // started would be seen.
  Run(1.5f);
  EXPECT_TRUE(ShopIsTheMarkedOne());
  EXPECT_EQ(record(), inPlay);
  EXPECT_EQ(StoredRecord(), Progress());
  // Declining must not save at all. Records put in place with StoreRecord are not counted as
  // commits.
  EXPECT_EQ(gameServices.Commits(), 0);
  EXPECT_TRUE(preferences.GetBool("Tutorial_Basic"));
}

TEST_F(OptionsTest, AnEraseThatCannotBeSavedChangesNothingAndCanBeTriedAgain) {
  StoreRecord(Progress());
  StoreProgressFlags();
  StartGame();
  const PlayerData inPlay = record();
  MarkTheShop();
  OpenOptions();
  // Set after the start, so the game itself loads normally and the failure meets the erase's save.
  gameServices.FailCommits("the disk is full");

  AskToErase();
  Click("Button_0");
  Run(1.5f);
  EXPECT_TRUE(ShopIsTheMarkedOne()) << "the game goes on where it was";
  EXPECT_EQ(record(), inPlay) << "the record in play is the player's again";
  EXPECT_EQ(StoredRecord(), Progress());
  EXPECT_TRUE(preferences.GetBool("Tutorial_Basic"));
  EXPECT_EQ(preferences.GetBoolArray("QuestAchievement"), std::vector<bool>(28, true));
  // The blocker has to be lifted again, or the player could not go on playing or reach the erase
  // button for another try.
  EXPECT_FALSE(options().eraseBlocker->activeSelf());
  const OverlayItem* told = overlays.Newest(OverlayKind::Dialog);
  ASSERT_NE(told, nullptr);
  EXPECT_EQ(told->message, localization.Translate("UI_Options_EraseFailed"));
  // This Button_0 dismisses the failure message; it is not a yes to the erase.
  Click("Button_0");

  // Passing nullopt lets commits succeed again, and the same steps now have to go through to a new
  // game.
  gameServices.FailCommits(std::nullopt);
  AskToErase();
  Click("Button_0");
  Run(1.5f);
  EXPECT_FALSE(ShopIsTheMarkedOne());
  EXPECT_EQ(record().level, 1);
  EXPECT_EQ(StoredRecord(), PlayerData());
}

TEST_F(OptionsTest, NothingIsErasedBeforeTheSavedGameHasBeenRead) {
  StoreRecord(Progress());
  StoreProgressFlags();
  // Set before the start, so the game comes up without the player's record.
  gameServices.FailReads("the cloud is unreachable");
  StartGame();
  ASSERT_FALSE(session->dataController().recordLoaded());
  // The notice over the shop keeps the options out of reach...
  Click(Names::kOptionsButton);
  Run(0.3f);
  // The window may be absent or merely hidden, and either passes; the null check comes first
  // because Part needs an object.
  const GameObject* window = scene().Find(Names::kWindow);
  EXPECT_FALSE(window && Part<UIWindow>(*window).IsVisible());

  // ...and the erase itself refuses while the player's record is not loaded.
  options().InitializeAllData();
  Run(1.5f);
  // With no commit made, the stored progress cannot have been replaced by a fresh record. The
  // player is told through the same message as for a failed save.
  EXPECT_EQ(gameServices.Commits(), 0);
  EXPECT_TRUE(preferences.GetBool("Tutorial_Basic"));
  const OverlayItem* told = overlays.Newest(OverlayKind::Dialog);
  ASSERT_NE(told, nullptr);
  EXPECT_EQ(told->message, localization.Translate("UI_Options_EraseFailed"));
  Click("Button_0");

  gameServices.FailReads(std::nullopt);
  // The game tries the read again by itself within this time, without a restart, and then shows
  // the progress that was stored all along.
  Run(3.0f);
  EXPECT_EQ(record().level, 12) << "the player's record is read once it can be";
  EXPECT_EQ(record().money, 987654);
  EXPECT_EQ(StoredRecord(), Progress());
}

}  // namespace
}  // namespace anvil
