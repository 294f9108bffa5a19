#pragma once

#include "scenes/values/TutorialValues.h"

namespace anvil {

class GameManager;
class GameObject;
class Scene;
class TutorialManager;
class UiFactory;

// Builds the tutorials: the TutorialManager with its values, seated on the game manager, on a
// canvas of its own over the windows: the veil that takes the tap while a line is said, the two
// pulsing highlight circles with their pointing hands, the text box with the old smith who
// talks and the line he types, and the two skip buttons. It hands the manager the main controls
// it locks and points at, and lets the furnace, the anvil and the chopping block report their
// steps to it. Runs last among the builders of the HUD, the windows and the stations.
class TutorialBuilder {
 public:
  explicit TutorialBuilder(const TutorialValues& values) : values_(values) {}

  TutorialManager& Build(UiFactory& ui, Scene& scene, GameManager& game) const;

  // Names of the objects tests and scripts look at.
  static constexpr const char* kCanvas = "TutorialCanvas";
  static constexpr const char* kVeil = "TutorialVeil";
  static constexpr const char* kBox = "TutorialBox";
  static constexpr const char* kText = "TutorialText";
  static constexpr const char* kCircle = "TutorialCircle";
  static constexpr const char* kCircle2 = "TutorialCircle_2";
  static constexpr const char* kSkipBasic = "Button_SkipTutorial";
  static constexpr const char* kSkipForge = "Button_SkipForgeTutorial";

 private:
  GameObject* MakeCircle(UiFactory& ui, GameObject* canvas, const char* name) const;
  void MakeBox(UiFactory& ui, GameObject* canvas, TutorialManager& tutorial) const;
  static void SeatControls(Scene& scene, GameManager& game, TutorialManager& tutorial);
  static void HearStations(Scene& scene, TutorialManager& tutorial);

  const TutorialValues& values_;
};

}  // namespace anvil
