#pragma once

#include <cstdint>
#include <span>

namespace anvil {

// The POSIX checksum of a run of bytes (the CRC the standard `cksum` command prints), with
// the byte count it covers. The saved-game slot logs it for every record it writes, so a
// record found on disk can be matched with the write that put it there using nothing but
// `cksum`.
class PosixChecksum {
 public:
  // The checksum of `bytes`, their length folded in as `cksum` folds it.
  static std::uint32_t Of(std::span<const std::uint8_t> bytes);
};

}  // namespace anvil
