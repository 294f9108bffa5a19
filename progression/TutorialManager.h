#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace anvil {

class GameManager;
class GameObject;
class Localization;
class PreferenceStore;
class Text;

// The two tutorials that guide a new smith: the basic one at level 1 (the counters, the
// vendor, the workstation and a first order) and the forge one from level 2 (the furnace, the
// anvil and the chopping block). It shows the 39 lines of its script one at a time in a text
// box, points at the controls it talks about, locks and unlocks the main controls, and waits
// at the lines that ask for an action until the feature doing it resumes the tutorial
// (Resume). Each tutorial can be skipped on its first line; whether each was finished or
// skipped is kept in the preferences, the line reached is not. Seated on the game manager,
// which starts it in the restore (StartTutorials); the level manager starts the forge one at
// the level-up to 2.
class TutorialManager : public Component {
 public:
  static constexpr int kLineCount = 39;
  static constexpr int kForgeFirstLine = 24;
  static constexpr int kBasicLastLine = 23;
  static constexpr int kForgeLastLine = 38;
  // The lines of the basic tutorial that a feature shows when the player has done what the
  // line before asked for (the stations' own lines are named where they report them).
  static constexpr int kOrderAcceptedLine = 13;
  static constexpr int kMaterialsBoughtLine = 16;
  static constexpr int kWalkedLeftLine = 17;
  static constexpr int kWorkstationOpenedLine = 18;
  static constexpr int kGradeSeenLine = 19;
  static constexpr int kWalkedBackLine = 21;
  static constexpr int kOrderCompletedLine = 22;
  static constexpr const char* kBasicFlag = "Tutorial_Basic";
  static constexpr const char* kForgeFlag = "Tutorial_Forge";

  // The main controls the tutorial locks, unlocks and points at, by their place in `buttons`.
  enum Control : int {
    kHome = 0,
    kRight = 1,
    kInventory = 2,
    kVendor = 3,
    kExpedition = 4,
    kLeft = 5,
    kCustomerLeft = 6,
    kCustomerRight = 7,
    kOrderRight = 8,
    kSkills = 9,
    kQuests = 10,
    kRefuse = 11,
    kHaggle = 12,
    kOrderLeft = 13,
    kControlCount = 14,
  };

  // The line keys, in the order they are shown.
  static const std::array<const char*, kLineCount>& LineKeys();

  // Scene settings.
  float textSpeed = 0.03f;      // seconds per character typed
  float startDelay = 1.0f;      // from the start-up to the first line
  float boxGrowSeconds = 0.5f;  // the text box growing in
  float pulseScale = 1.15f;     // a highlight circle breathes up to this size and back
  float pulseSeconds = 0.6f;
  int ingotOreID = 18;  // the ore handed out at the furnace
  int treeLogID = 47;   // the log handed out at the chopping block

  // State.
  std::vector<std::string> tutorial_String;  // the lines in the current language
  int stringNum = 0;                         // the line shown next
  bool dialog = true;                        // talking; false while waiting for an action
  bool dialogIntro = true;                   // the box grows in before the next line
  TweenHandle textSeq;                       // the typing in progress

  // Set in the scene.
  GameManager* gameManager = nullptr;
  GameObject* tutorialCanvas = nullptr;
  GameObject* circle = nullptr;
  GameObject* circle_2 = nullptr;
  Text* tutorial_Text = nullptr;
  GameObject* tutorial_TextBox = nullptr;
  GameObject* button_Parent = nullptr;       // the screen-wide catcher of taps while talking
  GameObject* button_Confirm = nullptr;      // the box's own "tap to go on"
  std::array<GameObject*, 2> button_Skip{};  // 0 basic, 1 forge
  std::array<GameObject*, kControlCount> buttons{};
  GameObject* character = nullptr;
  std::vector<Vector3> PointPosition;  // in the circle's parent
  std::vector<Vector3> boxPlace;       // where the text box stands for each line (world)

  // Start-up: the tutorial that is due, if any (called once by the restore).
  void StartTutorials();
  // The level-up to 2 starts the forge tutorial when it is due and none runs.
  void StartForgeTutorial();

  // The next line (the tap on the box and the resuming features).
  void ShowTutorialText();
  // A feature reports the action a waiting line asked for: when a tutorial runs and `line` is
  // the line shown next, the tutorial goes on with it.
  void Resume(int line);
  // The same for a camera move the tutorial waited for, which also locks the arrows that made
  // it until the tutorial unlocks them again.
  void ResumeLocking(int line, std::initializer_list<int> controls);

  // The skip buttons.
  void SkipButton_Basic();
  void SkipButton_Forge();

  // Whether the text box is up.
  bool BoxShown() const;

 protected:
  void Awake() override;

 private:
  GameManager* Game() const;
  PreferenceStore* Preferences() const;
  int Level() const;
  bool Running() const;
  void Begin(int firstLine);
  Routine ShowAfterStart();
  void TranslateLines();
  void TypeLine(const std::string& line);
  void GrowBox();
  void PerformLine(int line);
  void Pause();
  void EndTutorial(const char* flag);
  void Skip(const char* flag);
  void CloseDisplay();
  void ShowCatcher() const;

  // Controls and pointers.
  void SetControl(int control, bool on) const;
  void SetEveryControl(bool on) const;
  void EnableAfterTutorial() const;
  void PointAt(GameObject* pointer, int control) const;
  void PointAtLocal(GameObject* pointer, const Vector3& position) const;
  void ShowPointer(GameObject* pointer, bool shown) const;
  void ShowCircle(GameObject* pointer, bool shown) const;
  void GiveItem(int id) const;
};

}  // namespace anvil
