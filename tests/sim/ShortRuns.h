#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "tools/sim/SimRun.h"

namespace anvil::short_runs {

// What the sim's tests share: the settings of a short run on the shipped content (too short to
// say anything about memory), playing it (a run that cannot be played fails the test), and how
// often the bot pressed a widget in it.
inline SimSettings Settings(std::uint32_t seed, double minutes) {
  SimSettings settings;
  settings.seed = seed;
  settings.hours = minutes / 60.0;
  settings.contentDir = ANVILHEART_DEFAULT_CONTENT_DIR;
  settings.checkMemory = false;
  return settings;
}

inline SimOutcome Played(SimRun& run) {
  Result<SimOutcome> outcome = run.Play();
  if (!outcome) throw std::runtime_error(outcome.status().message());
  return std::move(outcome).value();
}

inline long Clicks(const SimOutcome& outcome, const std::string& widget) {
  return std::count_if(outcome.replay.inputs.begin(), outcome.replay.inputs.end(),
                       [&](const PlayerInputEvent& input) { return input.target == widget; });
}

}  // namespace anvil::short_runs
