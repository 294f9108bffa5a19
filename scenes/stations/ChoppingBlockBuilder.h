#pragma once

#include "scenes/UiFactory.h"
#include "scenes/values/ForgeValues.h"

namespace anvil {

class GameManager;
class ItemSlotManager;
class Localization;
class SelectMaterialPanel;
class UIWindow;

// Builds the chopping block's game on its station: the Axe wired to the block's painted props
// (the axe, the log and its two halves), a button over the block that opens the shared
// material panel (and swings once a log lies on it), the marker's bar with its hit window
// painted on, the axe button, the floating result word, the wood chips, the line that says
// what to do, and the Space key for the swing. Runs after the shop floor's and the material
// panel's builders.
class ChoppingBlockBuilder {
 public:
  ChoppingBlockBuilder(const ForgeValues& values, Localization* texts)
      : values_(values), texts_(texts) {}

  void Build(UiFactory& ui, GameManager& game, SelectMaterialPanel& panel, UIWindow* resultWindow,
             ItemSlotManager* firstResult, ItemSlotManager* secondResult) const;

  // Names tests and scripts find.
  static constexpr const char* kStation = "ChoppingBlock";
  static constexpr const char* kControls = "ChoppingControls";
  static constexpr const char* kBlockButton = "Button_ChoppingBlock";
  static constexpr const char* kAxeButton = "Button_Axe";
  static constexpr const char* kMarkerBar = "MarkerBar";
  static constexpr const char* kHitZone = "HitZone";

 private:
  const ForgeValues& values_;
  Localization* texts_;
};

}  // namespace anvil
