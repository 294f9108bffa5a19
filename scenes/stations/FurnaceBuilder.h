#pragma once

#include "scenes/UiFactory.h"
#include "scenes/values/ForgeValues.h"

namespace anvil {

class GameManager;
class Localization;
class SelectMaterialPanel;

// Builds the furnace's game on its station: the bellows (Forge_Blow) and the pot (Forge_Pot)
// wired to each other, to the shared material panel's melt button and to the furnace's
// painted props (the fire, the pot, the molten metal, the bellows, the poured metal in its
// mould, the marker over it); buttons over the pot, the bellows and the mould; the heat bar
// with the line where the fire holds its heat; the fire, smoke and the line that says what to
// do; and the Space key for the pot, the bellows and the mould. Runs after the shop floor's
// and the material panel's builders.
class FurnaceBuilder {
 public:
  FurnaceBuilder(const ForgeValues& values, Localization* texts) : values_(values), texts_(texts) {}

  void Build(UiFactory& ui, GameManager& game, SelectMaterialPanel& panel) const;

  // Names tests and scripts find.
  static constexpr const char* kStation = "Furnace";
  static constexpr const char* kControls = "FurnaceControls";
  static constexpr const char* kPotButton = "Button_Pot";
  static constexpr const char* kBellowsButton = "Button_Bellows";
  static constexpr const char* kMeltedIronButton = "Button_MeltedIron";
  static constexpr const char* kHeatBar = "HeatBar";
  static constexpr const char* kHeatSlider = "HeatSlider";

 private:
  const ForgeValues& values_;
  Localization* texts_;
};

}  // namespace anvil
