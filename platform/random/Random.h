#pragma once

#include <cstdint>
#include <random>

namespace anvil {

// The game's one source of randomness: grades, order picks, visitor drops, roulette prizes and
// the ad coin toss all draw from the instance the scene is wired with. Seeded from a value (tests,
// replays) or from the clock (play). The same seed gives the same sequence on every machine.
class Random {
 public:
  explicit Random(std::uint32_t seed);
  static Random SeededFromClock();

  // The seed this source started from; logging it lets a session be replayed.
  std::uint32_t Seed() const { return seed_; }

  // A whole number from min up to but not including max; min itself when max <= min.
  int Range(int min, int max);
  // A number between min and max, both ends included.
  float Range(float min, float max);
  // A number between 0 and 1, both ends included.
  float Value();

 private:
  // A uniform draw from [0, bound), bound >= 1, without modulo bias.
  std::uint64_t Below(std::uint64_t bound);

  std::uint32_t seed_;
  std::mt19937 engine_;
};

}  // namespace anvil
