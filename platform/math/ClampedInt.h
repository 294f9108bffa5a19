#pragma once

#include <cstdint>
#include <limits>

namespace anvil {

// Whole-number arithmetic on values read from a stored record, which may hold anything an int
// can: sums are taken wide and clamped to int's range, so a record of huge counts shows the
// largest count there is instead of wrapping to a negative one. The restore and the item
// database use it wherever they add up stored amounts.
constexpr int ClampToInt(std::int64_t value) {
  constexpr std::int64_t kMost = std::numeric_limits<int>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<int>::min();
  return static_cast<int>(value > kMost ? kMost : (value < kLeast ? kLeast : value));
}

constexpr int ClampedAdd(int a, int b) {
  return ClampToInt(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b));
}

}  // namespace anvil
