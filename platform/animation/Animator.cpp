/*
 * Runs a small state graph: the setters only store triggers and booleans, and Update reads them
 * once a frame, tests the transitions with Holds and passes a match to Take, which uses up its
 * triggers and calls Enter. Setting a parameter therefore changes no state until the next Update.
 * Play goes straight to Enter, checking no conditions and leaving set triggers pending.
 */
#include "platform/animation/Animator.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace anvil {

void Animator::AddState(std::string name) {
  if (HasState(name)) return;
  // The name is copied here, before the next line moves it away; a graph with states thus has a
  // current one from the start.
  if (states_.empty()) current_ = name;
  states_.push_back(std::move(name));
}

bool Animator::HasState(std::string_view name) const {
  return std::find(states_.begin(), states_.end(), name) != states_.end();
}

AnimatorTransition& Animator::AddTransition(std::string from, std::string to) {
  return transitions_.emplace_back(std::move(from), std::move(to), false);
}

AnimatorTransition& Animator::AddAnyStateTransition(std::string to) {
  return transitions_.emplace_back(std::string(), std::move(to), true);
}

void Animator::SetTrigger(std::string_view name) {
  triggers_.emplace(name);
  // Counted apart from the pending set: two calls before an Update leave one pending trigger but
  // add 2 here, and neither ResetTrigger nor OnDisable lowers the count.
  auto count = triggerCounts_.find(name);
  if (count == triggerCounts_.end()) count = triggerCounts_.emplace(std::string(name), 0).first;
  ++count->second;
}

void Animator::ResetTrigger(std::string_view name) {
  if (const auto set = triggers_.find(name); set != triggers_.end()) triggers_.erase(set);
}

bool Animator::IsTriggerSet(std::string_view name) const {
  return triggers_.find(name) != triggers_.end();
}

int Animator::TimesTriggered(std::string_view name) const {
  const auto count = triggerCounts_.find(name);
  return count == triggerCounts_.end() ? 0 : count->second;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (const auto found = bools_.find(name); found != bools_.end()) {
    found->second = value;
  } else {
    bools_.emplace(std::string(name), value);
  }
}

bool Animator::GetBool(std::string_view name) const {
  const auto found = bools_.find(name);
  return found != bools_.end() && found->second;
}

void Animator::Play(std::string_view state) {
  if (!HasState(state)) {
    spdlog::warn("animator on \"{}\" has no state \"{}\"", gameObject().name, state);
    return;
  }
  Enter(std::string(state));
}

void Animator::Update(float deltaTime) {
  stateTime_ += deltaTime;
  // From any state first, then from the current one; one transition a frame.
  for (const bool anyState : {true, false}) {
    for (const AnimatorTransition& transition : transitions_) {
      if (transition.fromAnyState() != anyState) continue;
      if (!anyState && transition.from() != current_) continue;
      // When Take refuses an unknown target, the search goes on, so a later transition can still
      // be taken this frame.
      if (Holds(transition) && Take(transition)) return;
    }
  }
}

bool Animator::Holds(const AnimatorTransition& transition) const {
  // all_of is true for an empty list, so without this check a bare transition would fire every
  // frame.
  if (transition.conditions().empty() && !transition.exitTime()) return false;
  // Only a trigger re-enters the current state from any state; a boolean would every frame.
  if (transition.fromAnyState() && transition.to() == current_ && !transition.HasTrigger()) {
    return false;
  }
  if (transition.exitTime() && stateTime_ < *transition.exitTime()) return false;
  return std::all_of(transition.conditions().begin(), transition.conditions().end(),
                     [this](const AnimatorCondition& condition) {
                       if (condition.kind == AnimatorCondition::Kind::Trigger) {
                         return IsTriggerSet(condition.parameter);
                       }
                       // A boolean that was never set reads as false, so a condition asking for
                       // false holds from the start.
                       return GetBool(condition.parameter) == condition.value;
                     });
}

bool Animator::Take(const AnimatorTransition& transition) {
  if (!HasState(transition.to())) {
    spdlog::warn("animator on \"{}\" has a transition to the unknown state \"{}\"",
                 gameObject().name, transition.to());
    return false;
  }
  // Triggers are used up only after the target is known to exist; a refused transition leaves them
  // set for others.
  for (const AnimatorCondition& condition : transition.conditions()) {
    if (condition.kind == AnimatorCondition::Kind::Trigger) ResetTrigger(condition.parameter);
  }
  Enter(transition.to());
  return true;
}

void Animator::Enter(const std::string& state) {
  current_ = state;
  // Restarts even when the same state is entered again, so exit times count from the latest entry.
  stateTime_ = 0.0f;
}

void Animator::OnDisable() {
  triggers_.clear();
  bools_.clear();
  current_ = states_.empty() ? std::string() : states_.front();
  stateTime_ = 0.0f;
}

}  // namespace anvil
