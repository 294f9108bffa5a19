/*
 * Plays the two tutorials, basic and forge, through their lines, pauses, skips and endings on a
 * simulated clock. Start sets the level and the two done flags, loads a freshly built scene and
 * starts the tutorials. From there Tap and Resume move the tutorial on, and LineShown lets the
 * typing finish and tells which line is up. Build refills the shared pointers on each load, so the
 * helpers need a Start first, and because LineShown moves the clock, checks on timing come before
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "adventure/AdventureManager.h"
#include "core/DataController.h"
#include "core/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/TutorialManager.h"

namespace anvil {
namespace {

using Tutorial = TutorialManager;

// A game manager, the save controller and a tutorial with every control it locks and every
// piece of its display, on texts that name their line ("line 13"), so a test can read which
// line is up.
class TutorialRulesTest : public ::testing::Test {
 protected:
  // Only registers the scene. Nothing is built until Start loads it, so a test can still change
  // the texts, the language or the builder.
  TutorialRulesTest() {
    Localization::Table texts;
    for (int line = 0; line < Tutorial::kLineCount; ++line) {
      // Each key gets a text that ends in its own line number, which LineShown reads back.
      texts[Tutorial::LineKeys()[static_cast<std::size_t>(line)]] = "line " + std::to_string(line);
    }
    localization.SetTable("en", texts);
    saves = engine.persistentScene().CreateObject("DataController")->AddComponent<DataController>();
    engine.RegisterScene("Game", [this](Scene& scene) { Build(scene); });
  }

  // Puts the whole scene together by hand. A test that needs more objects can call this from a
  // builder of its own and add them afterwards.
  void Build(Scene& scene) {
    game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    game->dataController = saves;
    game->services.preferences = &preferences;
    game->services.localization = &localization;
    GameObject* canvas = scene.CreateObject("TutorialCanvas");
    tutorial = canvas->AddComponent<Tutorial>();
    tutorial->gameManager = game;
    tutorial->tutorialCanvas = canvas;
    const auto part = [&](const char* name) { return scene.CreateObject(name, canvas); };
    tutorial->button_Parent = part("Veil");
    tutorial->circle = part("Circle");
    tutorial->circle_2 = part("Circle2");
    tutorial->tutorial_TextBox = part("Box");
    tutorial->tutorial_Text = part("Text")->AddComponent<Text>();
    tutorial->button_Skip = {part("SkipBasic"), part("SkipForge")};
    // The display starts hidden, so a part that is active later was shown by the tutorial.
    for (GameObject* hidden :
         {tutorial->button_Parent, tutorial->circle, tutorial->circle_2, tutorial->tutorial_TextBox,
          tutorial->button_Skip[0], tutorial->button_Skip[1]}) {
      hidden->SetActive(false);
    }
    tutorial->PointPosition = {{-400.0f, -300.0f, 0.0f}};
    for (int control = 0; control < Tutorial::kControlCount; ++control) {
      GameObject* object = scene.CreateObject("Control" + std::to_string(control));
      // The x differs for each control (control 3 stands at 30), so a circle on the wrong control
      // fails the position check.
      object->transform.localPosition = {10.0f * static_cast<float>(control), 5.0f, 0.0f};
      object->AddComponent<Image>();
      controls[static_cast<std::size_t>(control)] = object->AddComponent<Button>();
      tutorial->buttons[static_cast<std::size_t>(control)] = object;
    }
    game->tutorialManager = tutorial;
  }

  // The level and both flags must be stored before StartTutorials, which picks the tutorial by
  // them. They are written on every call, so one case leaves nothing for the next.
  void Start(int level, bool basicDone, bool forgeDone) {
    saves->playerData.level = level;
    preferences.SetBool(Tutorial::kBasicFlag, basicDone);
    preferences.SetBool(Tutorial::kForgeFlag, forgeDone);
    engine.LoadSceneNow("Game");
    tutorial->StartTutorials();
  }

  // The line on the box once its typing is done, or nothing while the box is down.
  std::optional<int> LineShown() {
    // Three seconds cover both the one-second wait before the first line and the typing of these
    // short texts.
    engine.AdvanceBy(3.0f);
    if (!tutorial->BoxShown()) return std::nullopt;
    const std::string& text = tutorial->tutorial_Text->text();
    return std::stoi(text.substr(text.find(' ') + 1));
  }

  void Tap() { tutorial->ShowTutorialText(); }

  bool Enabled(int control) const {
    return controls[static_cast<std::size_t>(control)]->interactable;
  }

  Engine engine;
  MemoryPreferenceStore preferences;
  Localization localization;
  DataController* saves = nullptr;
  GameManager* game = nullptr;
  Tutorial* tutorial = nullptr;
  // Indexed by the tutorial's control numbers, like tutorial->buttons, and filled anew by Build.
  std::array<Button*, Tutorial::kControlCount> controls{};
};

// Which tutorial starts at start-up, by level and by what the player has done before.
TEST_F(TutorialRulesTest, StartUpRunsTheTutorialThatIsDue) {
  const struct {
    int level;
    bool basicDone;
    bool forgeDone;
    std::optional<int> firstLine;
    bool controlsLocked;
  } cases[] = {
      {1, false, false, 0, true},             // a new player
      {1, true, false, std::nullopt, false},  // the forge one waits for level 2
      {2, false, false, 24, false},           // past level 1 the basic one is not shown
      {3, true, false, 24, false},            // the forge one never done
      {3, true, true, std::nullopt, false},   // both done
      {1, false, true, 0, true},              // the forge one skipped by a reset's leftovers
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "level " << c.level << " basic " << c.basicDone << " forge " << c.forgeDone);
    Start(c.level, c.basicDone, c.forgeDone);
    // The running flag and the lock are in place at once, before any line is up. LineShown comes
    // last because it moves the clock.
    EXPECT_EQ(game->isOnTutorial, c.firstLine.has_value());
    EXPECT_EQ(Enabled(Tutorial::kHome), !c.controlsLocked);
    EXPECT_EQ(Enabled(Tutorial::kOrderLeft), !c.controlsLocked);
    EXPECT_EQ(LineShown(), c.firstLine);
  }
}

TEST_F(TutorialRulesTest, TheFirstLineComesOneSecondAfterTheStartWithItsSkipButton) {
  Start(1, false, false);
  // The two steps, 0.9 and then 1.1 seconds in all, enclose the one-second wait from both sides.
  engine.AdvanceBy(0.9f);
  EXPECT_FALSE(tutorial->BoxShown());
  engine.AdvanceBy(0.2f);
  EXPECT_TRUE(tutorial->BoxShown());
  EXPECT_TRUE(tutorial->button_Skip[0]->activeSelf());
  EXPECT_TRUE(tutorial->button_Parent->activeSelf()) << "a tap anywhere goes on";
  EXPECT_EQ(LineShown(), 0);
  Tap();
  EXPECT_EQ(LineShown(), 1);
  EXPECT_FALSE(tutorial->button_Skip[0]->activeSelf()) << "the skip is offered on line 0 only";
}

TEST_F(TutorialRulesTest, ALineIsTypedLetterByLetterInWholeCharacters) {
  Localization::Table texts;
  // The Korean syllables take several bytes each in UTF-8, so typing byte by byte would sooner or
  // later show a broken character.
  texts["Tut_Dialog_0"] = "대장간에 온 것을 환영하네";
  texts["Tut_Dialog_1"] = "line 1";
  localization.SetTable("ko", texts);
  localization.SetLanguage("ko");
  Start(1, false, false);
  engine.AdvanceBy(1.0f);
  const std::size_t letters = Utf8::Decode(texts["Tut_Dialog_0"]).size();
  // textSpeed is the time per letter: with 14 characters this stops after the time of 7, in the
  // middle of the line.
  engine.AdvanceBy(tutorial->textSpeed * static_cast<float>(letters) * 0.5f);
  const std::string& half = tutorial->tutorial_Text->text();
  EXPECT_FALSE(half.empty());
  EXPECT_LT(half.size(), texts["Tut_Dialog_0"].size());
  EXPECT_FALSE(Utf8::FirstInvalidByte(half).has_value()) << "no character is cut in two";
  EXPECT_TRUE(texts["Tut_Dialog_0"].starts_with(half));
  // A tap while typing shows the next line, and the line cut short is not mixed into it.
  Tap();
  engine.AdvanceBy(3.0f);
  EXPECT_EQ(tutorial->tutorial_Text->text(), "line 1");
}

TEST_F(TutorialRulesTest, ATapDuringAPauseOnlyHidesTheBoxAndTheAwaitedActionBringsItBack) {
  Start(1, false, false);
  engine.AdvanceBy(1.0f);
  for (int line = 0; line < 12; ++line) Tap();
  ASSERT_EQ(LineShown(), 12);
  EXPECT_TRUE(Enabled(Tutorial::kCustomerLeft)) << "the counters open for the first order";
  EXPECT_FALSE(Enabled(Tutorial::kRefuse));
  EXPECT_FALSE(tutorial->button_Parent->activeSelf()) << "the shop takes clicks while it waits";

  Tap();
  EXPECT_EQ(LineShown(), std::nullopt) << "the tap hides the box";
  Tap();
  EXPECT_EQ(tutorial->stringNum, 13) << "taps during a pause do not go on";
  tutorial->Resume(16);
  EXPECT_EQ(LineShown(), std::nullopt) << "a step the tutorial does not wait for is ignored";

  tutorial->Resume(Tutorial::kOrderAcceptedLine);
  EXPECT_EQ(LineShown(), 13);
  EXPECT_TRUE(tutorial->circle->activeSelf());
  EXPECT_TRUE(tutorial->button_Parent->activeSelf());
}

TEST_F(TutorialRulesTest, TheCircleStandsOnTheControlItTalksAbout) {
  Start(1, false, false);
  engine.AdvanceBy(1.0f);
  Tap();
  Tap();
  ASSERT_EQ(LineShown(), 2);
  EXPECT_EQ(tutorial->circle->transform.localPosition, tutorial->PointPosition[0]);
  const struct {
    int line;
    int control;
    std::optional<int> second;
  } cases[] = {{3, Tutorial::kInventory, {}},          {4, Tutorial::kVendor, {}},
               {5, Tutorial::kExpedition, {}},         {6, Tutorial::kQuests, {}},
               {7, Tutorial::kRight, Tutorial::kLeft}, {8, Tutorial::kHome, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Tap();
    ASSERT_EQ(LineShown(), c.line);
    // The circle hangs under the canvas and the controls do not, so they are compared by world
    // position.
    EXPECT_EQ(tutorial->circle->WorldPosition(),
              tutorial->buttons[static_cast<std::size_t>(c.control)]->WorldPosition());
    EXPECT_EQ(tutorial->circle_2->activeSelf(), c.second.has_value());
    if (c.second) {
      EXPECT_EQ(tutorial->circle_2->WorldPosition(),
                tutorial->buttons[static_cast<std::size_t>(*c.second)]->WorldPosition());
    }
  }
  Tap();
  EXPECT_EQ(LineShown(), 9);
  EXPECT_FALSE(tutorial->circle->activeSelf());
}

// The skip stores its tutorial as done, stops it, closes the display and opens the controls;
// the expedition button opens only past level 2, and then only as far as its own level allows.
TEST_F(TutorialRulesTest, SkippingEndsTheTutorialAndOpensTheControls) {
  // `basic` tells which tutorial is running and skipped. The forge cases use levels 2 and 3 to
  // show both sides of the expedition rule.
  const struct {
    int level;
    bool basic;
    bool expeditionOpen;
  } cases[] = {{1, true, false}, {2, false, false}, {3, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // The basic tutorial counts as done when the forge one is to be tested; otherwise the skip
    // would meet the wrong tutorial.
    Start(c.level, !c.basic, false);
    // The forge tutorial locks nothing, so the controls are shut by hand to make the opening
    // visible.
    for (Button* control : controls) control->interactable = false;
    ASSERT_TRUE(LineShown().has_value());
    c.basic ? tutorial->SkipButton_Basic() : tutorial->SkipButton_Forge();
    EXPECT_FALSE(game->isOnTutorial);
    EXPECT_TRUE(preferences.GetBool(c.basic ? Tutorial::kBasicFlag : Tutorial::kForgeFlag));
    if (c.basic) {
      EXPECT_FALSE(preferences.GetBool(Tutorial::kForgeFlag)) << "still to come";
    }
    EXPECT_FALSE(tutorial->BoxShown());
    EXPECT_FALSE(tutorial->button_Parent->activeSelf());
    for (int control = 0; control < Tutorial::kControlCount; ++control) {
      // At levels 1 and 2 the expedition button must stay shut while all the others open; at level
      // 3 every control is open.
      EXPECT_EQ(Enabled(control), control != Tutorial::kExpedition || c.expeditionOpen)
          << "control " << control;
    }
    Tap();
    EXPECT_EQ(LineShown(), std::nullopt) << "nothing is said after a skip";
  }
}

TEST_F(TutorialRulesTest, ASkipPastLevelTwoLeavesTheExpeditionsClosedBelowTheirOwnLevel) {
  // Registers "Game" again, so that Start loads this builder with its adventure manager instead of
  // the constructor's.
  engine.RegisterScene("Game", [this](Scene& scene) {
    Build(scene);
    auto* adventure = scene.CreateObject("AdventureManager")->AddComponent<AdventureManager>();
    adventure->gameManager = game;
    adventure->adventureLimitLevel = 5;
    adventure->adventureButton = controls[Tutorial::kExpedition];
    game->adventureManager = adventure;
  });
  // Level 3 is past 2 but below the limit of 5, so the button stays shut; level 5 shows that the
  // limit itself is enough.
  for (const int level : {3, 5}) {
    SCOPED_TRACE(level);
    Start(level, true, false);
    // Shut after the load, so an open button can only come from the skip.
    controls[Tutorial::kExpedition]->interactable = false;
    tutorial->SkipButton_Forge();
    EXPECT_EQ(Enabled(Tutorial::kExpedition), level >= 5);
  }
}

TEST_F(TutorialRulesTest, TheBasicTutorialEndsOnItsLastLineAndItsFarewellIsTappedAway) {
  Start(1, false, false);
  engine.AdvanceBy(1.0f);
  // Each pause and the step that ends it: the order taken, the materials bought, the walk
  // left, the workstation opened, the grade seen, the walk back, the order completed.
  const std::array<std::pair<int, int>, 7> pauses = {
      {{12, 13}, {15, 16}, {16, 17}, {17, 18}, {18, 19}, {20, 21}, {21, 22}}};
  for (int line = 0; line < Tutorial::kBasicLastLine;) {
    const auto pause = std::find_if(pauses.begin(), pauses.end(),
                                    [line](const auto& p) { return p.first == line; });
    ASSERT_EQ(LineShown(), line);
    if (pause != pauses.end()) {
      tutorial->Resume(pause->second);
    } else {
      Tap();
    }
    ++line;
  }
  ASSERT_EQ(LineShown(), Tutorial::kBasicLastLine);
  // The tutorial is over as soon as its last line appears: the flag is stored and the controls are
  // open while the farewell still stands.
  EXPECT_FALSE(game->isOnTutorial);
  EXPECT_TRUE(preferences.GetBool(Tutorial::kBasicFlag));
  for (int control = 0; control < Tutorial::kControlCount; ++control) {
    EXPECT_EQ(Enabled(control), control != Tutorial::kExpedition) << "control " << control;
  }
  Tap();
  EXPECT_EQ(LineShown(), std::nullopt) << "the farewell goes with a tap";
}

TEST_F(TutorialRulesTest, TheLevelUpToTwoStartsTheForgeTutorialOnlyWhenItIsDue) {
  const struct {
    int level;
    bool forgeDone;
    bool running;
    bool starts;
  } cases[] = {
      {2, false, false, true},
      {3, false, false, false},
      {2, true, false, false},
      {2, false, true, false},  // the basic tutorial still running
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << c.forgeDone << c.running);
    // Level 1 with the basic tutorial done starts nothing, so stringNum is still 0 when the level
    // is raised below, as a level-up would.
    Start(1, true, c.forgeDone);
    saves->playerData.level = c.level;
    // Set by hand to stand for a running tutorial, which must not be interrupted by the forge one.
    game->isOnTutorial = c.running;
    tutorial->StartForgeTutorial();
    EXPECT_EQ(tutorial->stringNum, c.starts ? Tutorial::kForgeFirstLine + 1 : 0);
    if (c.starts) {
      EXPECT_TRUE(tutorial->BoxShown()) << "at once, with no wait";
      EXPECT_EQ(LineShown(), Tutorial::kForgeFirstLine);
      EXPECT_TRUE(tutorial->button_Skip[1]->activeSelf());
    }
  }
}

}  // namespace
}  // namespace anvil
