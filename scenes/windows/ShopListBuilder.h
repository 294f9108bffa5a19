#pragma once

#include "scenes/UiFactory.h"
#include "scenes/values/ShopListValues.h"

namespace anvil {

class GameManager;
class Localization;

// Builds the vendor's price list: a button in the shop window's title band that opens a panel
// over the window listing the buyable items of one catalogue list (content/scene/shoplist.json
// names it), a row each with the item's icon, its name and its price in bronze, laid out in a
// grid; and the list loader that hands the list to the item shop list. The list is made again
// each time the panel opens, so it is always in the player's language. Runs after the vendor's
// builder, whose shop window it goes into.
class ShopListBuilder {
 public:
  ShopListBuilder(const ShopListValues& values, Localization* localization)
      : values_(values), localization_(localization) {}

  void Build(UiFactory& ui, GameManager& game) const;

  // Names of the objects tests and scripts find.
  static constexpr const char* kOpenButton = "Button_PriceList";
  static constexpr const char* kPanel = "PriceListPanel";
  static constexpr const char* kRows = "PriceListRows";  // holds one "PriceListRow" per item
  static constexpr const char* kRow = "PriceListRow";
  static constexpr const char* kBackButton = "Button_PriceListBack";

 private:
  const ShopListValues& values_;
  Localization* localization_;
};

}  // namespace anvil
