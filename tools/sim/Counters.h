#pragma once

#include <vector>

namespace anvil {

class BotView;
struct MA_Item;

// What the autoplay bot reads of the two counters (0 left, 1 right), as a player sees them: a
// buyer standing there, the sign above a counter naming the order taken, and whether that piece
// lies in the grids (each piece held serves one order taken, left first). Shared by the order,
// workstation and enchanting strategies.
struct Counters {
  static constexpr int kSides = 2;

  // The piece of the order taken at `side`, or none.
  static const MA_Item* Taken(const BotView& view, int side);
  // Whether the piece of the order taken at `side` is held, ready to deliver.
  static bool Ready(const BotView& view, int side);
  // The pieces of the orders taken that are not held yet, left counter first.
  static std::vector<const MA_Item*> ToMake(const BotView& view);
  // The customer button of `side`.
  static const char* Button(int side);
};

}  // namespace anvil
