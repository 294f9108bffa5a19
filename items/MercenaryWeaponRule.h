#pragma once

#include <optional>

#include "core/Noti.h"
#include "items/catalogue/EquipmentType.h"

namespace anvil {

// Which weapon kinds each mercenary class carries, and the message a mismatch raises. Read by
// the mercenary weapon slot when a weapon is dropped on it.
class MercenaryWeaponRule {
 public:
  // Whether a weapon of `kind` suits the class (a MercenaryClass value); false for a value
  // outside the classes.
  static bool Suits(int mercenaryClass, EquipmentType kind);
  // The message for a weapon that does not suit the class; none outside the classes.
  static std::optional<Noti> MismatchMessage(int mercenaryClass);
};

}  // namespace anvil
