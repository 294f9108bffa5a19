#pragma once

#include <array>
#include <optional>
#include <vector>

#include "tools/sim/BotStrategy.h"
#include "tools/sim/MaterialSupply.h"

namespace anvil {

class AdventureManager;
class LostOrders;
struct MA_Item;

// Sends the mercenaries on expeditions for the materials the shop lacks, by plain rules. Once
// the expedition button opens, at most every kPlanEverySeconds, the bot looks for the monster
// of the world map whose drops best make up the materials orders were refused for (LostOrders)
// and which the smith holds fewer than kStockKept of, weighing each drop by its chance, for
// each minute of travel. It sends only a party sure to win: the cheapest party of at most
// three mercenaries for hire that beats the monster with kReserve bronze kept, or else the
// strongest affordable party with spare weapons and armour (pieces no order taken and no
// visitor asks for) given to its members but the last, each equipped before the next hire so
// that the verdict counts them. It opens the map, picks the area and the difficulty, scrolls
// the hire list by dragging it and hires, drags the pieces onto the mercenary panel and
// presses start, with kRoom grid slots free for the chest. When the party is back it opens the
// progress window, completes, opens the chest and confirms; runes are never spent on the
// travel. What the chest brought that the smith did not hold before and no refused order
// lacked is thrown away, so the grids keep their room for the orders. Only one expedition runs
// at a time; a set-up that takes more than kMostInputsPerPlan inputs, or that the game
// refuses, is given up and its party dismissed for its price.
//
// The orders count on what it brings (MaterialSupply's expeditions) only once it is certain:
// what the chest of an arrived expedition holds. A party still on its way may come back
// without the material, and an order taken on that hope would run out of patience.
class ExpeditionStrategy final : public BotStrategy {
 public:
  static constexpr int kStockKept = 4;
  static constexpr int kReserve = 2000;
  static constexpr int kRoom = 6;
  static constexpr double kPlanEverySeconds = 60.0;
  static constexpr int kMostInputsPerPlan = 80;

  // Seats what the expeditions bring in `stations`, which the order and workstation strategies
  // read, and reads the materials refused orders lacked from `lost`.
  ExpeditionStrategy(MaterialSupply::Stations& stations, const LostOrders& lost);

  std::string_view name() const override { return "expeditions"; }
  bool Wants(const BotView& view) override;
  void Act(const BotView& view, PlayerInput& input) override;

  // Whether the chest of an arrived expedition holds `material` (see above).
  static bool Brings(const MA_Item& material);

  // Expeditions the bot sent, their outcomes it confirmed (a chest opened or a failure), and
  // the pieces of goods the outcomes showed.
  int started() const { return started_; }
  int collected() const { return collected_; }
  int brought() const { return brought_; }

 private:
  // One hire of the plan: the hire row, and the spare pieces given to that member.
  struct Member {
    int row = -1;
    const MA_Item* weapon = nullptr;
    const MA_Item* armor = nullptr;
  };
  // What the bot means to send where.
  struct Plan {
    int area = 1;
    int difficulty = 0;
    const MA_Item* monster = nullptr;
    std::vector<Member> party;  // at most three, in hiring order
  };

  static AdventureManager* Adventure(const BotView& view);
  // Whether expeditions are open and the smith can send one now.
  static bool CanSend(const BotView& view);
  static bool Arrived(const BotView& view);
  // Whether a window of the expeditions is open.
  static bool WindowOpen(const BotView& view);
  // The best expedition to send now, or none.
  std::optional<Plan> Choose(const BotView& view) const;
  // How much the drops of `monster` make up what the orders lacked.
  double Worth(const BotView& view, const MA_Item& monster) const;

  void Collect(const BotView& view, PlayerInput& input);
  void SetUp(const BotView& view, PlayerInput& input);
  // One input towards the hire row `row` showing in the list and its hire button pressed.
  void Hire(const BotView& view, PlayerInput& input, int row);
  // One input towards `member`'s pieces on the mercenary panel; false when all are given.
  bool Equip(const BotView& view, PlayerInput& input, const Member& member);
  // One input towards every window of the expeditions closed; false when none is open.
  bool StepOut(const BotView& view, PlayerInput& input);
  // Gives the plan up: the party hired for it is dismissed (its price comes back).
  void GiveUp();
  // One input towards the chest's unwanted goods thrown away; false when none is left.
  bool ThrowAway(const BotView& view, PlayerInput& input);

  std::optional<Plan> plan_;
  bool givingUp_ = false;
  double nextLook_ = 0.0;
  double nextCollect_ = 0.0;  // a chest that found no room is tried again from then on
  int inputsThisPlan_ = 0;
  // What the last chest brought that the smith did not hold before and no refused order lacked.
  std::vector<const MA_Item*> unwanted_;
  bool throwing_ = false;  // the inventory is open to throw them away
  int throwInputs_ = 0;    // inputs spent on throwing them away
  std::array<bool, 3> equipped_{};
  int started_ = 0;
  int collected_ = 0;
  int brought_ = 0;
  const LostOrders& lost_;
};

}  // namespace anvil
