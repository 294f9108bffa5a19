#pragma once

#include <map>
#include <string>

#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioMixer.h"

namespace anvil {

// Sound for the autoplay run: it keeps what the game reads back (which groups play, their
// volumes, the mixer's values and snapshot) and plays nothing, so hundreds of game hours cost
// no memory for the sounds they make.
class SilentAudio final : public AudioManager, public AudioMixer {
 public:
  // Sound groups.
  void Play(std::string_view group) override { playing_[std::string(group)] = true; }
  void Stop(std::string_view group) override { playing_[std::string(group)] = false; }
  bool IsPlaying(std::string_view group) const override {
    const auto found = playing_.find(group);
    return found != playing_.end() && found->second;
  }
  void SetGroupVolume(std::string_view group, float volume) override {
    volumes_[std::string(group)] = volume;
  }

  // The mixer.
  bool SetFloat(std::string_view parameter, float decibels) override {
    values_[std::string(parameter)] = decibels;
    return true;
  }
  std::optional<float> GetFloat(std::string_view parameter) const override {
    const auto found = values_.find(parameter);
    if (found == values_.end()) return std::nullopt;
    return found->second;
  }
  bool TransitionTo(std::string_view snapshot, float) override {
    snapshot_ = std::string(snapshot);
    return true;
  }
  const std::string& CurrentSnapshot() const override { return snapshot_; }

 private:
  std::map<std::string, bool, std::less<>> playing_;
  std::map<std::string, float, std::less<>> volumes_;
  std::map<std::string, float, std::less<>> values_;
  std::string snapshot_;
};

}  // namespace anvil
