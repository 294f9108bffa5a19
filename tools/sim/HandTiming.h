#pragma once

#include <array>
#include <cstdint>

#include "platform/random/Random.h"
#include "scenes/replay/Hand.h"

namespace anvil {

// How far from the best moment the bot's hand strikes in the timing games. Each strike draws
// its error from the hand's row of the table below, from the bot's own random source seeded
// with the run's seed (never the game's, so a replay, which has no bot, meets the same game):
//
//   hand      on time   0.1 s off   0.25 s off
//   perfect    100 %       -            -
//   good        75 %      25 %          -
//   poor        35 %      30 %         35 %
//
// An error that is off is early or late with even odds. What the error does is the game's
// own rule: a marker struck off the centre rates lower, a hammer struck before it is back up
// hits nothing, a late bellows tap lets the fire cool longer. Owned by the Bot and handed to
// the strategies of the furnace, the anvil, the chopping block and the grinding wheel.
class HandTiming {
 public:
  // One row of the table: the chance (in percent) of an error of that many seconds.
  struct Miss {
    int percent = 0;
    double seconds = 0.0;
  };
  static constexpr int kRows = 3;
  static constexpr std::array<Miss, kRows> kPerfect{{{100, 0.0}, {0, 0.1}, {0, 0.25}}};
  static constexpr std::array<Miss, kRows> kGood{{{75, 0.0}, {25, 0.1}, {0, 0.25}}};
  static constexpr std::array<Miss, kRows> kPoor{{{35, 0.0}, {30, 0.1}, {35, 0.25}}};
  static const std::array<Miss, kRows>& Row(Hand hand);

  HandTiming(Hand hand, std::uint32_t seed);

  // The next strike's error in game seconds: 0 on time, below 0 early, above 0 late.
  double NextError();
  // Only how late, for the strokes that cannot come early (the bellows' beat).
  double NextLateness();

  Hand hand() const { return hand_; }

 private:
  Hand hand_;
  Random random_;
};

}  // namespace anvil
