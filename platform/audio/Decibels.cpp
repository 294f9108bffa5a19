/*
 * Converts sound levels between decibels and linear gain.
 */
#include "platform/audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace anvil {

float DecibelsToGain(float decibels) {
  // Written as a negated comparison so that NaN also gives silence.
  if (!(decibels > kSilenceDecibels)) {
    return 0.0f;
  }
  return std::pow(10.0f, decibels / 20.0f);
}

float GainToDecibels(float gain) {
  if (!(gain > 0.0f)) {
    return kSilenceDecibels;
  }
  return std::max(kSilenceDecibels, 20.0f * std::log10(gain));
}

}  // namespace anvil
