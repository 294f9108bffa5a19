#include "platform/random/Random.h"

#include <chrono>
#include <cmath>

namespace anvil {

namespace {

// Value() takes one of 2^24 + 1 evenly spaced steps from 0 to 1, so both ends can come up and
// every step is exact in a float.
constexpr std::uint64_t kUnitSteps = std::uint64_t{1} << 24;

}  // namespace

Random::Random(std::uint32_t seed) : seed_(seed), engine_(seed) {}

Random Random::SeededFromClock() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
  const auto mixed = static_cast<std::uint64_t>(ticks);
  return Random(static_cast<std::uint32_t>(mixed ^ (mixed >> 32)));
}

std::uint64_t Random::Below(std::uint64_t bound) {
  constexpr std::uint64_t kDraws = std::uint64_t{1} << 32;  // mt19937 gives 32 bits per call
  const std::uint64_t limit = kDraws - kDraws % bound;      // largest multiple of bound
  for (;;) {
    const std::uint64_t draw = engine_();
    if (draw < limit) {
      return draw % bound;
    }
  }
}

int Random::Range(int min, int max) {
  if (max <= min) {
    return min;
  }
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float min, float max) { return std::lerp(min, max, Value()); }

float Random::Value() {
  return static_cast<float>(Below(kUnitSteps + 1)) / static_cast<float>(kUnitSteps);
}

}  // namespace anvil
