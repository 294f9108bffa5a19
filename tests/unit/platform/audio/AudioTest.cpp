/*
 * Checks the decibel conversions and the audio double that stands in for a real player. The
 * conversion tests go from decibels to gain and back, with the cut to silence as the special case.
 * The recorder tests make calls on one object, then compare its log of calls with the state it
 * reports, since a refused call must show in the first and leave the second alone.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/audio/Decibels.h"
#include "platform/audio/RecordingAudio.h"

namespace anvil {
namespace {

TEST(DecibelsTest, LevelsMapToLinearGain) {
  struct Case {
    float decibels;
    float gain;
  };
  for (const Case c :
       {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f}, Case{-40.0f, 0.01f},
        Case{-79.9f, 0.000101158f}, Case{-80.0f, 0.0f}, Case{-200.0f, 0.0f}, Case{6.0206f, 2.0f}}) {
    // The tolerance is absolute, so it still tells silence from a very quiet level: the plain
    // formula gives 10^(-80/20) = 0.0001 at -80 dB, ten times the tolerance away from the expected
    // 0.
    EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, 1e-5f) << c.decibels << " dB";
  }
  // NaN fails ordinary comparisons, so a range check alone could let it through into the gain; it
  // has to come out as silence.
  EXPECT_EQ(DecibelsToGain(std::nanf("")), 0.0f);
}

TEST(DecibelsTest, GainMapsBackToDecibels) {
  EXPECT_NEAR(GainToDecibels(1.0f), 0.0f, 1e-5f);
  EXPECT_NEAR(GainToDecibels(0.1f), -20.0f, 1e-4f);
  EXPECT_EQ(GainToDecibels(0.0f), kSilenceDecibels);
  EXPECT_EQ(GainToDecibels(-1.0f), kSilenceDecibels);
  EXPECT_EQ(GainToDecibels(1e-9f), kSilenceDecibels);  // below -80 dB is silence
  for (const float dB : {-64.0f, -15.8f, -0.2f}) {
    EXPECT_NEAR(GainToDecibels(DecibelsToGain(dB)), dB, 1e-3f);
  }
}

TEST(RecordingAudioTest, RecordsEveryCallInOrderAndTracksPlayingGroups) {
  RecordingAudio audio;
  audio.Play("Village_Sound");
  audio.Play("Make_Success");
  audio.SetGroupVolume("Village_Sound", 0.25f);
  audio.Stop("Village_Sound");
  audio.FinishPlaying("Make_Success");
  audio.Play("Make_Success");

  using Kind = AudioCall::Kind;
  // Six calls were made but five are listed: FinishPlaying stands for a sound ending by itself, so
  // it changes what is playing without being logged.
  EXPECT_EQ(audio.Calls(), (std::vector<AudioCall>{{Kind::Play, "Village_Sound"},
                                                   {Kind::Play, "Make_Success"},
                                                   {Kind::SetGroupVolume, "Village_Sound", 0.25f},
                                                   {Kind::Stop, "Village_Sound"},
                                                   {Kind::Play, "Make_Success"}}));
  EXPECT_FALSE(audio.IsPlaying("Village_Sound"));
  EXPECT_TRUE(audio.IsPlaying("Make_Success"));
  EXPECT_EQ(audio.PlayCount("Make_Success"), 2);
  // The group keeps its volume after Stop, and a group whose volume was not set reads as full
  // gain.
  EXPECT_EQ(audio.GroupVolume("Village_Sound"), 0.25f);
  EXPECT_EQ(audio.GroupVolume("Never_Set"), 1.0f);
  EXPECT_EQ(audio.Played(),
            (std::vector<std::string>{"Village_Sound", "Make_Success", "Make_Success"}));
}

TEST(RecordingAudioTest, MixerKeepsExposedParametersAndRefusesOthers) {
  RecordingAudio audio;
  EXPECT_EQ(audio.GetFloat("MasterVol"), 0.0f);
  EXPECT_TRUE(audio.SetFloat("BGMVol", -10.0f));
  EXPECT_EQ(audio.GetFloat("BGMVol"), -10.0f);

  EXPECT_FALSE(audio.SetFloat("MasterVolume", -80.0f));  // the preference key, not a parameter
  EXPECT_EQ(audio.GetFloat("MasterVolume"), std::nullopt);
  // A refused SetFloat is still logged with its value, so a test can see the attempt.
  EXPECT_EQ(audio.Calls().back(), (AudioCall{AudioCall::Kind::SetFloat, "MasterVolume", -80.0f}));
}

TEST(RecordingAudioTest, SnapshotsStartAtTheFirstAndFollowTransitions) {
  RecordingAudio audio(MixerSettings{{}, {"Unpaused", "Paused"}});
  EXPECT_EQ(audio.CurrentSnapshot(), "Unpaused");
  EXPECT_TRUE(audio.TransitionTo("Paused", 0.01f));
  EXPECT_EQ(audio.CurrentSnapshot(), "Paused");
  EXPECT_FALSE(audio.TransitionTo("Underwater", 1.0f));
  EXPECT_EQ(audio.CurrentSnapshot(), "Paused");
  EXPECT_EQ(audio.Calls().front(), (AudioCall{AudioCall::Kind::TransitionTo, "Paused", 0.01f}));
}

}  // namespace
}  // namespace anvil
