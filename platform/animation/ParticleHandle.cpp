/*
 * Turns play and stop calls, activation changes and frame time into a playing flag, a clock and a
 * burst count.
 */
#include "platform/animation/ParticleHandle.h"

#include <algorithm>

namespace anvil {

ParticleHandle::ParticleHandle(std::string effectName, float duration, bool looping)
    : effectName_(std::move(effectName)), duration_(std::max(duration, 0.0f)), looping_(looping) {}

void ParticleHandle::SetDuration(float seconds) { duration_ = std::max(seconds, 0.0f); }

void ParticleHandle::Play() {
  playing_ = true;
  playTime_ = 0.0f;
  ++playCount_;
}

void ParticleHandle::Stop() {
  playing_ = false;
  playTime_ = 0.0f;
}

void ParticleHandle::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleHandle::OnDisable() { Stop(); }

void ParticleHandle::Update(float deltaTime) {
  if (!playing_) return;
  playTime_ += deltaTime;
  // Tested after adding the frame's time, so a one-shot of duration 0 plays until its next Update.
  if (!looping_ && playTime_ >= duration_) Stop();
}

}  // namespace anvil
