#pragma once

#include "tools/sim/StationStrategy.h"

namespace anvil {

// Hammers the parts wanted at the anvil (the blades, hilts, plates, rods, heads and rings of
// each metal): the part's ingot, when held, is dropped into the material panel and laid on the
// anvil; the shape whose table entry is that part is chosen; and the hammer is struck until the
// shape's bar is full. Each blow aims at the moment the hammer is back up (the down-swing's
// length after the last blow), early or late by the hand's error: a blow struck while the
// hammer is still down lands nothing, and the hand, keeping its rhythm, strikes again only a
// down-swing later; a late one only costs time. The formed part is
// taken and the result window closed. An ingot on the anvil whose part is no longer wanted
// goes back with Cancel. The ingots themselves are the furnace's to make. Its tally counts the
// blows struck and those that landed.
class AnvilStrategy final : public StationStrategy {
 public:
  AnvilStrategy(MaterialNeeds& needs, HandTiming& hand);

  std::string_view name() const override { return "anvil"; }

  // The ingot a part is hammered from and the shape that makes it ({0, -1} for anything else).
  struct Shape {
    int ingot = 0;
    int shape = -1;
  };
  static Shape ShapeOf(int part);

 protected:
  bool Busy(const BotView& view) const override;
  bool HasWork(const BotView& view) const override;
  void Work(const BotView& view, PlayerInput& input) override;

 private:
  // The next part to make whose ingot is held, or 0.
  int NextPart(const BotView& view) const;
  void LayIngot(const BotView& view, PlayerInput& input);
  void Strike(const BotView& view, PlayerInput& input);

  double readyAt_ = 0.0;   // when the hand believes the hammer back up after its last blow
  double nextBlow_ = 0.0;  // when the hand strikes next
};

}  // namespace anvil
