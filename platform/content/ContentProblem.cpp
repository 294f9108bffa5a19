/*
 * Joins a problem's parts with colons, leaving out an empty entry.
 */
#include "platform/content/ContentProblem.h"

namespace anvil {

std::string ContentProblem::ToString() const {
  std::string text = file + ": ";
  if (!entry.empty()) text += entry + ": ";
  return text + message;
}

}  // namespace anvil
