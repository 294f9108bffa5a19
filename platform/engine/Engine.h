#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"

namespace anvil {

// The engine loop. Advance(dt) makes one frame, always in this order: Start for components
// that have not started, the physics steps that the frame's game time allows (FixedUpdate,
// then trigger tests), Update, routines, tweens, destruction of objects marked during the
// frame, then a requested scene load. Game time is wall time times the time scale; at time
// scale 0 game time, physics steps, timed waits and tweens stand still. Tests drive it with
// exact steps; the front end with the frame's real duration.
class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // One frame.
  void Advance(float deltaSeconds);
  // Frames of `step` seconds until `seconds` have passed (the last one may be shorter).
  void AdvanceBy(float seconds, float step = 1.0f / 60.0f);

  // Time.
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float time() const { return time_; }
  float unscaledTime() const { return unscaledTime_; }
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  std::uint64_t frameCount() const { return frameCount_; }

  // Scenes. The persistent scene holds what survives every scene load; the others are
  // replaced by LoadScene, which takes effect at the end of the frame.
  Scene& persistentScene() { return *persistent_; }
  Scene* activeScene() const { return active_.get(); }
  void RegisterScene(const std::string& name, SceneBuilder builder);
  void LoadScene(const std::string& name);
  void LoadSceneNow(const std::string& name);
  std::vector<Scene*> scenes() const;

  // The loop's parts.
  RoutineScheduler& Routines() { return routines_; }
  TweenManager& Tweens() { return tweens_; }
  PhysicsWorld& Physics() { return physics_; }
  Input& input() { return input_; }

  // Quitting: the game asks, the front end ends the run.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  static constexpr int kMaxPhysicsStepsPerFrame = 8;

  void RunPhysicsSteps(const std::vector<Scene*>& live);
  void FinishSceneLoad();

  // Declared first so that they outlive the scenes, whose teardown stops routines.
  RoutineScheduler routines_;
  TweenManager tweens_;
  PhysicsWorld physics_;
  Input input_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::map<std::string, SceneBuilder> builders_;
  std::optional<std::string> pendingLoad_;
  float time_ = 0.0f;
  float unscaledTime_ = 0.0f;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float physicsAccumulator_ = 0.0f;
  std::uint64_t frameCount_ = 0;
  bool quitRequested_ = false;
};

}  // namespace anvil
