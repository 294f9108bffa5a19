/*
 * Keeps one voice per sound group name and sets its mixer volume again when a level that feeds its
 * gain changes. Play picks a file, starts it on an effect channel or on the single music stream,
 * and records the voice in voices_, where the other calls find it by group name. SDL_mixer ends
 * sounds and reuses channels by itself, so a record can outlive its sound; Stop, IsPlaying and
 * Update ask VoiceAlive first. Snapshot glides advance only in Update, so without its calls they
 * stay at their start.
 */
#include "app/SdlAudio.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "app/AsciiCase.h"
#include "platform/audio/Decibels.h"
#include "platform/random/Random.h"

namespace anvil {

SdlAudio::SnapshotLevels SdlAudio::GameSnapshots() {
  return {{"Unpaused", {}}, {"Paused", {{"SFX", kSilenceDecibels}, {"BGM", -12.0f}}}};
}

SdlAudio::SdlAudio(SoundManifest manifest, bool deviceOpen, Random& random, MixerSettings settings,
                   SnapshotLevels snapshots)
    : manifest_(std::move(manifest)),
      deviceOpen_(deviceOpen),
      random_(random),
      snapshots_(std::move(snapshots)),
      parameters_(settings.parameters.begin(), settings.parameters.end()) {
  // Snapshots named in the settings but without levels get an empty entry, so TransitionTo accepts
  // them and they leave all groups at 0 dB. Levels already given are kept, as try_emplace does not
  // overwrite.
  for (const auto& name : settings.snapshots) snapshots_.try_emplace(name);
  snapshot_ = settings.snapshots.empty() ? std::string() : settings.snapshots.front();
}

// Playback halts here, before the members are destroyed, so chunks_ and music_ free their files
// when nothing is using them. The mixer must still be open at this point.
SdlAudio::~SdlAudio() {
  if (!deviceOpen_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
}

const SoundManifest::Group* SdlAudio::GroupNamed(std::string_view group) const {
  const auto found = manifest_.groups.find(group);
  return found == manifest_.groups.end() ? nullptr : &found->second;
}

// One set serves all warnings, so keys must not clash: file warnings use the path, unknown groups
// the prefix "group:".
void SdlAudio::WarnOnce(const std::string& key, const std::string& message) {
  if (warned_.insert(key).second) spdlog::warn("{}", message);
}

bool SdlAudio::IsStreamed(const std::filesystem::path& file) {
  const std::string extension = ToLowerAscii(file.extension().string());
  return extension == ".ogg" || extension == ".mp3";
}

// A group with one file draws no random number, so playing it leaves the sequence of random_ as it
// was. The group must have at least one file.
const std::filesystem::path& SdlAudio::ChooseFile(const SoundManifest::Group& group) {
  if (group.files.size() == 1) return group.files.front();
  return group
      .files[static_cast<std::size_t>(random_.Range(0, static_cast<int>(group.files.size())))];
}

// A file that fails to load is stored as null, so later plays neither read the disk again nor
// repeat the warning. Entries are not erased while the object lives, which keeps the raw pointers
// held by voices valid.
Mix_Chunk* SdlAudio::ChunkFor(const std::filesystem::path& file) {
  const std::string key = file.string();
  if (const auto found = chunks_.find(key); found != chunks_.end()) return found->second.get();
  std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(Mix_LoadWAV(key.c_str()));
  if (!chunk) WarnOnce(key, "sound " + key + " does not load: " + Mix_GetError());
  Mix_Chunk* raw = chunk.get();
  chunks_.emplace(key, std::move(chunk));
  return raw;
}

Mix_Music* SdlAudio::MusicFor(const std::filesystem::path& file) {
  const std::string key = file.string();
  if (const auto found = music_.find(key); found != music_.end()) return found->second.get();
  std::unique_ptr<Mix_Music, MusicDeleter> music(Mix_LoadMUS(key.c_str()));
  if (!music) WarnOnce(key, "music " + key + " does not load: " + Mix_GetError());
  Mix_Music* raw = music.get();
  music_.emplace(key, std::move(music));
  return raw;
}

void SdlAudio::Play(std::string_view name) {
  const SoundManifest::Group* group = GroupNamed(name);
  if (!group) {
    WarnOnce("group:" + std::string(name), "no sound group named \"" + std::string(name) + "\"");
    return;
  }
  // Playing a group again restarts it: the old voice has to go first, or its record would be
  // overwritten below while its channel played on with no way to stop it by name.
  Stop(name);
  if (!deviceOpen_) {
    // Only loops are remembered without a device, so IsPlaying stays true for them until Stop,
    // while a one-shot counts as finished at once.
    if (group->loop) silentLoops_.insert(std::string(name));
    return;
  }
  const std::filesystem::path& file = ChooseFile(*group);
  Voice voice;
  if (IsStreamed(file)) {
    Mix_Music* music = MusicFor(file);
    // The two calls count differently: Mix_PlayMusic takes the number of plays, so 1 is once,
    // while Mix_PlayChannel below takes the extra repeats, so 0 is once. In both, -1 loops
    // forever.
    if (!music || Mix_PlayMusic(music, group->loop ? -1 : 1) != 0) return;
  } else {
    voice.chunk = ChunkFor(file);
    if (!voice.chunk) return;
    // Passing -1 takes the first free channel. When all are busy the call fails and the sound is
    // dropped without a record.
    voice.channel = Mix_PlayChannel(-1, voice.chunk, group->loop ? -1 : 0);
    if (voice.channel < 0) return;
  }
  // The channel is known only after the start, and it still has the volume of whatever used it
  // last, so the volume is set now.
  ApplyVolume(std::string(name), voice);
  voices_[std::string(name)] = voice;
}

bool SdlAudio::VoiceAlive(const Voice& voice) const {
  if (voice.channel < 0) return Mix_PlayingMusic() != 0;
  // A channel whose sound ended may already play another group's chunk, so being busy is not
  // enough: the chunk must match too.
  return Mix_Playing(voice.channel) != 0 && Mix_GetChunk(voice.channel) == voice.chunk;
}

void SdlAudio::Stop(std::string_view name) {
  silentLoops_.erase(std::string(name));
  const auto found = voices_.find(name);
  if (found == voices_.end()) return;
  if (VoiceAlive(found->second)) {
    if (found->second.channel < 0) {
      Mix_HaltMusic();
    } else {
      Mix_HaltChannel(found->second.channel);
    }
  }
  voices_.erase(found);
}

bool SdlAudio::IsPlaying(std::string_view name) const {
  if (silentLoops_.contains(name)) return true;
  const auto found = voices_.find(name);
  return found != voices_.end() && VoiceAlive(found->second);
}

void SdlAudio::SetGroupVolume(std::string_view name, float volume) {
  // Stored even when the group is silent, so the next Play uses it in place of the manifest's
  // volume.
  groupVolumes_[std::string(name)] = std::clamp(volume, 0.0f, 1.0f);
  if (const auto found = voices_.find(name); found != voices_.end()) {
    ApplyVolume(found->first, found->second);
  }
}

bool SdlAudio::SetFloat(std::string_view parameter, float decibels) {
  const auto found = parameters_.find(parameter);
  // A NaN or infinite level is refused, as it would spread through the sum in GainOf to every
  // volume. Unknown parameters are not created.
  if (found == parameters_.end() || !std::isfinite(decibels)) return false;
  found->second = decibels;
  ApplyVolumes();
  return true;
}

std::optional<float> SdlAudio::GetFloat(std::string_view parameter) const {
  const auto found = parameters_.find(parameter);
  if (found == parameters_.end()) return std::nullopt;
  return found->second;
}

bool SdlAudio::TransitionTo(std::string_view snapshot, float seconds) {
  if (!snapshots_.contains(snapshot)) return false;
  offsetFrom_.clear();
  for (const auto& [mixerGroup, parameter] : manifest_.mixerGroupParameters) {
    offsetFrom_[mixerGroup] = SnapshotOffset(mixerGroup);
  }
  snapshot_ = std::string(snapshot);
  // Zero or negative seconds give a total of 0, for which SnapshotOffset returns the target, so
  // the change is immediate.
  transitionTotal_ = std::max(0.0f, seconds);
  transitionLeft_ = transitionTotal_;
  ApplyVolumes();
  return true;
}

float SdlAudio::SnapshotOffset(const std::string& mixerGroup) const {
  float target = 0.0f;
  if (const auto levels = snapshots_.find(snapshot_); levels != snapshots_.end()) {
    if (const auto level = levels->second.find(mixerGroup); level != levels->second.end()) {
      target = level->second;
    }
  }
  if (transitionLeft_ <= 0.0f || transitionTotal_ <= 0.0f) return target;
  const auto from = offsetFrom_.find(mixerGroup);
  const float start = from == offsetFrom_.end() ? 0.0f : from->second;
  // The glide is linear in decibels. From 0 to -12 dB over 2 s with 0.5 s left, t is 0.75 and the
  // offset -9 dB.
  const float t = 1.0f - transitionLeft_ / transitionTotal_;
  return start + (target - start) * t;
}

void SdlAudio::Update(float realSeconds) {
  if (transitionLeft_ > 0.0f) {
    // The step that reaches 0 still applies the volumes, so a glide ends exactly on its target.
    transitionLeft_ = std::max(0.0f, transitionLeft_ - realSeconds);
    ApplyVolumes();
  }
  std::erase_if(voices_, [this](const auto& item) { return !VoiceAlive(item.second); });
}

// Decibels are summed and converted once, which equals multiplying the separate gains: master -3,
// mixer group -5 and snapshot -12 make -20 dB. A level that is not among the parameters adds
// nothing, an unknown group gives 0, and the clamp keeps positive levels from exceeding full
// volume.
float SdlAudio::GainOf(std::string_view name) const {
  const SoundManifest::Group* group = GroupNamed(name);
  if (!group) return 0.0f;
  const auto own = groupVolumes_.find(name);
  const float volume = own == groupVolumes_.end() ? group->volume : own->second;
  float decibels = SnapshotOffset(group->mixerGroup);
  if (const auto master = parameters_.find(manifest_.masterParameter);
      master != parameters_.end()) {
    decibels += master->second;
  }
  if (const auto mixer = manifest_.mixerGroupParameters.find(group->mixerGroup);
      mixer != manifest_.mixerGroupParameters.end()) {
    if (const auto level = parameters_.find(mixer->second); level != parameters_.end()) {
      decibels += level->second;
    }
  }
  return std::clamp(volume * DecibelsToGain(decibels), 0.0f, 1.0f);
}

void SdlAudio::ApplyVolume(const std::string& group, const Voice& voice) const {
  if (!deviceOpen_) return;
  // Rounded to SDL_mixer's whole steps up to 128: a gain of 0.3 is 38.4 and becomes 38.
  const int volume = static_cast<int>(std::lround(GainOf(group) * MIX_MAX_VOLUME));
  if (voice.channel < 0) {
    Mix_VolumeMusic(volume);
  } else {
    Mix_Volume(voice.channel, volume);
  }
}

void SdlAudio::ApplyVolumes() const {
  for (const auto& [group, voice] : voices_) ApplyVolume(group, voice);
}

int SdlAudio::ChannelVolumeOf(std::string_view name) const {
  const auto found = voices_.find(name);
  if (found == voices_.end() || !VoiceAlive(found->second)) return -1;
  // A volume of -1 only queries. Music has no channel, so its stream's volume is returned.
  if (found->second.channel < 0) return Mix_VolumeMusic(-1);
  return Mix_Volume(found->second.channel, -1);
}

}  // namespace anvil
