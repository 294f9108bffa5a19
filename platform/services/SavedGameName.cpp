/*
 * Accepts or refuses a slot name by its length, first character and character set.
 */
#include "platform/services/SavedGameName.h"

#include <string>

namespace anvil {

Status SavedGameName::Check(std::string_view name) {
  const auto allowed = [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
           ch == '_' || ch == '-' || ch == '.';
  };
  // An empty name fails here, and the size test guards front(). The loop can only turn the flag
  // off: "slot_1" passes, "a/b" fails at the slash.
  bool valid = !name.empty() && name.size() <= 64 && name.front() != '.';
  for (const char ch : name) {
    valid = valid && allowed(ch);
  }
  if (!valid) {
    return Status::Error("'" + std::string(name) +
                         "' is not a saved-game name (1 to 64 letters, digits, '_', '-' or '.')");
  }
  return Status::Ok();
}

}  // namespace anvil
