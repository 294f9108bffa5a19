#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/save/PlayerData.h"

namespace anvil {

// The quick way through a stream laid out exactly as our writer and the runtime's formatter
// lay out a record (fixed metadata blocks, ids in first-mention order, entries by reference,
// null runs in the formatter's encoding). It checks every byte it passes and gives up at the
// first difference, returning nothing; the general parser then reads the stream and reports
// any error. Whatever it returns is what the general parser would return for the same bytes.
class CanonicalStreamReader {
 public:
  static std::optional<PlayerData> TryRead(std::span<const std::uint8_t> bytes);
};

}  // namespace anvil
