#pragma once

#include <string>

#include "scenes/UiFactory.h"
#include "scenes/values/ForgeValues.h"

namespace anvil {

class GameManager;
class ItemSlotManager;
class Localization;
class SelectMaterialPanel;
class UIWindow;

// Builds the anvil's game on its station: the Hammer wired to the anvil's painted props (the
// glowing ingot, the hammer, the six finished shapes), a button over the anvil that opens the
// shared material panel, the shapes (each button showing the part it makes of the ingot, with
// its highlight and its progress bar), the hammer, Get and Cancel buttons, the sparks, the
// line that says what to do, and the Space key for the hammer and Get. Runs after the shop
// floor's and the material panel's builders.
class AnvilBuilder {
 public:
  AnvilBuilder(const ForgeValues& values, Localization* texts) : values_(values), texts_(texts) {}

  void Build(UiFactory& ui, GameManager& game, SelectMaterialPanel& panel, UIWindow* resultWindow,
             ItemSlotManager* firstResult, ItemSlotManager* secondResult) const;

  // Names tests and scripts find.
  static constexpr const char* kStation = "Anvil";
  static constexpr const char* kControls = "AnvilControls";
  static constexpr const char* kAnvilButton = "Button_Anvil";
  static constexpr const char* kHammerButton = "Button_Hammer";
  static constexpr const char* kGetButton = "Button_GetFormed";
  static constexpr const char* kCancelButton = "Button_CancelIngot";
  // The shape buttons and their bars, 0 to 5.
  static std::string ShapeButton(int shape) { return "Button_Shape_" + std::to_string(shape); }
  static std::string ShapeBar(int shape) { return "ShapeBar_" + std::to_string(shape); }

 private:
  const ForgeValues& values_;
  Localization* texts_;
};

}  // namespace anvil
