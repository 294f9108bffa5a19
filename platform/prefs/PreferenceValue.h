#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace anvil {

// One stored preference: an int, a float or a text. The stores keep the type with the value,
// so a key written as an int never reads back as a float.
using PreferenceValue = std::variant<int, float, std::string>;

// Every preference of the player, by key.
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace anvil
