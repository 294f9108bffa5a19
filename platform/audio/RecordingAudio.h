#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/MixerSettings.h"

namespace anvil {

// One call made to the audio, as RecordingAudio saw it.
struct AudioCall {
  enum class Kind { Play, Stop, SetGroupVolume, SetFloat, TransitionTo };
  Kind kind;
  std::string name;    // group, parameter or snapshot
  float value = 0.0f;  // volume, dB or seconds; 0 for Play and Stop

  bool operator==(const AudioCall&) const = default;
};

// Audio for tests: plays nothing, records every call in order, and answers queries as a real
// mixer and player would (a group plays from Play until Stop or FinishPlaying; parameters keep
// the last level set). Refused mixer calls are recorded too.
class RecordingAudio final : public AudioManager, public AudioMixer {
 public:
  explicit RecordingAudio(MixerSettings settings = MixerSettings::Game());

  // AudioManager.
  void Play(std::string_view group) override;
  void Stop(std::string_view group) override;
  bool IsPlaying(std::string_view group) const override;
  void SetGroupVolume(std::string_view group, float volume) override;

  // AudioMixer.
  bool SetFloat(std::string_view parameter, float decibels) override;
  std::optional<float> GetFloat(std::string_view parameter) const override;
  bool TransitionTo(std::string_view snapshot, float seconds) override;
  const std::string& CurrentSnapshot() const override { return snapshot_; }

  // What was recorded.
  const std::vector<AudioCall>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // Groups passed to Play, in order.
  std::vector<std::string> Played() const;
  int PlayCount(std::string_view group) const;
  // A group's volume: 1 until set.
  float GroupVolume(std::string_view group) const;

  // Scripting: a sound that ends by itself.
  void FinishPlaying(std::string_view group);

 private:
  MixerSettings settings_;
  std::string snapshot_;
  std::vector<AudioCall> calls_;
  std::set<std::string, std::less<>> playing_;
  std::map<std::string, float, std::less<>> groupVolumes_;
};

}  // namespace anvil
