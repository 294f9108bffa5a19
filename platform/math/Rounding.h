#pragma once

namespace anvil {

// The whole number nearest `value`, halves away from zero: what std::lround gives, for values
// well within int's range, without a call into the maths library (drawing rounds sizes and
// colour channels thousands of times a frame).
constexpr int RoundToInt(float value) {
  const int whole = static_cast<int>(value);  // towards zero
  const float rest = value - static_cast<float>(whole);
  return whole + (rest >= 0.5f ? 1 : 0) - (rest <= -0.5f ? 1 : 0);
}

}  // namespace anvil
