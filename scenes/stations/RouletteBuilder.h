#pragma once

#include "scenes/stations/ShopFloorBuilder.h"
#include "scenes/values/RouletteValues.h"

namespace anvil {

class GameManager;
class GameObject;
class Localization;
class RouletteManager;
class UiFactory;

// Builds the treasure roulette at its camera station: the RouletteManager on a throw area as
// large as the station's view (its clicks are the taps at the shield), the shield's face and
// the dagger's trigger areas on the room's props, the station's controls on a canvas of their
// own that show only while the camera rests at the roulette (the hint line, the two pay
// buttons, the paid throw waiting after a restart), and the result panel on the windows'
// canvas (the closed chest to open, the miss text or the goods, the confirm button). Seats the
// manager on the game manager. Runs after the shop floor's and the HUD's builders, whose
// station view and camera buttons it takes.
class RouletteBuilder {
 public:
  RouletteBuilder(const RouletteValues& values, Localization* localization)
      : values_(values), localization_(localization) {}

  // Builds at the shop floor's roulette station; a shop floor without one gets no roulette.
  void Build(UiFactory& ui, GameObject* windows, const ShopFloorBuilder::Built& floor,
             GameManager& game) const;

  // The objects a player and the tests find by name.
  static constexpr const char* kManager = "RouletteManager";
  static constexpr const char* kCanvas = "RouletteCanvas";
  static constexpr const char* kHint = "RouletteHint";
  static constexpr const char* kPayMoneyButton = "Button_RoulettePayMoney";
  static constexpr const char* kPayRuneButton = "Button_RoulettePayRune";
  static constexpr const char* kPaidThrowButton = "Button_RoulettePaidThrow";
  static constexpr const char* kPanel = "RoulettePanel";
  static constexpr const char* kPanelClose = "Button_CloseRoulettePanel";
  static constexpr const char* kChestButton = "Button_RouletteChest";
  static constexpr const char* kConfirmButton = "Button_RouletteConfirm";
  static constexpr const char* kFailedText = "RouletteMissed";
  static constexpr const char* kSlotPrefix = "RouletteSlot_";
  static constexpr const char* kShield = "Prop_roulette_shield";
  static constexpr const char* kDagger = "Prop_roulette_dagger";
  static constexpr const char* kStartCoin = "Prop_roulette_start_coin";

 private:
  void BuildAt(UiFactory& ui, GameObject* windows, GameObject* station, GameManager& game) const;
  void BuildControls(UiFactory& ui, GameManager& game, RouletteManager& roulette) const;
  void BuildPanel(UiFactory& ui, GameObject* windows, RouletteManager& roulette) const;

  const RouletteValues& values_;
  Localization* localization_;
};

}  // namespace anvil
