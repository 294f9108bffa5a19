#pragma once

namespace anvil {

class GameManager;
class Localization;
class UiFactory;

// Builds the top canvas, in front of everything (a dragged item's icon is drawn there too),
// with the item tooltip the slots open, hidden, and hands the tooltip to the game manager.
class TooltipBuilder {
 public:
  explicit TooltipBuilder(Localization* localization) : localization_(localization) {}

  void Build(UiFactory& ui, GameManager& game) const;

 private:
  Localization* localization_;
};

}  // namespace anvil
