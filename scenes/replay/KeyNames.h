#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/KeyCode.h"

namespace anvil {

// The names the replay file gives the keys the game reads ("Escape", "Alpha1", ...).
std::string_view KeyName(KeyCode key);
std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace anvil
