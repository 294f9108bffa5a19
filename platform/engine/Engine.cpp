/*
 * Runs frames over raw scene pointers that Advance collects once per frame. LoadScene only stores
 * a name. The swap comes after the frame's last use of those pointers, because FinishSceneLoad
 * destroys the old active scene.
 */
#include "platform/engine/Engine.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace anvil {

Engine::Engine() : persistent_(std::make_unique<Scene>(*this, "Persistent")) {
  persistent_->Load();
}

// The active scene goes first, while the persistent one still exists.
Engine::~Engine() {
  active_.reset();
  persistent_.reset();
}

void Engine::Advance(float deltaSeconds) {
  deltaSeconds = std::max(deltaSeconds, 0.0f);
  ++frameCount_;
  unscaledDeltaTime_ = deltaSeconds;
  deltaTime_ = deltaSeconds * std::max(timeScale, 0.0f);
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;

  const std::vector<Scene*> live = scenes();
  for (Scene* scene : live) scene->RunStarts();
  RunPhysicsSteps(live);
  for (Scene* scene : live) scene->RunUpdate(deltaTime_);
  routines_.Tick(deltaTime_, unscaledDeltaTime_);
  tweens_.Tick(deltaTime_, unscaledDeltaTime_);
  for (Scene* scene : live) scene->FlushDestroyed();
  FinishSceneLoad();
  input_.EndFrame();
}

void Engine::AdvanceBy(float seconds, float step) {
  if (step <= 0.0f) step = 1.0f / 60.0f;
  // Stops at a microsecond so that float residue makes no extra frame; 0.05 seconds in steps of
  // 0.02 runs as 0.02, 0.02 and 0.01.
  while (seconds > 1e-6f) {
    const float frame = std::min(step, seconds);
    Advance(frame);
    seconds -= frame;
  }
}

void Engine::RunPhysicsSteps(const std::vector<Scene*>& live) {
  physicsAccumulator_ += deltaTime_;
  int steps = 0;
  // The small tolerance admits a step that rounding left just short. With steps of 0.02, a first
  // frame of 0.05 runs two and carries about 0.01 over.
  while (physicsAccumulator_ + 1e-6f >= fixedDeltaTime && steps < kMaxPhysicsStepsPerFrame) {
    physicsAccumulator_ -= fixedDeltaTime;
    ++steps;
    for (Scene* scene : live) scene->RunFixedUpdate(fixedDeltaTime);
    physics_.Step(live);
  }
  // A long frame does not owe the following frames a burst of steps.
  if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = 0.0f;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) { pendingLoad_ = name; }

void Engine::LoadSceneNow(const std::string& name) {
  pendingLoad_ = name;
  FinishSceneLoad();
}

std::vector<Scene*> Engine::scenes() const {
  std::vector<Scene*> live{persistent_.get()};
  if (active_) live.push_back(active_.get());
  return live;
}

void Engine::FinishSceneLoad() {
  if (!pendingLoad_) return;
  // Clearing the request before the builder runs keeps a load requested by the builder queued for
  // a later call.
  const std::string name = *std::exchange(pendingLoad_, std::nullopt);
  const auto builder = builders_.find(name);
  if (builder == builders_.end()) {
    spdlog::error("no scene is registered under the name \"{}\"", name);
    return;
  }
  active_.reset();
  active_ = std::make_unique<Scene>(*this, name);
  builder->second(*active_);
  active_->Load();
}

}  // namespace anvil
