#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorTransition.h"
#include "platform/scene/Component.h"

namespace anvil {

// The animation state of a scene object (a walker, the bellows, a tool): named triggers and
// booleans that the game sets, and a small state graph authored with the scene that they
// drive. Once per frame it takes at most one transition whose conditions hold (transitions
// from any state first, then those of the current state, each in the order they were added)
// and consumes the triggers it used; a trigger nothing uses stays set until it is reset. The
// front end draws the frames of CurrentState(). When its object is deactivated it goes back
// to the default state (the first one added) with every parameter cleared.
class Animator : public Component {
 public:
  // Authoring the graph.
  void AddState(std::string name);
  bool HasState(std::string_view name) const;
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddAnyStateTransition(std::string to);

  // Parameters.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  int TimesTriggered(std::string_view name) const;  // every SetTrigger since the start
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;  // false when never set

  // State.
  const std::string& CurrentState() const { return current_; }
  float StateTime() const { return stateTime_; }  // game seconds in the current state
  // Jumps to a state at once (unknown names are logged and ignored).
  void Play(std::string_view state);

 protected:
  void Update(float deltaTime) override;
  void OnDisable() override;

 private:
  bool Holds(const AnimatorTransition& transition) const;
  bool Take(const AnimatorTransition& transition);
  void Enter(const std::string& state);

  std::vector<std::string> states_;
  std::deque<AnimatorTransition> transitions_;  // a deque keeps handed-out references valid
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> triggerCounts_;
  std::string current_;
  float stateTime_ = 0.0f;
};

}  // namespace anvil
