#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimatorCondition.h"

namespace anvil {

// An arrow of an animator's state graph: from one state (or from any state) to another,
// taken when all its conditions hold and, if it has one, once the state has played for its
// exit time. A transition with neither conditions nor exit time is never taken. Built by the
// scene through Animator::AddTransition.
class AnimatorTransition {
 public:
  AnimatorTransition(std::string from, std::string to, bool fromAnyState);

  // Building.
  AnimatorTransition& OnTrigger(std::string trigger);
  AnimatorTransition& WhenBool(std::string parameter, bool value);
  AnimatorTransition& AfterExitTime(float seconds);

  // Reading.
  const std::string& from() const { return from_; }
  const std::string& to() const { return to_; }
  bool fromAnyState() const { return fromAnyState_; }
  const std::vector<AnimatorCondition>& conditions() const { return conditions_; }
  const std::optional<float>& exitTime() const { return exitTime_; }
  bool HasTrigger() const;

 private:
  std::string from_;
  std::string to_;
  bool fromAnyState_;
  std::vector<AnimatorCondition> conditions_;
  std::optional<float> exitTime_;
};

}  // namespace anvil
