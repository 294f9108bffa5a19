#pragma once

namespace anvil {

// Levels at or below this many decibels are silence.
inline constexpr float kSilenceDecibels = -80.0f;

// Linear gain of a level in dB: 0 dB is 1, -6 dB about 0.5, -20 dB 0.1, and -80 dB or less 0.
// Levels above 0 dB give gains above 1; the front end clamps to what its output can play.
float DecibelsToGain(float decibels);

// The inverse: gain 1 is 0 dB; a gain of 0 (or less) is -80 dB.
float GainToDecibels(float gain);

}  // namespace anvil
