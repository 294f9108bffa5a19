#pragma once

#include <string_view>

namespace anvil {

// Plays the game's sounds by group name ("Make_Success", "Village_Sound", ...). A group stands
// for one or more sound files chosen by the front end from content/sounds; the game never
// names files. Tests use RecordingAudio; the front end plays through SDL_mixer.
class AudioManager {
 public:
  virtual ~AudioManager() = default;

  // Playing and stopping a group. Playing a group that is already playing starts it again.
  virtual void Play(std::string_view group) = 0;
  virtual void Stop(std::string_view group) = 0;
  virtual bool IsPlaying(std::string_view group) const = 0;

  // A group's own volume, linear: 0 silent, 1 as recorded.
  virtual void SetGroupVolume(std::string_view group, float volume) = 0;
};

}  // namespace anvil
