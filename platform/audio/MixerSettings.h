#pragma once

#include <map>
#include <string>
#include <vector>

namespace anvil {

// What a mixer offers: its exposed parameters with their starting levels in dB, and its
// snapshots, the first being the one it starts in.
struct MixerSettings {
  std::map<std::string, float, std::less<>> parameters;
  std::vector<std::string> snapshots;

  // The game's mixer: master, music and effects volumes at 0 dB; "Unpaused" and "Paused".
  static MixerSettings Game() {
    return {{{"MasterVol", 0.0f}, {"BGMVol", 0.0f}, {"SFXVol", 0.0f}}, {"Unpaused", "Paused"}};
  }
};

}  // namespace anvil
