/*
 * Drives the audio player against a real mixer on SDL's dummy driver, with a temporary content
 * folder holding generated silent sounds and a small manifest. The fixture starts a headless
 * session, writes the files, loads the manifest and hands it to the player; the tests then play
 * groups by name and read back playing state, gain and channel volume. One test runs the player
 * without a device, where playing state has to be kept without a mixer. The rest feed damaged
 * manifests to the parser and check the shipped manifest and its sound files on disk.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>

#include "app/SdlAudio.h"
#include "app/SdlSession.h"
#include "platform/audio/Decibels.h"
#include "platform/random/Random.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

// A mono 16-bit WAV file of silence, `seconds` long.
std::string SilentWav(float seconds) {
  // At this rate five seconds give 110250 samples and 220500 data bytes, and one second gives
  // 44100 data bytes. The byte count is twice the samples, so it is even and the data chunk needs
  // no padding byte.
  const std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(static_cast<float>(rate) * seconds);
  const std::uint32_t dataBytes = samples * 2;
  std::string out;
  // WAV numbers are little-endian, so the lowest byte goes out first whatever the byte order of
  // the machine running the test.
  const auto put32 = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const auto put16 = [&out](std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
  };
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 8 + 16 for the format
  // chunk and 8 for the data chunk's header make 36, then the samples follow.
  put32(36 + dataBytes);
  out += "WAVEfmt ";
  put32(16);
  // Format 1 is uncompressed PCM, and the 1 after it is the channel count. Bytes per second and
  // bytes per frame below follow from one channel of two bytes; another channel count would change
  // both.
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  out += "data";
  put32(dataBytes);
  out.append(dataBytes, '\0');
  return out;
}

// "Broken" names a file the fixture never writes. Loading the manifest still has to succeed, since
// a missing sound is reported only when its group is played.
constexpr const char* kManifest = R"({
  "mixer": {"master": "MasterVol", "groups": {"BGM": "BGMVol", "SFX": "SFXVol"}},
  "groups": {
    "Hammer": {"files": ["sounds/hammer.wav"], "volume": 1.0, "loop": false, "mixer": "SFX"},
    "Fire": {"files": ["sounds/fire.wav"], "volume": 0.5, "loop": true, "mixer": "SFX"},
    "Village": {"files": ["sounds/village.wav"], "volume": 1.0, "loop": true, "mixer": "BGM"},
    "Broken": {"files": ["sounds/missing.wav"], "volume": 1.0, "loop": false, "mixer": "SFX"}
  }
})";

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver already chosen in the environment. Both variables must be
    // set before the session starts, because SDL reads them when its subsystems are initialised.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto started = SdlSession::Start({.headless = true, .audio = true});
    ASSERT_TRUE(started.ok()) << started.error();
    session = started.value();
    ASSERT_TRUE(session->audioOpen()) << "the dummy audio driver should open";
    // Five seconds keeps this one-shot playing while a test makes its checks. The other two sounds
    // can be short because their groups loop.
    content.Write("sounds/hammer.wav", SilentWav(5.0f));
    content.Write("sounds/fire.wav", SilentWav(1.0f));
    content.Write("sounds/village.wav", SilentWav(1.0f));
    content.Write("sounds/sounds.json", kManifest);
    auto manifest = SoundManifest::Load(content.Path());
    ASSERT_TRUE(manifest.ok()) << manifest.error();
    // The manifest is moved out of its result, so `manifest` must not be read after this line. The
    // `true` tells the player that a device is open; the test without a device passes `false`.
    audio = std::make_unique<SdlAudio>(std::move(manifest).value(), true, random);
  }
  // The player goes first, while the session that opened the mixer, the random source and the
  // content folder still exist.
  void TearDown() override { audio.reset(); }

  testing::TempDirectory content;
  std::shared_ptr<SdlSession> session;
  Random random{7};
  std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, PlaysStopsAndRestartsGroupsByName) {
  EXPECT_FALSE(audio->IsPlaying("Hammer"));
  audio->Play("Hammer");
  EXPECT_TRUE(audio->IsPlaying("Hammer"));
  audio->Play("Fire");
  EXPECT_TRUE(audio->IsPlaying("Fire"));
  audio->Play("Hammer");  // again: restarts, still one voice
  EXPECT_TRUE(audio->IsPlaying("Hammer"));
  int busy = 0;
  // Passing -1 asks for the number of channels without changing it. Mix_Playing gives 1 or 0 for a
  // single channel, so the sum is the number of busy channels: one for Hammer, despite its two
  // Play calls, and one for Fire.
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) busy += Mix_Playing(channel);
  EXPECT_EQ(busy, 2);
  audio->Stop("Hammer");
  EXPECT_FALSE(audio->IsPlaying("Hammer"));
  EXPECT_TRUE(audio->IsPlaying("Fire"));
}

TEST_F(SdlAudioTest, DecibelParametersSetTheChannelVolumes) {
  audio->Play("Hammer");
  audio->Play("Fire");
  // MIX_MAX_VOLUME is 128, so Hammer at volume 1.0 gets 128 and Fire at 0.5 gets 64.
  EXPECT_EQ(audio->ChannelVolumeOf("Hammer"), MIX_MAX_VOLUME);
  EXPECT_EQ(audio->ChannelVolumeOf("Fire"), 64);  // its own volume 0.5

  ASSERT_TRUE(audio->SetFloat("SFXVol", -6.0f));
  EXPECT_NEAR(audio->GainOf("Hammer"), DecibelsToGain(-6.0f), 1e-4);
  // Channel volumes are whole numbers, so the scaled gain may be off by up to one step.
  EXPECT_NEAR(audio->ChannelVolumeOf("Hammer"), DecibelsToGain(-6.0f) * MIX_MAX_VOLUME, 1.0);
  ASSERT_TRUE(audio->SetFloat("MasterVol", -6.0f));
  // Decibels add where gains multiply: -6 on the master and -6 on the effects make -12 for Hammer.
  // Village goes through the BGM group and gets only the master's -6.
  EXPECT_NEAR(audio->GainOf("Hammer"), DecibelsToGain(-12.0f), 1e-4);
  EXPECT_NEAR(audio->GainOf("Village"), DecibelsToGain(-6.0f), 1e-4);  // music ignores SFXVol
  ASSERT_TRUE(audio->SetFloat("MasterVol", kSilenceDecibels));
  EXPECT_EQ(audio->ChannelVolumeOf("Hammer"), 0);
  EXPECT_EQ(audio->GetFloat("MasterVol"), kSilenceDecibels);

  audio->SetGroupVolume("Fire", 2.0f);  // clamped
  // The master is still at silence here, which would give 0 for any group volume. Both parameters
  // return to 0 dB so that the reading shows Fire's own volume, held at 1.0 instead of 2.0.
  audio->SetFloat("MasterVol", 0.0f);
  audio->SetFloat("SFXVol", 0.0f);
  EXPECT_EQ(audio->ChannelVolumeOf("Fire"), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioTest, UnknownParametersSnapshotsAndGroupsChangeNothing) {
  // The capture has to exist before the calls below, or their warnings would not be counted.
  const testing::LogCapture log;
  EXPECT_FALSE(audio->SetFloat("LouderVol", 3.0f));
  EXPECT_FALSE(audio->GetFloat("LouderVol").has_value());
  EXPECT_FALSE(audio->TransitionTo("Underwater", 0.0f));
  EXPECT_EQ(audio->CurrentSnapshot(), "Unpaused");
  audio->Play("NoSuchGroup");
  // The second call checks that an unknown group is warned about once, not on each Play: the count
  // below must stay 1.
  audio->Play("NoSuchGroup");
  EXPECT_FALSE(audio->IsPlaying("NoSuchGroup"));
  EXPECT_EQ(log.Count(spdlog::level::warn, "NoSuchGroup"), 1) << log.Dump();
  audio->Play("Broken");
  EXPECT_FALSE(audio->IsPlaying("Broken"));
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "missing.wav")) << log.Dump();
}

TEST_F(SdlAudioTest, PausedSnapshotSilencesEffectsLowersMusicAndUnpausedRestores) {
  audio->Play("Hammer");
  audio->Play("Village");
  // A transition of 0 seconds takes effect at once, so the checks that follow need no Update.
  ASSERT_TRUE(audio->TransitionTo("Paused", 0.0f));
  EXPECT_EQ(audio->CurrentSnapshot(), "Paused");
  EXPECT_EQ(audio->ChannelVolumeOf("Hammer"), 0);
  EXPECT_NEAR(audio->GainOf("Village"), DecibelsToGain(-12.0f), 1e-4);
  ASSERT_TRUE(audio->TransitionTo("Unpaused", 1.0f));
  audio->Update(0.5f);  // half way back
  const float halfway = audio->GainOf("Village");
  // Only strict bounds are checked, so the fade may follow any curve between the two gains.
  EXPECT_GT(halfway, DecibelsToGain(-12.0f));
  EXPECT_LT(halfway, 1.0f);
  // The steps add up to 1.1 seconds for a 1-second transition. The gain must stop at exactly 1.0
  // and not run past it.
  audio->Update(0.6f);
  EXPECT_FLOAT_EQ(audio->GainOf("Village"), 1.0f);
  EXPECT_EQ(audio->ChannelVolumeOf("Hammer"), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioTest, TheMixerRunsAtTheRateTheShippedSoundsAreMadeAt) {
  // A sound at another rate is resampled when it first plays: a pause in the game.
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  // Mix_QuerySpec returns how many times the device has been opened, so 1 means that only the
  // fixture's session holds it.
  ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
  const auto manifest = SoundManifest::Load(ANVILHEART_SOURCE_DIR "/content");
  ASSERT_TRUE(manifest.ok()) << manifest.error();
  int checked = 0;
  for (const auto& [name, group] : manifest.value().groups) {
    for (const auto& file : group.files) {
      if (file.extension() != ".wav") continue;
      SDL_AudioSpec loaded{};
      Uint8* samples = nullptr;
      Uint32 length = 0;
      ASSERT_NE(SDL_LoadWAV(file.string().c_str(), &loaded, &samples, &length), nullptr) << file;
      // Only the file's rate is needed, and SDL has already put it in `loaded`, so the samples can
      // be freed straight away.
      SDL_FreeWAV(samples);
      EXPECT_EQ(loaded.freq, rate) << name << ": " << file;
      ++checked;
    }
  }
  // Without this count the test would pass if the manifest listed no WAV files and the loop
  // compared nothing.
  EXPECT_GT(checked, 30);
}

// No session is started and no sound file is written. Fire loops, so it counts as playing until
// Stop; Hammer is a one-shot and is over as soon as Play returns, so code waiting for it to end
// does not hang.
TEST(SdlAudioWithoutDevice, KeepsLoopsPlayingAndOneShotsEndAtOnce) {
  testing::TempDirectory content;
  content.Write("sounds/sounds.json", kManifest);
  auto manifest = SoundManifest::Load(content.Path());
  ASSERT_TRUE(manifest.ok());
  Random random{1};
  SdlAudio audio(std::move(manifest).value(), false, random);
  audio.Play("Fire");
  audio.Play("Hammer");
  EXPECT_TRUE(audio.IsPlaying("Fire"));
  EXPECT_FALSE(audio.IsPlaying("Hammer"));
  audio.Stop("Fire");
  EXPECT_FALSE(audio.IsPlaying("Fire"));
  EXPECT_TRUE(audio.SetFloat("BGMVol", -10.0f));
}

// `label` becomes the test's name, so it must be unique and hold only letters, digits and
// underscores. `fragment` is a piece of the error that the parser must give for `json`.
struct BadManifest {
  const char* label;
  const char* json;
  const char* fragment;
};

class SoundManifestErrors : public ::testing::TestWithParam<BadManifest> {};

TEST_P(SoundManifestErrors, NameTheFileAndTheEntry) {
  const auto parsed = SoundManifest::Parse(GetParam().json, "sounds.json", "/content");
  ASSERT_FALSE(parsed.ok());
  EXPECT_NE(parsed.error().find("sounds.json"), std::string::npos) << parsed.error();
  EXPECT_NE(parsed.error().find(GetParam().fragment), std::string::npos) << parsed.error();
}

// From "NoFiles" on, each manifest has a sound mixer section and a single wrong entry, so the
// error can only come from the rule under test. Keep new cases to one mistake as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundManifestErrors,
    ::testing::Values(BadManifest{"NotJson", "{", "not valid JSON"},
                      BadManifest{"NoMixer", R"({"groups": {}})", "/mixer: missing"},
                      BadManifest{"NoFiles",
                                  R"({"mixer": {"master": "M", "groups": {"SFX": "S"}},
                        "groups": {"Hit": {"files": [], "volume": 1, "loop": false, "mixer": "SFX"}}})",
                                  "/groups/Hit/files: must list at least one file"},
                      BadManifest{"LoudVolume",
                                  R"({"mixer": {"master": "M", "groups": {"SFX": "S"}},
                        "groups": {"Hit": {"files": ["a.wav"], "volume": 3, "loop": false, "mixer": "SFX"}}})",
                                  "/groups/Hit/volume: must be a number from 0 to 1"},
                      BadManifest{"LoopText",
                                  R"({"mixer": {"master": "M", "groups": {"SFX": "S"}},
                        "groups": {"Hit": {"files": ["a.wav"], "volume": 1, "loop": "yes", "mixer": "SFX"}}})",
                                  "/groups/Hit/loop: must be true or false"},
                      BadManifest{"UnknownMixer",
                                  R"({"mixer": {"master": "M", "groups": {"SFX": "S"}},
                        "groups": {"Hit": {"files": ["a.wav"], "volume": 1, "loop": false, "mixer": "VOX"}}})",
                                  "unknown mixer group \"VOX\""}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST(SoundManifestShipped, TheGamesManifestReadsAndItsFilesExist) {
  const auto manifest = SoundManifest::Load(ANVILHEART_SOURCE_DIR "/content");
  ASSERT_TRUE(manifest.ok()) << manifest.error();
  EXPECT_EQ(manifest.value().masterParameter, "MasterVol");
  EXPECT_TRUE(manifest.value().groups.contains("Village_Sound"));
  for (const auto& [name, group] : manifest.value().groups) {
    // EXPECT rather than ASSERT lets the loop go on, so one run lists each missing file.
    for (const auto& file : group.files) EXPECT_TRUE(std::filesystem::exists(file)) << name;
  }
}

}  // namespace
}  // namespace anvil
