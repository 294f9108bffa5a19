#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace anvil {

// The mixer behind every sound: exposed float parameters in decibels ("MasterVol", "BGMVol",
// "SFXVol", set by the options panel) and snapshots (the paused and playing states the game
// switches between). The front end turns decibels into gain with DecibelsToGain.
class AudioMixer {
 public:
  virtual ~AudioMixer() = default;

  // Exposed parameters, in dB. Setting a parameter the mixer does not expose changes nothing
  // and returns false; reading one gives nothing.
  virtual bool SetFloat(std::string_view parameter, float decibels) = 0;
  virtual std::optional<float> GetFloat(std::string_view parameter) const = 0;

  // Snapshots. A transition to an unknown snapshot changes nothing and returns false.
  virtual bool TransitionTo(std::string_view snapshot, float seconds) = 0;
  virtual const std::string& CurrentSnapshot() const = 0;
};

}  // namespace anvil
