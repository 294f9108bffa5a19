/*
 * Converts mercenary classes to and from names by table position; a value outside the table gives
 * an empty name.
 */
#include "items/catalogue/MercenaryClass.h"

#include "items/catalogue/EnumNames.h"

namespace anvil {

std::string_view ToString(MercenaryClass mercenaryClass) {
  return enum_names::NameOf(mercenaryClass, kMercenaryClassNames);
}

std::optional<MercenaryClass> ParseMercenaryClass(std::string_view name) {
  return enum_names::Parse<MercenaryClass>(name, kMercenaryClassNames);
}

}  // namespace anvil
