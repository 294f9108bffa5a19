#pragma once

#include <map>
#include <utility>

#include "tools/sim/BotStrategy.h"

namespace anvil {

class EnchantManager;
class ItemSlotManager;
struct MA_Item;

// Enchants the pieces made for the orders taken before they are delivered, by two plain rules.
// Scrolls: from the level that opens the enchanting table, with more than kScrollMoney bronze,
// the smith keeps kScrollsKept enchant scrolls, bought at the vendor through VendorPurchase when no
// piece is on the table and the grids keep a slot free for one. A
// piece: a ready piece is enchanted one level when the scrolls held
// pay for the attempt and the table's chance for its present level is at least kLeastChance
// percent (a failure destroys the piece; the order then waits for another to be made). At the
// table: the window opens with the inventory, the piece is dragged onto its slot, Continue,
// Enchant, Confirm, the result's OK, and the bot walks home. A piece that takes more than
// kMostInputsPerPiece inputs is left as it is.
class EnchantStrategy final : public BotStrategy {
 public:
  static constexpr int kLeastChance = 90;
  static constexpr int kScrollsKept = 2;
  static constexpr int kScrollMoney = 10000;
  static constexpr int kMostInputsPerPiece = 40;

  std::string_view name() const override { return "enchanting"; }
  bool Wants(const BotView& view) override;
  void Act(const BotView& view, PlayerInput& input) override;

  // Whether the bot means to enchant this ready piece before it is delivered.
  bool WantsPiece(const BotView& view, const MA_Item& piece) const;

 private:
  static const EnchantManager* Table(const BotView& view);
  // The grid and slot holding a ready piece worth enchanting, or none.
  struct Found {
    int grid = 0;
    const ItemSlotManager* slot = nullptr;
  };
  Found PieceToEnchant(const BotView& view) const;
  bool Worth(const BotView& view, const ItemSlotManager& slot) const;
  bool ScrollsToBuy(const BotView& view) const;
  static bool TableOpen(const BotView& view);

  // Inputs spent on each piece at its present level; one past the bound is left alone.
  std::map<std::pair<const ItemSlotManager*, int>, int> inputsOn_;
  bool away_ = false;
};

}  // namespace anvil
