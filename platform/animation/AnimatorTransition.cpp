/*
 * Collects the conditions and exit time of one arrow of the state graph; the building calls return
 * the same object, so they can be chained.
 */
#include "platform/animation/AnimatorTransition.h"

#include <algorithm>

namespace anvil {

AnimatorTransition::AnimatorTransition(std::string from, std::string to, bool fromAnyState)
    : from_(std::move(from)), to_(std::move(to)), fromAnyState_(fromAnyState) {}

AnimatorTransition& AnimatorTransition::OnTrigger(std::string trigger) {
  conditions_.push_back({AnimatorCondition::Kind::Trigger, std::move(trigger), true});
  return *this;
}

AnimatorTransition& AnimatorTransition::WhenBool(std::string parameter, bool value) {
  conditions_.push_back({AnimatorCondition::Kind::Bool, std::move(parameter), value});
  return *this;
}

AnimatorTransition& AnimatorTransition::AfterExitTime(float seconds) {
  // A negative time becomes 0, which still counts as an exit time, so even a transition without
  // conditions can then be taken.
  exitTime_ = std::max(seconds, 0.0f);
  return *this;
}

bool AnimatorTransition::HasTrigger() const {
  return std::any_of(conditions_.begin(), conditions_.end(), [](const AnimatorCondition& c) {
    return c.kind == AnimatorCondition::Kind::Trigger;
  });
}

}  // namespace anvil
