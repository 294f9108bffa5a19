/*
 * Joins file, entry and message with colons, leaving out an empty entry.
 */
#include "items/catalogue/CatalogueProblem.h"

namespace anvil {

std::string CatalogueProblem::ToString() const {
    std::string text = file + ": ";
    if (!entry.empty()) {
        text += entry + ": ";
    }
    return text + message;
}

}  // namespace anvil
