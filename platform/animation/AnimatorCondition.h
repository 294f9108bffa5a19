#pragma once

#include <string>

namespace anvil {

// One condition of an animator transition: a trigger that must be set, or a boolean that
// must have a given value.
struct AnimatorCondition {
  enum class Kind { Trigger, Bool };

  Kind kind = Kind::Trigger;
  std::string parameter;
  bool value = true;
};

}  // namespace anvil
