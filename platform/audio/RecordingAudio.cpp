/*
 * Answers sound and mixer requests without making a sound: each request goes into one ordered call
 * log, then updates the small state that queries read, namely the playing set, group volumes,
 * parameter levels and current snapshot. Played and PlayCount are worked out from the log, so
 * clearing it resets them without changing what is playing.
 */
#include "platform/audio/RecordingAudio.h"

#include <algorithm>

namespace anvil {

RecordingAudio::RecordingAudio(MixerSettings settings) : settings_(std::move(settings)) {
  // With no snapshots listed, the current name stays empty and every transition is refused.
  if (!settings_.snapshots.empty()) {
    snapshot_ = settings_.snapshots.front();
  }
}

void RecordingAudio::Play(std::string_view group) {
  calls_.push_back({AudioCall::Kind::Play, std::string(group)});
  // A set, so playing a group twice logs two calls but a single Stop ends it.
  playing_.emplace(group);
}

void RecordingAudio::Stop(std::string_view group) {
  calls_.push_back({AudioCall::Kind::Stop, std::string(group)});
  FinishPlaying(group);
}

bool RecordingAudio::IsPlaying(std::string_view group) const {
  return playing_.find(group) != playing_.end();
}

void RecordingAudio::SetGroupVolume(std::string_view group, float volume) {
  calls_.push_back({AudioCall::Kind::SetGroupVolume, std::string(group), volume});
  groupVolumes_.insert_or_assign(std::string(group), volume);
}

bool RecordingAudio::SetFloat(std::string_view parameter, float decibels) {
  calls_.push_back({AudioCall::Kind::SetFloat, std::string(parameter), decibels});
  // Looked up with find, so an unknown name is refused and not added to the parameters.
  const auto it = settings_.parameters.find(parameter);
  if (it == settings_.parameters.end()) {
    return false;
  }
  it->second = decibels;
  return true;
}

std::optional<float> RecordingAudio::GetFloat(std::string_view parameter) const {
  const auto it = settings_.parameters.find(parameter);
  if (it == settings_.parameters.end()) {
    return std::nullopt;
  }
  return it->second;
}

bool RecordingAudio::TransitionTo(std::string_view snapshot, float seconds) {
  calls_.push_back({AudioCall::Kind::TransitionTo, std::string(snapshot), seconds});
  const auto& known = settings_.snapshots;
  if (std::find(known.begin(), known.end(), snapshot) == known.end()) {
    return false;
  }
  snapshot_ = std::string(snapshot);
  return true;
}

std::vector<std::string> RecordingAudio::Played() const {
  std::vector<std::string> groups;
  for (const auto& call : calls_) {
    if (call.kind == AudioCall::Kind::Play) {
      groups.push_back(call.name);
    }
  }
  return groups;
}

int RecordingAudio::PlayCount(std::string_view group) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& call) {
    return call.kind == AudioCall::Kind::Play && call.name == group;
  }));
}

float RecordingAudio::GroupVolume(std::string_view group) const {
  const auto it = groupVolumes_.find(group);
  return it == groupVolumes_.end() ? 1.0f : it->second;
}

// Leaves the log alone, so a sound that ended by itself can be told from a Stop call; a group that
// is not playing is ignored.
void RecordingAudio::FinishPlaying(std::string_view group) {
  if (const auto it = playing_.find(group); it != playing_.end()) {
    playing_.erase(it);
  }
}

}  // namespace anvil
