#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "app/SoundManifest.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/MixerSettings.h"

namespace anvil {

class Random;

// The game's audio on SDL_mixer: sound groups from the manifest played by name (effects on
// mixer channels, music files streamed), and a mixer whose exposed decibel parameters (master
// and one per mixer group) and snapshots set every channel's volume. A sound's gain is its
// group's volume times the gains of the master level, its mixer group's level and the current
// snapshot's offset for that mixer group. The "Paused" snapshot silences effects and lowers
// music; "Unpaused" restores them; transitions glide over their time. Files load on first
// play. Without an audio device it keeps the same state and plays nothing. Made by the runs
// and handed to the scene builder as AudioManager and AudioMixer.
class SdlAudio final : public AudioManager, public AudioMixer {
 public:
  // Snapshot offsets in dB per mixer group ("BGM", "SFX"); groups not listed stay at 0 dB.
  using SnapshotLevels = std::map<std::string, std::map<std::string, float>, std::less<>>;
  static SnapshotLevels GameSnapshots();

  SdlAudio(SoundManifest manifest, bool deviceOpen, Random& random,
           MixerSettings settings = MixerSettings::Game(),
           SnapshotLevels snapshots = GameSnapshots());
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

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

  // Real time passing: snapshot glides, finished sounds forgotten. Called every frame.
  void Update(float realSeconds);

  // The gain a group plays at now, 0..1 (tests and the options read it).
  float GainOf(std::string_view group) const;
  // The SDL_mixer volume (0..128) of a playing effect group; -1 when it is not on a channel.
  int ChannelVolumeOf(std::string_view group) const;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  };
  struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };
  struct Voice {
    int channel = -1;  // -1: streamed music
    Mix_Chunk* chunk = nullptr;
  };

  const SoundManifest::Group* GroupNamed(std::string_view group) const;
  float SnapshotOffset(const std::string& mixerGroup) const;
  const std::filesystem::path& ChooseFile(const SoundManifest::Group& group);
  static bool IsStreamed(const std::filesystem::path& file);
  Mix_Chunk* ChunkFor(const std::filesystem::path& file);
  Mix_Music* MusicFor(const std::filesystem::path& file);
  void ApplyVolume(const std::string& group, const Voice& voice) const;
  void ApplyVolumes() const;
  bool VoiceAlive(const Voice& voice) const;
  void WarnOnce(const std::string& key, const std::string& message);

  SoundManifest manifest_;
  bool deviceOpen_;
  Random& random_;
  SnapshotLevels snapshots_;
  std::map<std::string, float, std::less<>> parameters_;
  std::map<std::string, float, std::less<>> groupVolumes_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
  std::map<std::string, std::unique_ptr<Mix_Music, MusicDeleter>> music_;
  std::map<std::string, Voice, std::less<>> voices_;
  std::set<std::string, std::less<>> silentLoops_;  // without a device: looped groups "playing"
  std::set<std::string> warned_;
  std::string snapshot_;
  std::map<std::string, float> offsetFrom_;
  float transitionLeft_ = 0.0f;
  float transitionTotal_ = 0.0f;
};

}  // namespace anvil
