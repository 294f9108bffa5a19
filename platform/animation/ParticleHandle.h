#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace anvil {

// A particle effect on a scene object (fire, smoke, sparks, wood chips, enchanting glow):
// the game starts and stops it, the front end draws the effect named `effectName` while it
// plays, PlayTime() seconds into it, at the object's place and scale. A one-shot effect stops
// by itself after its duration; a looping one plays until stopped. Each Play starts a new
// burst, even while one is playing. Deactivating the object stops it.
class ParticleHandle : public Component {
 public:
  ParticleHandle() = default;
  ParticleHandle(std::string effectName, float duration, bool looping = false);

  // Settings.
  const std::string& effectName() const { return effectName_; }
  float duration() const { return duration_; }
  bool looping() const { return looping_; }
  void SetDuration(float seconds);
  void SetLooping(bool looping) { looping_ = looping; }
  bool playOnEnable = false;

  // Control.
  void Play();
  void Stop();

  // State, for the front end and tests.
  bool IsPlaying() const { return playing_; }
  float PlayTime() const { return playTime_; }  // game seconds since the last Play
  int PlayCount() const { return playCount_; }  // bursts started since the object was made

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float deltaTime) override;

 private:
  std::string effectName_;
  float duration_ = 1.0f;
  bool looping_ = false;
  bool playing_ = false;
  float playTime_ = 0.0f;
  int playCount_ = 0;
};

}  // namespace anvil
