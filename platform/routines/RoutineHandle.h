#pragma once

#include <cstdint>

namespace anvil {

// Names one started routine so that its owner can stop it. A default handle names none.
struct RoutineHandle {
  std::uint64_t id = 0;

  constexpr bool valid() const { return id != 0; }
  constexpr bool operator==(const RoutineHandle&) const = default;
};

}  // namespace anvil
