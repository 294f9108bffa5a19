#pragma once

#include <set>

#include "tools/sim/BotStrategy.h"
#include "tools/sim/MaterialSupply.h"

namespace anvil {

class MaterialNeeds;
struct MA_Item;

// Makes the pieces of the orders taken. For the orders whose piece is not held it reckons the
// materials (MaterialSupply): what the vendor sells and is not held is bought there (through
// VendorPurchase, a material at a time, also what a station works, such as the ingots of a part),
// what a station makes of the pieces' own materials is posted to MaterialNeeds for the
// stations' strategies, and once every material of the first such piece is held the bot walks
// to the workstation, picks the piece's kind and recipe, presses Make, closes the result,
// closes the window and walks home. A purchase that takes more than kMostInputsPerPurchase
// inputs (the money or the room ran out) is given up until the reckoning changes; a piece the
// workstation's list does not show is given up for good.
class WorkstationStrategy final : public BotStrategy {
 public:
  static constexpr int kMostInputsPerPurchase = 60;

  WorkstationStrategy(const MaterialSupply::Stations& stations, MaterialNeeds& needs)
      : stations_(stations), needs_(needs) {}

  std::string_view name() const override { return "workstation"; }
  bool Wants(const BotView& view) override;
  void Act(const BotView& view, PlayerInput& input) override;

 private:
  // The reckoning for every piece still to make; also posts the stations' share to the needs.
  MaterialSupply::Plan Reckon(const BotView& view);
  // The vendor's material to buy next and how many, or none.
  const MaterialSupply::Line* NextPurchase(const BotView& view,
                                           const MaterialSupply::Plan& plan) const;
  // The first piece still to make whose materials are all held, or none.
  const MA_Item* Makeable(const BotView& view) const;
  void Make(const BotView& view, PlayerInput& input, const MA_Item& piece);
  // One input towards leaving: the workstation closed, the shop closed, the camera home.
  bool StepAway(const BotView& view, PlayerInput& input);

  const MaterialSupply::Stations& stations_;  // the bot's, which its strategies complete
  MaterialNeeds& needs_;
  std::set<const MA_Item*> unlisted_;  // pieces the workstation did not list
  std::set<int> posted_;               // the wants it posted at its last reckoning
  const MA_Item* buying_ = nullptr;
  int inputsThisPurchase_ = 0;
  bool away_ = false;  // the bot walked off to the workstation or the vendor
};

}  // namespace anvil
