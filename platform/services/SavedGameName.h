#pragma once

#include <string_view>

#include "platform/storage/Status.h"

namespace anvil {

// The rule for saved-game slot names, shared by the local and fake game services: 1 to 64
// letters, digits, '_', '-' or '.', not starting with '.', so a name is always a plain file
// name.
class SavedGameName {
 public:
  static Status Check(std::string_view name);
};

}  // namespace anvil
