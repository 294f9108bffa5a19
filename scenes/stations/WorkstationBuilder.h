#pragma once

#include <vector>

#include "scenes/UiFactory.h"
#include "scenes/values/ShopFloorValues.h"
#include "scenes/values/WorkstationValues.h"

namespace anvil {

class GameManager;
class GameObject;
class Workstation;

// Builds the workstation: its window on the window canvas, opened by a button (or Enter) at the
// workstation's station and closed when the camera moves on, with the work view
// (the kind buttons, the recipe list, the selected recipe's materials and value, Make and a line
// saying what to do) and the result view (the making screen, then the piece with its light,
// grade badge and reward line); and the amount chooser for a stack dropped on a station's
// material slot, on a canvas of its own in front of the windows. Runs before the inventory
// window's builder, so an inventory opened at the workstation shows in front of it. Seats the
// Workstation on the game manager.
class WorkstationBuilder {
 public:
  WorkstationBuilder(const WorkstationValues& values, const ShopFloorValues& shop)
      : values_(values), shop_(shop) {}

  Workstation& Build(UiFactory& ui, GameObject* windows, GameManager& game) const;

  // Names of the objects tests and scripts find.
  static constexpr const char* kWindow = "WorkstationWindow";
  static constexpr const char* kOpenButton = "Button_Workstation";
  static constexpr const char* kWorkView = "WorkView";
  static constexpr const char* kResultView = "ResultView";
  // Kind button n is KindButton + n (1 to 9 weapons, 11 to 16 armour).
  static constexpr const char* kKindButton = "Button_Kind_";
  static constexpr const char* kKindName = "KindName";
  // Recipe slot i of the list is RecipeSlot + i.
  static constexpr const char* kRecipeList = "RecipeList";  // the scrolled list of recipes
  static constexpr const char* kRecipeSlot = "RecipeSlot_";
  static constexpr const char* kRecipeName = "RecipeName";
  // Material row k (1 to 3) is MaterialRow + k, with its Name, Have and Need texts.
  static constexpr const char* kMaterialRow = "MaterialRow_";
  static constexpr const char* kMakeButton = "Button_Make";
  static constexpr const char* kHint = "WorkstationHint";
  static constexpr const char* kMakingScreen = "MakingScreen";
  static constexpr const char* kMakingText = "MakingText";
  static constexpr const char* kResultContent = "ResultContent";
  static constexpr const char* kResultSlot = "ResultSlot";
  static constexpr const char* kGradeBadge = "GradeBadge";
  static constexpr const char* kGradeLetter = "GradeLetter";
  static constexpr const char* kGradeReward = "GradeReward";
  static constexpr const char* kResultClose = "Button_ResultClose";
  static constexpr const char* kChooser = "MaterialChooser";
  static constexpr const char* kChooserCanvas = "ChooserCanvas";

  static constexpr float kWidth = 1080.0f;
  static constexpr float kHeight = 516.0f;

 private:
  void BuildKinds(UiFactory& ui, GameObject* view, Workstation& workstation) const;
  void BuildList(UiFactory& ui, GameObject* view, Workstation& workstation) const;
  void BuildInfo(UiFactory& ui, GameObject* view, Workstation& workstation) const;
  void BuildResult(UiFactory& ui, GameObject* window, Workstation& workstation) const;
  void BuildChooser(UiFactory& ui, Workstation& workstation) const;
  int StationIndex() const;

  const WorkstationValues& values_;
  const ShopFloorValues& shop_;
};

}  // namespace anvil
