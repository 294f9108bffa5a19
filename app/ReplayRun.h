#pragma once

#include "app/LaunchOptions.h"

namespace anvil {

// The game's own `--replay FILE`: plays a run that anvilheart-sim recorded, so it can be watched
// in the window (or checked headless). The game starts as the recording did: the recorded seed,
// the recorded start (a fresh record when there is none), the recording's in-memory services
// (the saved-game slot, the preferences, a device clock from the same fixed date, no ads, no
// sound), and plays every recorded input at its frame through the scene's input dispatch, one
// recorded step a frame. A windowed replay shows each frame and keeps to game time; the
// player's pointer and keys reach nothing. A replay reads and writes no data folder, so the
// player's own save is never touched. At the end the record must be the recorded one. Returns
// the process exit code: 0 when the replay ended at its record (or the window was closed
// first), 1 when it went astray, 2 when the file cannot be read. Called by the launcher.
class ReplayRun {
 public:
  static int Run(const LaunchOptions& options);
};

}  // namespace anvil
