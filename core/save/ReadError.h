#pragma once

#include <cstddef>
#include <string>

namespace anvil {

// Why a stored form could not be read: a message naming the problem and, for byte streams,
// the offset of the byte where it was found (0 for problems that have no byte position).
struct ReadError {
  std::string message;
  std::size_t offset = 0;
};

}  // namespace anvil
